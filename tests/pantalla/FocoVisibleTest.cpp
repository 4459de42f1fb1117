// Where the focus is, the user sees it, however it came: a step changed by a click, a message box closed,
// Tab through the wizard bar, an empty list, a skinned button.
#include "pantalla/PasosReales.h"

#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "platform/TraduccionesQt.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {

// Adds two colour helpers to the step-walking harness; the tests below judge the focus by the
// pixels the widgets paint, not only by which widget holds it.
class FocoVisible : public PasosReales {
protected:
    // A button's face colour, away from its edges, picture and caption: the right end of its middle row.
    static QColor cara(QWidget* boton) {
        const QImage imagen = boton->grab().toImage();
        // Six pixels in from the right edge, on the middle row: for a button grabbed 80 by 24 this
        // reads the pixel at (74, 12).
        return imagen.pixelColor(imagen.width() - 6, imagen.height() / 2);
    }
    static int distancia(const QColor& a, const QColor& b) {
        // The largest of the three channel differences, so one strong channel counts in full:
        // (10,200,30) against (10,100,30) gives 100.
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    }
};

TEST_F(FocoVisible, AfterAStepChangeByClicksTheFocusShows) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    // The step puts the focus in the head list: its current row is marked.
    McListBox* lista = c<McListBox>("lista2");
    // The test waits for the list to hold the focus before checking how it is drawn, so the
    // drawing is checked only once the focus has landed there.
    ASSERT_TRUE(EntradaReal::esperarHasta([lista] { return lista->hasFocus(); })) << nombre(foco());
    EXPECT_TRUE(muestraFoco(lista));

    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
    // Apply has to enable Next before the clicks to steps 3 and 4; each click waits for its step,
    // so muestraFoco sees the focus that step leaves.
    ASSERT_NO_FATAL_FAILURE(
        clicYEsperar(c<QPushButton>("btSeries"), [this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 3; }));
    EXPECT_TRUE(muestraFoco(foco()));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    EXPECT_TRUE(muestraFoco(foco()));
}

