// What the user reaches on a real display, with the pointer and the keys going through the X server: the
// placement options under "more options", a focus that never lands on Cancel after a step change or a menu,
// Tab out of the recent-projects table and a visible focus on the skinned buttons.
#include "pantalla/AlcanceReal.h"

#include "core/proyecto/Recientes.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QMenu>
#include <QMenuBar>

namespace {

TEST_F(AlcanceReal, PlacementOptionsTakeClicksAndKeysOnceMoreOptionsShow) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoDos(2, 3));
    QTabBar* tira = c<QTabBar>("TabStrip1");
    EntradaReal::clicEn(tira, tira->tabRect(0).center());
    ASSERT_TRUE(EntradaReal::esperarHasta([tira] { return tira->currentIndex() == 0; }));
    ASSERT_NO_FATAL_FAILURE(
        clicYEsperar(c<QPushButton>("btMas"), [this] { return c<PictureBox>("Frame17")->isVisible(); }));
    // A click on each option's mark chooses it.
    for (int i : {1, 2, 0}) {
        QRadioButton* opcion = c<QRadioButton>("Option3", i);
        EntradaReal::clicEn(opcion, QPoint(7, opcion->height() / 2));
        EXPECT_TRUE(EntradaReal::esperarHasta([opcion] { return opcion->isChecked(); }))
            << "Option3(" << i << ") missed the click";
    }
    // Tab comes to the chosen option, the arrow moves the choice, Tab goes on to the button below.
    QLineEdit* incremento = c<QLineEdit>("txIncY");
    EntradaReal::clicEn(incremento);
    ASSERT_TRUE(EntradaReal::esperarHasta([incremento] { return incremento->hasFocus(); }));
    for (int i = 0; i < 20 && foco() != c<QRadioButton>("Option3", 0); ++i) {
        EntradaReal::tecla(XK_Tab);
    }
    ASSERT_EQ(foco(), c<QRadioButton>("Option3", 0)) << nombre(foco());
    EntradaReal::tecla(XK_Down);
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return c<QRadioButton>("Option3", 1)->isChecked(); }));
    EntradaReal::tecla(XK_Tab);
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return foco() == c<QPushButton>("btMas"); })) << nombre(foco());
}

TEST_F(AlcanceReal, AfterAStepChangeTheFocusIsOnTheStepNeverOnCancel) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    EXPECT_TRUE(focoEnPaso(3));
    EXPECT_NE(foco(), c<ctAsitente>("ct")->btCancelar());
    // One Enter neither ends the program nor leaves the step.
    EntradaReal::tecla(XK_Return);
    EntradaReal::procesar(200);
    EXPECT_FALSE(fin->terminado());
    EXPECT_EQ(paso(), 3);

    // Next by the keyboard, from the focused button.
    c<ctAsitente>("ct")->btSiguiente()->setFocus(Qt::TabFocusReason);
    EntradaReal::tecla(XK_Return);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return paso() == 4; }));
    EXPECT_TRUE(focoEnPaso(4));
}

TEST_F(AlcanceReal, AfterFileNewTheFocusIsOnTheHeadsCount) {
    // Step 2 of a job with no values yet, the focus in the head list.
    ASSERT_NO_FATAL_FAILURE(hastaPasoDos(2, 3));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] {
        return c<McListBox>("lista2")->isAncestorOf(foco()) || foco() == c<McListBox>("lista2");
    })) << nombre(foco());
    // Archivo > Nuevo > Numérico incremental, by clicks on the menus.
    QMenuBar* barra = ventana->menuBar();
    EntradaReal::clicEn(barra, barra->actionGeometry(c<QAction>("mnuArchivo")).center());
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QAction>("mnuArchivo")->menu()->isVisible(); }));
    EntradaReal::clicEn(c<QAction>("mnuArchivo")->menu(),
                        c<QAction>("mnuArchivo")->menu()->actionGeometry(c<QAction>("mnuNuevo")).center());
    QMenu* nuevo = c<QAction>("mnuNuevo")->menu();
    ASSERT_TRUE(EntradaReal::esperarHasta([nuevo] { return nuevo->isVisible(); }));
    EntradaReal::clicEn(nuevo, nuevo->actionGeometry(c<QAction>("mnuNum")).center());
    ASSERT_TRUE(EntradaReal::esperarHasta(
        [this] { return c<PictureBox>("fr", 1)->isVisible() && !c<QAction>("mnuArchivo")->menu()->isVisible(); }));
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return c<upDown>("upCabezas")->isAncestorOf(foco()); }))
        << nombre(foco());
    EntradaReal::tecla(XK_Return);
    EntradaReal::procesar(200);
    EXPECT_FALSE(fin->terminado());
}

TEST_F(AlcanceReal, TabAndShiftTabLeaveTheRecentProjectsTable) {
    for (const char* n : {"uno.txt", "dos.txt"}) {
        ASSERT_TRUE(AgregarReciente(EntradaReciente{QString::fromLatin1(n), QStringLiteral("14/12/26"),
                                                    QStringLiteral("nota"), carpeta->ruta() + u'/'}));
    }
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ListaReporte* lista = c<ListaReporte>("ListView1");
    ASSERT_EQ(lista->cantidad(), 2);
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        EntradaReal::clicEn(lista->viewport(), QPoint(40, 8));
        ASSERT_TRUE(EntradaReal::esperarHasta([lista] { return lista->hasFocus(); })) << nombre(foco());
        EntradaReal::tecla(XK_Tab, mods);
        EXPECT_TRUE(EntradaReal::esperarHasta([lista] {
            return foco() && foco() != lista && !lista->isAncestorOf(foco());
        })) << (mods ? "Shift+Tab" : "Tab")
            << " stays in the table";
    }
}

TEST_F(AlcanceReal, SkinnedButtonsShowTheKeyboardFocus) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    // Tab from the preview to the first tool: its picture changes while it has the focus.
    QPushButton* boton = c<QPushButton>("btSel1");
    const QImage sinFoco = boton->grab().toImage();
    EntradaReal::clicEn(c<ListaReporte>("LWPrevia")->viewport(), QPoint(40, 8));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<ListaReporte>("LWPrevia")->hasFocus(); }));
    EntradaReal::tecla(XK_Tab);
    ASSERT_TRUE(EntradaReal::esperarHasta([boton] { return boton->hasFocus(); })) << nombre(foco());
    EXPECT_NE(boton->grab().toImage(), sinFoco);
    EntradaReal::tecla(XK_Tab);
    ASSERT_TRUE(EntradaReal::esperarHasta([boton] { return !boton->hasFocus(); }));
    EXPECT_EQ(boton->grab().toImage(), sinFoco);
}

} // namespace
