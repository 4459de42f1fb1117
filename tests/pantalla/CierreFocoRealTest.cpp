// After Finish, the answer No (a click or Escape) to the closing question leaves the focus on a control of
// step 4 that ends nothing, drawn as focused: the next Enter does not end the program through Cancel. A
// dynamic-text job without its project file is told its file was written too.
#include "pantalla/PasosReales.h"

#include "core/base/Lenguaje.h"
#include "support/CarpetaTemporal.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

class CierreFoco : public PasosReales {
protected:
    // Step 4 with the destination typed by the keys and the project file not kept.
    void destino(const QString& ruta) {
        ASSERT_EQ(paso(), 4);
        c<QCheckBox>("Check3")->setChecked(false);
        QLineEdit* txPath = c<QLineEdit>("txPath");
        EntradaReal::clicEn(txPath);
        ASSERT_TRUE(EntradaReal::esperarHasta([txPath] { return txPath->hasFocus(); }));
        EntradaReal::tecla(XK_a, Qt::ControlModifier);
        EntradaReal::escribir(ruta);
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<ctAsitente>("ct")->btFinalEnabled(); }));
    }

    // Final by a click; the real closing question answered No by a click on No or by Escape.
    void finalYNo(bool conEscape) {
        guion.reset();
        QString texto;
        bool respondida = false;
        bool perdida = false;
        QTimer::singleShot(200, [&texto, &respondida, &perdida, conEscape] {
            EntradaReal::esperarHasta([] {
                auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return caja && QApplication::activeWindow() == caja;
            });
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) {
                return;
            }
            texto = caja->text();
            // On a busy machine a key can come before the box has the keyboard: it is given again.
            for (int i = 0; i < 5 && caja->isVisible(); ++i) {
                if (conEscape) {
                    EntradaReal::tecla(XK_Escape);
                } else {
                    EntradaReal::clicEn(caja->button(QMessageBox::No));
                }
                EntradaReal::esperarHasta([caja] { return !caja->isVisible(); }, 2000);
            }
            if (caja->isVisible()) {
                perdida = true; // never left open: the test would wait for ever
                caja->done(QMessageBox::No);
            }
            respondida = true;
        });
        EntradaReal::clicEn(c<ctAsitente>("ct")->btFinal());
        ASSERT_TRUE(EntradaReal::esperarHasta([&respondida] { return respondida; })) << "no question was asked";
        ASSERT_FALSE(perdida) << "the box did not take the answer";
        ASSERT_TRUE(EntradaReal::esperarHasta([] { return !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(texto.startsWith(Mensaje(QStringLiteral("Msg007")))) << texto.toStdString();
        EntradaReal::procesar(200);
    }

    // A numeric job finished by the mouse, its closing question answered No.
    void numericoHastaNo(bool conEscape) {
        ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(1, 4));
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
        const QString ruta = carpeta->ruta("salida.txt");
        ASSERT_NO_FATAL_FAILURE(destino(ruta));
        ASSERT_NO_FATAL_FAILURE(finalYNo(conEscape));
        EXPECT_TRUE(QFile::exists(ruta));
        ASSERT_NO_FATAL_FAILURE(focoSeguro());
    }

    // The focus is on a control of step 4 that ends nothing, it shows, and Enter there keeps the program.
    void focoSeguro() {
        QWidget* w = foco();
        ASSERT_TRUE(w && c<PictureBox>("fr", 4)->isAncestorOf(w)) << "the focus is on " << nombre(w);
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(w)) << nombre(w);
        EXPECT_EQ(w, c<QLineEdit>("txPath")) << nombre(w);
        EXPECT_TRUE(muestraFoco(w));
        EntradaReal::tecla(XK_Return);
        EntradaReal::procesar(300);
        EXPECT_FALSE(fin->terminado()) << "Enter ended the program";
        EXPECT_EQ(paso(), 4);
        EXPECT_TRUE(ventana->isVisible());
    }
};

TEST_F(CierreFoco, NoByAClickLeavesTheFocusOnTheDestination) {
    ASSERT_NO_FATAL_FAILURE(numericoHastaNo(false));
}

TEST_F(CierreFoco, EscapeLeavesTheFocusOnTheDestination) {
    ASSERT_NO_FATAL_FAILURE(numericoHastaNo(true));
}

TEST_F(CierreFoco, ATextJobWithoutItsProjectIsToldItsFileWasWritten) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 2));
    for (int i = 0; i < 3 && paso() != 4; ++i) {
        siguiente();
    }
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const QString ruta = carpeta->ruta("texto.txt");
    ASSERT_NO_FATAL_FAILURE(destino(ruta));
    ASSERT_NO_FATAL_FAILURE(finalYNo(true));
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(carpeta->ruta("texto.wqz")));
    ASSERT_NO_FATAL_FAILURE(focoSeguro());
}

} // namespace
