/*
 * Checks, with real clicks, keys and screen pixels, that the start box of a head is drawn as
 * enabled after the heads were cleared and the head was chosen again. SetUp reaches step 2 of a
 * numeric job and opens tab 1. clicCabeza clicks a row of lista2. enPantalla grabs the box's area
 * from the screen and reads its background and text colours. The test checks the drawn colours of
 * the disabled box first, then chooses head 0, applies a start, clears with a Yes answer, and
 * chooses head 0 again.
 */
#include "pantalla/PantallaReal.h"

#include "core/base/Look.h"
#include "platform/ColorQt.h"
#include "platform/MsgBox.h"
#include "support/ColoresDibujados.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <X11/keysym.h>

namespace {

// Step 2 of a new numeric job of two heads and five pages, on the manual tab, driven by real clicks and keys.
class CajaInicioReal : public PantallaReal {
protected:
    // Each step is asserted, so a test never runs on a job that did not reach step 2 on tab 1.
    void SetUp() override {
        PantallaReal::SetUp();
        pulsar(c<QRadioButton>("Option1", 0));
        escribir(c<upDown>("upCabezas"), QStringLiteral("2"));
        escribir(c<upDown>("upPag"), QStringLiteral("5"));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        // The tab is clicked only when it is not already current.
        if (c<QTabBar>("TabStrip1")->currentIndex() != 1) {
            pulsarPestana(1);
        }
        ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);
        // Gives the tab change time to be handled and painted before a test reads widgets or
        // pixels.
        EntradaReal::procesar(100);
    }
    void clicCabeza(int fila) {
        McListBox* lista = c<McListBox>("lista2");
        QWidget* vista = lista->findChild<QAbstractScrollArea*>()->viewport();
        const int alto = lista->RowHeight();
        // Aims at the row's vertical centre, counted from the first visible row: with row 0,
        // TopIndex 0 and a row height of 18 the click lands at (20, 9) in the viewport.
        EntradaReal::clicEn(vista, QPoint(20, (fila - lista->TopIndex()) * alto + alto / 2));
        EntradaReal::procesar(150);
    }
    // The start box's text field as the screen shows it.
    ColoresDibujados enPantalla() {
        EntradaReal::procesar(100);
        QLineEdit* caja = c<upDown>("upMin")->tx();
        // grabWindow takes coordinates in the window, so the box's origin is mapped to the
        // top-level window first.
        const QPoint origen = caja->mapTo(ventana.get(), QPoint(0, 0));
        // The pixels come from the screen, so they show what was really drawn, not what the widget
        // would paint if asked.
        const QImage imagen = ventana->screen()
                                  ->grabWindow(ventana->winId(), origen.x(), origen.y(), caja->width(), caja->height())
                                  .toImage();
        return LeerColores(imagen, imagen.rect());
    }
};

TEST_F(CajaInicioReal, AfterClearingTheHeadsTheStartBoxLooksAsEnabledAsItIs) {
    upDown* inicio = c<upDown>("upMin");
    const QColor blanco(0xFF, 0xFF, 0xFF);
    const QColor oscuro = aQColor(ColorOscuro());
    const QColor gris(0x80, 0x80, 0x80);
    // Without this difference the final check could not tell an enabled box from a disabled one.
    ASSERT_FALSE(ColorCercano(oscuro, gris)) << "the skin's text colour must be told from grey";

    // Before a head is chosen the box is disabled and drawn so.
    ASSERT_FALSE(inicio->isEnabled());
    const ColoresDibujados apagada = enPantalla();
    // The disabled background must be exactly this grey; the text only needs to be near grey.
    EXPECT_EQ(apagada.fondo, QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(ColorCercano(apagada.texto, gris)) << apagada.texto.name().toStdString();

    clicCabeza(0);
    ASSERT_TRUE(inicio->isEnabled());
    ASSERT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->tx()->hasFocus(); }))
        << "the chosen head's start box takes the focus";
    EntradaReal::escribir(QStringLiteral("1"));
    ASSERT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->Text() == QStringLiteral("1"); }))
        << inicio->Text().toStdString();
    // Apply becomes enabled only after the typed start is taken, so it is awaited before the
    // click.
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btAplicar")->isEnabled(); }));
    EntradaReal::clicEn(c<QPushButton>("btAplicar"));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btLimpiar")->isEnabled(); }))
        << mensajes().toStdString();

    // Earlier scripted answers are dropped and Yes is set, so any message box the Clear click
    // raises is answered Yes.
    guion->limpiar();
    guion->responder(vbYes);
    EntradaReal::clicEn(c<QPushButton>("btLimpiar"));
    // Clear turning disabled again shows the clearing has finished.
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return !c<QPushButton>("btLimpiar")->isEnabled(); }))
        << mensajes().toStdString();

    // Chosen again, the box is enabled, takes the focus and a typed number, and is drawn so.
    clicCabeza(0);
    ASSERT_TRUE(inicio->isEnabled());
    EXPECT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->tx()->hasFocus(); }));
    EntradaReal::escribir(QStringLiteral("3"));
    EXPECT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->Text() == QStringLiteral("3"); }))
        << inicio->Text().toStdString();
    const ColoresDibujados encendida = enPantalla();
    // The enabled background must be exactly white, and the text near the skin's dark colour
    // rather than grey.
    EXPECT_EQ(encendida.fondo, blanco) << encendida.fondo.name().toStdString();
    EXPECT_TRUE(ColorCercano(encendida.texto, oscuro))
        << "drawn " << encendida.texto.name().toStdString() << ", enabled text is " << oscuro.name().toStdString();
}

} // namespace
