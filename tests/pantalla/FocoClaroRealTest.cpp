// The focus is seen on every control that holds it, however it came there: step 2's Apply reached by the
// Enter chain, Clear, the tab strip; step 4's check boxes. And no button is drawn as holding it when it
// does not: the screen shows the buttons as they are.
#include "pantalla/PasosReales.h"

#include "widgets/ctAsitente/ctAsitente.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A step of colour the eye sees at once: the bar's ring makes more than this.
constexpr int kContrasteClaro = 80;

class FocoClaro : public PasosReales {
protected:
    // A click into `desde`, then `tecla` pressed until `destino` holds the focus, as the keyboard brings it.
    void teclaHasta(QWidget* desde, unsigned long tecla, QWidget* destino) {
        EntradaReal::clicEn(desde);
        ASSERT_TRUE(EntradaReal::esperarHasta([desde] { return desde->hasFocus(); })) << nombre(desde);
        for (int i = 0; i < 20 && foco() != destino; ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(tecla);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 1000);
        }
        ASSERT_EQ(foco(), destino) << nombre(foco());
    }

    // Step 2 of a new job on the automatic tab, its start typed, and Apply reached along the editors' Enter
    // chain from the text-before box.
    void aplicarPorEnter() {
        ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(1, 3));
        ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
        ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
        QPushButton* aplicar = c<QPushButton>("btSeries");
        ASSERT_TRUE(EntradaReal::esperarHasta([aplicar] { return aplicar->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(teclaHasta(c<QLineEdit>("txAntes"), XK_Return, aplicar));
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

// Each control as the user reaches it: by its key from the box named, or where the focus is put.
TEST_F(FocoClaro, EveryControlShowsAClearRing) {
    struct Caso {
        int paso;
        const char* control;
        const char* desde; // none: the focus is put on the control
        unsigned long tecla;
    };
    const Caso casos[] = {
        {2, "btSeries", nullptr, 0}, // reached by Enter before the cases begin
        {2, "btLimpiar", nullptr, 0},    {2, "TabStrip1", nullptr, 0},
        {4, "Check3", "txPath", XK_Tab}, {4, "Check1", "txPath", XK_Tab},
    };
    ASSERT_NO_FATAL_FAILURE(aplicarPorEnter());
    for (const Caso& caso : casos) {
        if (caso.paso == 4 && paso() != 4) {
            ctAsitente* ct = c<ctAsitente>("ct");
            ASSERT_NO_FATAL_FAILURE(
                clicYEsperar(c<QPushButton>("btSeries"), [ct] { return ct->btSiguienteEnabled(); }));
            ASSERT_NO_FATAL_FAILURE(clicYEsperar(ct->btSiguiente(), [this] { return paso() == 3; }));
            ASSERT_NO_FATAL_FAILURE(clicYEsperar(ct->btSiguiente(), [this] { return paso() == 4; }));
        }
        QWidget* control = c<QWidget>(QString::fromLatin1(caso.control));
        if (caso.desde) {
            ASSERT_NO_FATAL_FAILURE(teclaHasta(c<QWidget>(QString::fromLatin1(caso.desde)), caso.tecla, control));
        }
        EXPECT_GE(contrasteFoco(control), kContrasteClaro) << caso.control;
    }
}

TEST_F(FocoClaro, AfterApplyBySpaceOnlyTheButtonWithTheFocusLooksFocused) {
    ASSERT_NO_FATAL_FAILURE(aplicarPorEnter());
    QPushButton* aplicar = c<QPushButton>("btSeries");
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

} // namespace
