// The focus is seen on every control that holds it, however it came there: step 2's Apply reached by the
// Enter chain, Clear, the tab strip; step 4's check boxes. And no button is drawn as holding it when it
// does not: the screen shows the buttons as they are.
#include "pantalla/PasosReales.h"

#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A step of colour the eye sees at once: the bar's ring makes more than this.
constexpr int kContrasteClaro = 80;

class FocoClaro : public PasosReales {
protected:
    // Enter from the text-before box along the editors' chain until `destino` holds the focus.
    void enterHasta(QWidget* destino) {
        QLineEdit* antes = c<QLineEdit>("txAntes");
        EntradaReal::clicEn(antes);
        ASSERT_TRUE(EntradaReal::esperarHasta([antes] { return antes->hasFocus(); }));
        for (int i = 0; i < 20 && foco() != destino; ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(XK_Return);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 1000);
        }
        ASSERT_EQ(foco(), destino) << nombre(foco());
    }

    // The button as the screen shows it against the button drawn now, inside its edge (where the window
    // behind it shows through the corners): a ring left from an earlier focus shows as a clear step.
    static bool pantallaIgualQueDibujo(QWidget* w) {
        EntradaReal::procesar(100);
        const QPoint p = w->mapToGlobal(QPoint(0, 0));
        const QImage pantalla =
            QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), w->width(), w->height()).toImage();
        const QImage dibujo = w->grab().toImage();
        int mayor = 0;
        for (int y = 2; y < std::min(pantalla.height(), dibujo.height()) - 2; ++y) {
            for (int x = 2; x < std::min(pantalla.width(), dibujo.width()) - 2; ++x) {
                const QColor a = pantalla.pixelColor(x, y);
                const QColor b = dibujo.pixelColor(x, y);
                mayor = std::max({mayor, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        }
        return mayor < 40;
    }
};

TEST_F(FocoClaro, StepTwoApplyReachedByEnterClearAndTheTabStripShowAClearRing) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(1, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
    QPushButton* aplicar = c<QPushButton>("btSeries");
    ASSERT_TRUE(EntradaReal::esperarHasta([aplicar] { return aplicar->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(enterHasta(aplicar));
    EXPECT_GE(contrasteFoco(aplicar), kContrasteClaro) << "Aplicar";
    for (QWidget* w :
         {static_cast<QWidget*>(c<QPushButton>("btLimpiar")), static_cast<QWidget*>(c<QTabBar>("TabStrip1"))}) {
        EXPECT_GE(contrasteFoco(w), kContrasteClaro) << nombre(w);
    }
}

TEST_F(FocoClaro, AfterApplyBySpaceOnlyTheButtonWithTheFocusLooksFocused) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(1, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
    QPushButton* aplicar = c<QPushButton>("btSeries");
    ASSERT_TRUE(EntradaReal::esperarHasta([aplicar] { return aplicar->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(enterHasta(aplicar));
    EntradaReal::moverA(ventana.get(), QPoint(2, 2)); // no hover
    EntradaReal::tecla(XK_space);
    ctAsitente* ct = c<ctAsitente>("ct");
    ASSERT_TRUE(EntradaReal::esperarHasta([ct] { return ct->btSiguienteEnabled(); })) << mensajes().toStdString();
    EntradaReal::procesar(300);
    QWidget* w = foco();
    ASSERT_TRUE(w && w->isVisible() && w->isEnabled()) << nombre(w);
    EXPECT_TRUE(muestraFoco(w));
    if (qobject_cast<QPushButton*>(w)) {
        EXPECT_GE(contrasteFoco(w), kContrasteClaro) << nombre(w);
    }
    for (QPushButton* b : {ct->btSiguiente(), ct->btAnterior(), ct->btCancelar(), aplicar}) {
        EXPECT_TRUE(pantallaIgualQueDibujo(b)) << nombre(b) << " is not shown as it is; the focus is on " << nombre(w);
    }
    // Space goes on where the focus is drawn: on Next it goes on to step 3.
    if (w == ct->btSiguiente()) {
        EntradaReal::tecla(XK_space);
        EXPECT_TRUE(EntradaReal::esperarHasta([this] { return paso() == 3; }));
    }
}

TEST_F(FocoClaro, StepFourCheckBoxesShowTheFocusClearly) {
    ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(1, 4));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    for (const char* nombreCasilla : {"Check3", "Check1"}) {
        QCheckBox* casilla = c<QCheckBox>(nombreCasilla);
        // Reached by Tab, as the keyboard brings it.
        EntradaReal::clicEn(c<QLineEdit>("txPath"));
        for (int i = 0; i < 10 && foco() != casilla; ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(XK_Tab);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 1000);
        }
        ASSERT_EQ(foco(), casilla) << nombre(foco());
        EXPECT_GE(contrasteFoco(casilla), kContrasteClaro) << nombreCasilla;
    }
}

} // namespace
