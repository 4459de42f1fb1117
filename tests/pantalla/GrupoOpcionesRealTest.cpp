// Tab into a group of options lands on its checked option, however it came to be checked, so Space there
// changes nothing: the kind of job stays as the user sees it chosen.
#include "pantalla/PasosReales.h"

#include <QAction>
#include <QRadioButton>

namespace {

class GrupoOpciones : public PasosReales {
protected:
    QRadioButton* opcion(int i) { return c<QRadioButton>("Option2", i); }

    // Tab (or Shift+Tab) from the pages box until a kind option holds the focus.
    QWidget* tabHastaElGrupo(bool atras) {
        QLineEdit* paginas = c<upDown>("upPag")->tx();
        EntradaReal::clicEn(paginas);
        EntradaReal::esperarHasta([paginas] { return paginas->hasFocus(); });
        for (int i = 0; i < 30 && foco() != opcion(0) && foco() != opcion(1); ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(XK_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 1000);
        }
        return foco();
    }
};

TEST_F(GrupoOpciones, TabLandsOnTheCheckedKindAndSpaceKeepsIt) {
    struct Caso {
        const char* como;
        std::function<void()> elegir;
        int marcada;
    };
    const Caso casos[] = {
        {"as the window opens", [] {}, -1},
        {"the text kind clicked, then the numeric kind from the menu",
         [this] {
             EntradaReal::clicEn(opcion(1), QPoint(7, opcion(1)->height() / 2));
             EntradaReal::esperarHasta([this] { return opcion(1)->isChecked(); });
             c<QAction>("mnuNum")->trigger();
         },
         0},
        {"the numeric kind clicked, then the text kind from the menu",
         [this] {
             EntradaReal::clicEn(opcion(0), QPoint(7, opcion(0)->height() / 2));
             EntradaReal::esperarHasta([this] { return opcion(0)->isChecked(); });
             c<QAction>("mnuTexto")->trigger();
         },
         1},
    };
    for (const Caso& k : casos) {
        for (const bool atras : {false, true}) {
            SCOPED_TRACE(std::string(k.como) + (atras ? ", Shift+Tab" : ", Tab"));
            ASSERT_NO_FATAL_FAILURE(reabrir());
            k.elegir();
            EntradaReal::procesar(100);
            QRadioButton* marcada = opcion(0)->isChecked() ? opcion(0) : opcion(1);
            ASSERT_TRUE(marcada->isChecked());
            if (k.marcada >= 0) {
                ASSERT_EQ(marcada, opcion(k.marcada));
            }
            EXPECT_EQ(tabHastaElGrupo(atras), marcada) << nombre(foco());
            EntradaReal::tecla(XK_space);
            EntradaReal::procesar(100);
            EXPECT_TRUE(marcada->isChecked()) << "Space switched the kind";
        }
    }
}

} // namespace