TEST_F(FocoVisible, AClosedMessageBoxLeavesAVisibleFocus) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
    ASSERT_NO_FATAL_FAILURE(
        clicYEsperar(c<QPushButton>("btSeries"), [this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
    // The clearing question as a real box, answered No by a click on it.
    guion.reset();
    bool respondida = false;
    // The timer is set before the click because the box is modal: while it is open, the answer has
    // to come from a callback that runs inside its event loop. The callback waits for the box and
    // then clicks No.
    QTimer::singleShot(300, [&respondida] {
        EntradaReal::esperarHasta([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EntradaReal::clicEn(caja->button(QMessageBox::No));
            respondida = true;
        }
    });
    QPushButton* limpiar = c<QPushButton>("btLimpiar");
    EntradaReal::clicEn(limpiar);
    // The focus is checked only once the box has been answered, on the Clear button that opened
    // it.
    ASSERT_TRUE(EntradaReal::esperarHasta([&respondida] { return respondida; }));
    ASSERT_TRUE(EntradaReal::esperarHasta([limpiar] { return limpiar->hasFocus(); })) << nombre(foco());
    EXPECT_TRUE(muestraFoco(limpiar));
}

TEST_F(FocoVisible, TabGoesThroughTheWizardBarAsItIsSeenWithAClearRing) {
    ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(1, 4));
    ctAsitente* ct = c<ctAsitente>("ct");
    // From the last stop before the bar.
    QWidget* ultimo = ct->btAnterior()->previousInFocusChain();
    // previousInFocusChain also yields hidden, disabled and non-tab widgets, so the walk goes back
    // to a widget that Tab would really stop on.
    while (!(ultimo->focusPolicy() & Qt::TabFocus) || !ultimo->isVisible() || !ultimo->isEnabled()) {
        ultimo = ultimo->previousInFocusChain();
    }
    ultimo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(EntradaReal::esperarHasta([ultimo] { return ultimo->hasFocus(); }));
    std::vector<std::string> paradas;
    QWidget* antes = ultimo;
    // Three Tabs must land on the bar's buttons in order; each wait requires a new widget to hold
    // the focus before it is recorded.
    for (int i = 0; i < 3; ++i) {
        EntradaReal::tecla(XK_Tab);
        EntradaReal::esperarHasta([antes] { return foco() && foco() != antes && foco()->hasFocus(); });
        antes = foco();
        auto* boton = qobject_cast<QPushButton*>(foco());
        paradas.push_back(nombre(foco()));
        ASSERT_TRUE(boton && ct->isAncestorOf(boton)) << nombre(foco()) << " after " << paradas.size() << " stops";
        // The ring: the button's edge changes by a clear step of colour, not a tint.
        const QImage conFoco = boton->grab().toImage();
        EXPECT_TRUE(muestraFoco(boton));
        // The ring is measured by grabbing the button focused and then unfocused. The focus is put
        // back with TabFocusReason so the next Tab starts from this button.
        boton->clearFocus();
        EntradaReal::esperarHasta([boton] { return !boton->hasFocus(); });
        const QImage sinFoco = boton->grab().toImage();
        boton->setFocus(Qt::TabFocusReason);
        EntradaReal::esperarHasta([boton] { return boton->hasFocus(); });
        int mayor = 0;
        for (int y = 0; y < conFoco.height(); ++y) {
            for (int x = 0; x < conFoco.width(); ++x) {
                mayor = std::max(mayor, distancia(conFoco.pixelColor(x, y), sinFoco.pixelColor(x, y)));
            }
        }
        // The largest per-pixel distance over the whole button must reach 80 on some channel; a
        // faint tint stays below that.
        EXPECT_GE(mayor, 80) << nombre(boton) << ": the focus ring is too faint to see";
    }
    // Final is off at step 3.
    EXPECT_EQ(paradas, (std::vector<std::string>{nombre(ct->btAnterior()), nombre(ct->btSiguiente()),
                                                 nombre(ct->btCancelar())}));
}

TEST_F(FocoVisible, TheEmptyRecentListShowsTheFocusTabGivesIt) {
    ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(1, 4));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ListaReporte* recientes = c<ListaReporte>("ListView1");
    // An empty list is the case under test, so a list that already has rows fails here rather than
    // later.
    ASSERT_EQ(recientes->cantidad(), 0);
    EntradaReal::clicEn(c<QLineEdit>("txPath"));
    // Tab is pressed from the path box at most 20 times; a press that never moves the focus uses
    // up tries instead of hanging the test.
    for (int i = 0; i < 20 && !recientes->hasFocus(); ++i) {
        QWidget* antes = foco();
        EntradaReal::tecla(XK_Tab);
        EntradaReal::esperarHasta([antes] { return foco() != antes; });
    }
    ASSERT_TRUE(recientes->hasFocus()) << nombre(foco());
    EXPECT_TRUE(muestraFoco(recientes));
}

TEST_F(FocoVisible, AFocusedSkinnedButtonKeepsTheFaceOfTheOthers) {
    ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(1, 4));
    QPushButton* todos = c<QPushButton>("btSel1");
    QPushButton* ninguno = c<QPushButton>("btDes1");
    // The unfocused None button gives the reference face that the focused All button is compared
    // with.
    const QColor habitual = cara(ninguno);
    // A click inside the preview list's viewport gives the list the focus, so one Tab should move
    // it to btSel1.
    EntradaReal::clicEn(c<ListaReporte>("LWPrevia")->viewport(), QPoint(40, 8));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<ListaReporte>("LWPrevia")->hasFocus(); }));
    EntradaReal::tecla(XK_Tab);
    ASSERT_TRUE(EntradaReal::esperarHasta([todos] { return todos->hasFocus(); })) << nombre(foco());
    EntradaReal::moverA(ventana.get(), QPoint(2, 2)); // no hover
    EntradaReal::procesar(100);
    // A difference of 12 per channel still counts as the same face; a focused button painted in
    // another colour goes past it.
    EXPECT_LE(distancia(cara(todos), habitual), 12)
        << "focused " << cara(todos).name().toStdString() << ", others " << habitual.name().toStdString();
    // And a disabled one looks otherwise: the face tells them apart.
    ninguno->setEnabled(false);
    EntradaReal::procesar(50);
    EXPECT_GT(distancia(cara(ninguno), habitual), 12);
    ninguno->setEnabled(true);
    EXPECT_TRUE(muestraFoco(todos));
}

TEST_F(FocoVisible, EnterOnTheLanguageRestartQuestionKeepsTheJob) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    guion.reset();
    bool mostrada = false;
    // The callback waits for the restart question and presses Return; mostrada only records
    // whether a modal box appeared, and Return is pressed either way.
    QTimer::singleShot(300, [&mostrada] {
        mostrada =
            EntradaReal::esperarHasta([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
        EntradaReal::tecla(XK_Return);
    });
    // Lenguaje > Ingles by clicks.
    QMenuBar* barra = ventana->menuBar();
    QMenu* lenguaje = c<QAction>("mnuLenguaje")->menu();
    EntradaReal::clicEn(barra, barra->actionGeometry(lenguaje->menuAction()).center());
    ASSERT_TRUE(EntradaReal::esperarHasta([lenguaje] { return lenguaje->isVisible(); }));
    // The Ingles item is clicked at its own place inside the menu that was just opened.
    EntradaReal::clicEn(lenguaje, lenguaje->actionGeometry(c<QAction>("mnuIng")).center());
    ASSERT_TRUE(EntradaReal::esperarHasta([&mostrada] { return mostrada; }));
    EntradaReal::procesar(300);
    // Return has to close the question without ending the program: no modal box is left, fin is
    // not terminated, and the wizard is still at step 2.
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_FALSE(fin->terminado()) << "Enter ended the program and the job with it";
    EXPECT_EQ(paso(), 2);
    // The next tests of this run speak Spanish again.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    AplicarIdiomaPlataforma(QStringLiteral("vqzEsp.ini"));
}

} // namespace
