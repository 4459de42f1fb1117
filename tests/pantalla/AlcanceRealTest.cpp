// What the user reaches on a real display, with the pointer and the keys going through the X server: the
// placement options under "more options", a focus that never lands on Cancel after a step change or a menu,
// Tab out of the recent-projects table and a visible focus on the skinned buttons.
#include "pantalla/PasosReales.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/proyecto/Recientes.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <X11/keysym.h>

namespace {

class AlcanceReal : public PasosReales {
protected:
    // A new numeric job of `cabezas` heads and `paginas` pages at step 2, by real clicks and keys.
    void hastaPasoDos(int cabezas, int paginas) {
        QRadioButton* nuevo = c<QRadioButton>("Option1", 0);
        EntradaReal::clicEn(nuevo, QPoint(7, nuevo->height() / 2));
        ASSERT_TRUE(EntradaReal::esperarHasta([nuevo] { return nuevo->isChecked(); }));
        for (const auto& [caja, valor] :
             {std::pair{c<upDown>("upCabezas"), cabezas}, std::pair{c<upDown>("upPag"), paginas}}) {
            QLineEdit* texto = caja->tx();
            EntradaReal::clicEn(texto);
            ASSERT_TRUE(EntradaReal::esperarHasta([texto] { return texto->hasFocus(); }));
            EntradaReal::tecla(XK_a, Qt::ControlModifier);
            EntradaReal::escribir(QString::number(valor));
        }
        EntradaReal::tecla(XK_Tab);
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 2; }));
    }

    // On to the preview with the first head numbered by the series button.
    void hastaPasoTres() {
        ASSERT_NO_FATAL_FAILURE(hastaPasoDos(1, 4));
        QTabBar* tira = c<QTabBar>("TabStrip1");
        EntradaReal::clicEn(tira, tira->tabRect(0).center());
        ASSERT_TRUE(EntradaReal::esperarHasta([tira] { return tira->currentIndex() == 0; }));
        QLineEdit* inicio = c<upDown>("upMin")->tx();
        EntradaReal::clicEn(inicio);
        ASSERT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->hasFocus(); }));
        EntradaReal::tecla(XK_a, Qt::ControlModifier);
        EntradaReal::escribir(QStringLiteral("1"));
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btSeries")->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(
            clicYEsperar(c<QPushButton>("btSeries"), [this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 3; }));
    }

    ::testing::AssertionResult focoEnPaso(int n) {
        QWidget* w = foco();
        if (w && c<PictureBox>("fr", n)->isAncestorOf(w) && w->isVisible() && w->isEnabled()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "step " << n << ": the focus is on " << nombre(w);
    }
};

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

// The sweep on a real display, in each language: at each step a user meets, Tab goes round the controls; each
// stop is a control of the step shown or of the wizard bar, on top at its centre, and looks different while it
// holds the focus.
class AlcanceRealIdiomas : public AlcanceReal, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AlcanceReal::SetUp();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        ASSERT_NO_FATAL_FAILURE(reabrir());
    }

    QWidget* panelVisible() {
        for (int i = 1; i <= 4; ++i) {
            if (c<PictureBox>("fr", i)->isVisible()) {
                return c<PictureBox>("fr", i);
            }
        }
        return ventana.get();
    }

    static bool alFrente(QWidget* w) {
        auto* pestanas = qobject_cast<QTabBar*>(w);
        const QPoint p = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
        const QWidget* arriba = w->window()->childAt(w->mapTo(w->window(), p));
        return arriba && (arriba == w || w->isAncestorOf(arriba));
    }

    void vuelta(const char* estado) {
        const std::string donde = std::string(GetParam()) + ", " + estado + ": ";
        QWidget* inicio = foco();
        ASSERT_TRUE(inicio && inicio->isVisible()) << donde << "the focus is on " << nombre(inicio);
        QWidget* anterior = inicio;
        EntradaReal::esperarHasta([inicio] { return inicio->hasFocus(); });
        QImage conFoco = inicio->grab().toImage();
        for (int i = 0; i < 100; ++i) {
            EntradaReal::tecla(XK_Tab);
            // A loaded machine can take longer than one short wait to move the focus, and the window manager
            // can take the activation away for a moment: a control draws its focus only in the active window.
            EntradaReal::esperarHasta([anterior] {
                QWidget* f = foco();
                return f && f != anterior && f->hasFocus() && !anterior->hasFocus();
            });
            EntradaReal::procesar(30);
            QWidget* w = foco();
            ASSERT_TRUE(w) << donde << "Tab left no control with the focus";
            EXPECT_NE(anterior->grab().toImage(), conFoco)
                << donde << nombre(anterior) << " looks the same with and without the focus";
            if (w == inicio) {
                return;
            }
            EXPECT_TRUE(alFrente(w)) << donde << nombre(w) << " is a Tab stop under another widget";
            EXPECT_TRUE(w->isVisible() && (panelVisible()->isAncestorOf(w) || c<ctAsitente>("ct")->isAncestorOf(w)))
                << donde << nombre(w) << " is a Tab stop outside the step shown";
            anterior = w;
            EntradaReal::esperarHasta([w] { return w->hasFocus(); });
            conFoco = w->grab().toImage();
        }
        ADD_FAILURE() << donde << "Tab never came back to " << nombre(inicio);
    }
};

TEST_P(AlcanceRealIdiomas, EveryTabStopIsOnTopAndShowsTheFocus) {
    ASSERT_NO_FATAL_FAILURE(vuelta("step 1 at start"));
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ASSERT_NO_FATAL_FAILURE(vuelta("step 3"));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(vuelta("step 4, no recent projects"));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 3; }));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 2; }));
    ASSERT_NO_FATAL_FAILURE(vuelta("step 2, back from the preview"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AlcanceRealIdiomas,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
