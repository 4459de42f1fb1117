/*
 * Checks that the full-text popup of step 1's field list goes away whatever the user turns to
 * next. SetUp chooses the options and values, asserts three fields, and gives field 0 a name long
 * enough to be cut off. The test then rests the pointer on that row until the popup shows. It runs
 * the Salida's action and checks that the popup hides and stays hidden. It also checks that the
 * wizard is on the step that Salida expects.
 */
#include "pantalla/PantallaReal.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <X11/keysym.h>
#include <functional>

namespace {

// What makes the full-text popup of step 1's field list go, the pointer resting on a cut-off name.
struct Salida {
    const char* nombre;
    std::function<void()> hacer;
    int pasoDespues = 0; // the wizard's step afterwards: 0 is step 1 before the first Next
};

// Lets gtest print a parameter by its name; the std::function member has no printable form.
void PrintTo(const Salida& salida, std::ostream* os) {
    *os << salida.nombre;
}

class TextoCompleto : public PantallaReal, public ::testing::WithParamInterface<Salida> {
protected:
    void SetUp() override {
        PantallaReal::SetUp();
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option2", 1));
        escribir(c<upDown>("upCabezas"), QStringLiteral("3"));
        escribir(c<upDown>("upPag"), QStringLiteral("4"));
        procesar(50);
        lista = c<McListBox>("lista");
        // The list must hold three fields before field 0 is overwritten.
        ASSERT_EQ(lista->ListCount(), 3);
        lista->setList(0, QStringLiteral("Un nombre de campo tan largo que la lista lo corta en su borde derecho"));
        lista->Refresh();
        procesar(50);
    }
    void TearDown() override {
        // A failed case can leave the menu of the "Menu" exit open, so it is closed before the
        // base teardown.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
        PantallaReal::TearDown();
    }

    // Pointer positions are given in the viewport's coordinates, which exclude the list's frame
    // and header.
    QWidget* vista() const { return lista->findChild<QAbstractScrollArea*>()->viewport(); }

    McListBox* lista = nullptr;
};

TEST_P(TextoCompleto, ThePopupGoesWithWhatTheUserTurnsTo) {
    // Height of one row; std::max keeps a zero VisibleRows from dividing by zero. For a 60-pixel
    // viewport and 3 rows, alto is 20, so the pointer goes to (10, 50) in row 2 and then to (20,
    // 10) in row 0.
    const int alto = vista()->height() / std::max(1, lista->VisibleRows());
    // Starting on another row makes the move into row 0 a real change of hovered row.
    EntradaReal::moverA(vista(), QPoint(10, alto * 2 + alto / 2));
    EntradaReal::moverA(vista(), QPoint(20, alto / 2));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return lista->ventanaTextoCompleto()->isVisible(); }));

    GetParam().hacer();
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return !lista->ventanaTextoCompleto()->isVisible(); }));
    // A further 200 ms catches a popup that hides and then comes back.
    EntradaReal::procesar(200);
    EXPECT_FALSE(lista->ventanaTextoCompleto()->isVisible());
    // pasoDespues is left at 0 by every Salida except PasoSiguiente.
    EXPECT_EQ(paso(), GetParam().pasoDespues);
}

INSTANTIATE_TEST_SUITE_P(Salidas, TextoCompleto,
                         ::testing::Values(
                             // Alt+S: the list goes with step 1.
                             Salida{"PasoSiguiente", [] { EntradaReal::tecla(XK_s, Qt::AltModifier); }, 2},
                             Salida{"Menu",
                                    [] {
                                        // Alt+A opens a menu; the wait gives it time to appear as
                                        // the active popup, and its result is not checked.
                                        EntradaReal::tecla(XK_a, Qt::AltModifier);
                                        EntradaReal::esperarHasta(
                                            [] { return QApplication::activePopupWidget() != nullptr; });
                                    }},
                             Salida{"OtraVentana", [] { EntradaReal::activarOtraVentana(); }},
                             Salida{"PunteroFuera",
                                    [] {
                                        // The lambda has no fixture, so it finds the list through
                                        // the active window.
                                        const QWidget* lista =
                                            QApplication::activeWindow()->findChild<McListBox*>("lista");
                                        // 40 pixels below the list's bottom edge, outside it.
                                        EntradaReal::moverA(lista, QPoint(lista->width() / 2, lista->height() + 40));
                                    }}),
                         [](const ::testing::TestParamInfo<Salida>& info) { return std::string(info.param.nombre); });

} // namespace
