// Access keys on a real display: a menu of the bar opens at the first press, the buttons that share its
// letter come with the next presses, each with a visible focus, those that lose work last, none pressed.
#include "pantalla/TeclasAccesoReal.h"

namespace {

TEST_F(TeclasAccesoReal, AltLOpensTheLanguageMenuBeforeReachingClear) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    guion->limpiar();
    QMenu* lenguaje = menu("mnuLenguaje");
    QPushButton* limpiar = c<QPushButton>("btLimpiar");
    EntradaReal::tecla(XK_l, Qt::AltModifier);
    EXPECT_TRUE(EntradaReal::esperarHasta([lenguaje] { return lenguaje->isVisible(); })) << nombre(foco());
    EXPECT_FALSE(limpiar->hasFocus());
    EntradaReal::tecla(XK_l, Qt::AltModifier);
    EXPECT_TRUE(EntradaReal::esperarHasta([&] { return !lenguaje->isVisible() && limpiar->hasFocus(); }))
        << nombre(foco());
    EXPECT_TRUE(muestraFoco(limpiar));
    EXPECT_TRUE(nadaPulsado(2));
    // Round again to the menu.
    EntradaReal::tecla(XK_l, Qt::AltModifier);
    EXPECT_TRUE(EntradaReal::esperarHasta([lenguaje] { return lenguaje->isVisible(); }));
    cerrarMenus();
    EXPECT_TRUE(nadaPulsado(2));
}

TEST_F(TeclasAccesoReal, AltAGoesFromTheFileMenuToEachButtonInTurnWithAVisibleFocus) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    guion->limpiar();
    // A start value, so that the series' Aplicar is enabled too.
    ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btSeries")->isEnabled(); }));
    ctAsitente* ct = c<ctAsitente>("ct");
    ASSERT_TRUE(ct->btAnteriorEnabled());
    EntradaReal::tecla(XK_a, Qt::AltModifier);
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return menu("mnuArchivo")->isVisible(); })) << nombre(foco());
    for (QWidget* boton : std::initializer_list<QWidget*>{c<QPushButton>("btSeries"), ct->btAnterior()}) {
        EntradaReal::tecla(XK_a, Qt::AltModifier);
        EXPECT_TRUE(EntradaReal::esperarHasta([boton] { return boton->hasFocus(); })) << nombre(foco());
        EXPECT_FALSE(menu("mnuArchivo")->isVisible());
        EXPECT_TRUE(muestraFoco(boton));
    }
    EntradaReal::tecla(XK_a, Qt::AltModifier);
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return menu("mnuArchivo")->isVisible(); })) << nombre(foco());
    cerrarMenus();
    EXPECT_TRUE(nadaPulsado(2));
}

} // namespace
