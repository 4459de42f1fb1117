#include "pantalla/PantallaReal.h"

#include "platform/QuillEditHost.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <X11/keysym.h>

namespace {

// An opened project with the focus put in the pages box by a real click, as the user leaves it before
// going to the menu or to another program.
class Foco : public PantallaReal {
protected:
    void SetUp() override {
        PantallaReal::SetUp();
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
        pulsar(c<QPushButton>("btFolder"));
        ASSERT_EQ(e().mArchivo, rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz"))) << mensajes().toStdString();
        QLineEdit* paginas = c<upDown>("upPag")->findChild<QLineEdit*>();
        ASSERT_TRUE(paginas);
        EntradaReal::clicEn(paginas);
        ASSERT_TRUE(EntradaReal::esperarHasta([paginas] { return paginas->hasFocus(); }));
        EntradaReal::procesar(100);
        guion->limpiar();
    }
    // The "go back to the count of the file?" questions shown since the last look.
    int preguntas() {
        int n = 0;
        for (const MensajeMostrado& m : guion->mostrados()) {
            n += m.texto.startsWith(QStringLiteral("IMPORTANTE!")) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Foco, OpeningTheFileMenuAsksNothingAndOpensIt) {
    QMenu* archivo = c<QAction>("mnuArchivo")->menu();
    QMenuBar* barra = ventana->menuBar();
    EntradaReal::clicEn(barra, barra->actionGeometry(archivo->menuAction()).center());
    EXPECT_TRUE(EntradaReal::esperarHasta([archivo] { return archivo->isVisible(); })) << "the menu did not open";
    EntradaReal::procesar(200);
    EXPECT_EQ(preguntas(), 0) << mensajes().toStdString();

    // Closing it leaves the menu bar with the keyboard; a second Escape gives the focus back to the box,
    // without a question either.
    EntradaReal::tecla(XK_Escape);
    EXPECT_TRUE(EntradaReal::esperarHasta([archivo] { return !archivo->isVisible(); }));
    EntradaReal::procesar(100);
    QLineEdit* paginas = c<upDown>("upPag")->findChild<QLineEdit*>();
    if (!paginas->hasFocus()) {
        EntradaReal::tecla(XK_Escape);
    }
    EXPECT_TRUE(EntradaReal::esperarHasta([paginas] { return paginas->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    EntradaReal::procesar(200);
    EXPECT_EQ(preguntas(), 0) << mensajes().toStdString();
}

TEST_F(Foco, SwitchingToAnotherProgramAndBackAsksNothing) {
    ASSERT_TRUE(EntradaReal::activarOtraVentana()) << "the other window did not take the focus";
    EntradaReal::procesar(200);
    EXPECT_EQ(preguntas(), 0) << mensajes().toStdString();

    ASSERT_TRUE(EntradaReal::mostrarActiva(ventana.get()));
    EntradaReal::procesar(200);
    EXPECT_TRUE(c<upDown>("upPag")->findChild<QLineEdit*>()->hasFocus());
    EXPECT_EQ(preguntas(), 0) << mensajes().toStdString();
}

TEST_F(Foco, LeavingTheBoxForAnotherControlStillAsks) {
    EntradaReal::tecla(XK_Tab);
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return preguntas() == 1; })) << mensajes().toStdString();
}

} // namespace
