/*
 * Checks the real-input harness on the assembled main window: a click checks the first Option1
 * radio button, and a click followed by keys sets the upCabezas box to 12, leaving the pointer
 * where that click went.
 */
#include "pantalla/PantallaReal.h"

#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <X11/keysym.h>

// The harness itself: a real click reaches the control under the pointer, real keys the focused box.

class Fixture : public PantallaReal {};

TEST_F(Fixture, RealClickAndKeysReachTheAssembledWindow) {
    EXPECT_TRUE(ventana->isActiveWindow());
    QRadioButton* nuevo = c<QRadioButton>("Option1", 0);
    EntradaReal::clicEn(nuevo, QPoint(7, nuevo->height() / 2));
    ASSERT_TRUE(EntradaReal::esperarHasta([nuevo] { return nuevo->isChecked(); }));

    QLineEdit* caja = c<upDown>("upCabezas")->findChild<QLineEdit*>();
    ASSERT_TRUE(caja);
    EntradaReal::clicEn(caja);
    ASSERT_TRUE(EntradaReal::esperarHasta([caja] { return caja->hasFocus(); }));
    // Ctrl+A selects the box's existing text, so the typed "12" replaces it instead of being added
    // to it.
    EntradaReal::tecla(XK_a, Qt::ControlModifier);
    EntradaReal::escribir(QStringLiteral("12"));
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return c<upDown>("upCabezas")->Value() == 12; }))
        << c<upDown>("upCabezas")->Text().toStdString();
    EXPECT_EQ(EntradaReal::posicionPuntero(), caja->mapToGlobal(caja->rect().center()));
}
