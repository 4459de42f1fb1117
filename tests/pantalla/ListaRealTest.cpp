/*
 * Drives a three-row field list on the private X display with real pointer input, checking the
 * order of events the list emits and the popup that shows a cut-off row's full text. SetUp reaches
 * that list by synthesized input and then logs the name of each list event into `eventos`. Each
 * test places the pointer first, clears the log, acts, and compares only the event names it cares
 * about, filtered by `solo`.
 */
#include "pantalla/PantallaReal.h"

#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractScrollArea>
#include <QRadioButton>
#include <QStringList>

namespace {

// Step 1's field list of a new three-head job, with the order of the list's events as the host sees them.
class ListaReal : public PantallaReal {
protected:
    void SetUp() override {
        PantallaReal::SetUp();
        // Checks the first button of Option1, the same one pasoDosConRaton clicks to start a new
        // job, so the head count below gives the list its rows.
        pulsar(c<QRadioButton>("Option1", 0));
        escribir(c<upDown>("upCabezas"), QStringLiteral("3"));
        procesar(50);
        lista = c<McListBox>("lista");
        // The row geometry in enFila and the rows the tests aim at rely on exactly three rows.
        ASSERT_EQ(lista->ListCount(), 3);
        // The handlers ignore the signals' reference arguments and log only the event's name, so
        // each test can compare the order as one joined string.
        connect(lista, &McListBox::MouseDown, [this](int&, int&, float&, float&) { eventos << "MouseDown"; });
        connect(lista, &McListBox::MouseUp, [this](int&, int&, float&, float&) { eventos << "MouseUp"; });
        connect(lista, &McListBox::Click, [this] { eventos << "Click"; });
        connect(lista, &McListBox::DbClick, [this] { eventos << "DbClick"; });
        connect(lista, &McListBox::MouseEnter, [this] { eventos << "MouseEnter"; });
        connect(lista, &McListBox::MouseLeave, [this] { eventos << "MouseLeave"; });
    }
    // Forwards to QObject::connect with no context object, so the handlers stay connected as long
    // as the list exists.
    static void connect(McListBox* lista, auto senal, auto receptor) { QObject::connect(lista, senal, receptor); }

    // Pointer coordinates are taken relative to the scroll area's viewport, not to the list's
    // outer frame.
    QWidget* vista() const { return lista->findChild<QAbstractScrollArea*>()->viewport(); }
    // A point on row `fila` (0-based, none scrolled), `x` pixels from the left.
    QPoint enFila(int fila, int x) const {
        // Row height is the viewport height split evenly over the visible rows, with std::max
        // guarding against zero rows: a 90-pixel viewport with 3 rows gives alto 30, so row 1 is
        // aimed at y 45.
        const int alto = vista()->height() / std::max(1, lista->VisibleRows());
        return QPoint(x, fila * alto + alto / 2);
    }
    // Keeps the log's order and any repeats, so a second MouseUp still shows.
    QStringList solo(const QStringList& nombres) const {
        QStringList r;
        for (const QString& e : eventos) {
            if (nombres.contains(e)) {
                r << e;
            }
        }
        return r;
    }

    McListBox* lista = nullptr;
    QStringList eventos;
};

TEST_F(ListaReal, DoubleClickOnAFieldNameLeavesTheRenameBoxOn) {
    EntradaReal::moverA(vista(), enFila(1, 20));
    eventos.clear();
    EntradaReal::dobleClic();
    // Waiting for DbClick, then processing a further 200 ms, lets events that follow the double
    // click reach the log before it is compared.
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return eventos.contains("DbClick"); }));
    EntradaReal::procesar(200);
    EXPECT_EQ(solo({"MouseDown", "MouseUp", "Click", "DbClick"}).join(", ").toStdString(),
              "MouseDown, MouseUp, Click, DbClick, MouseUp");
    EXPECT_EQ(lista->ListIndex(), 1);
    // The rename box counts as focused either directly or through the application's focus widget
    // matching its own.
    EXPECT_TRUE(c<QuillEditHost>("txEdit")->isEnabled());
    EXPECT_TRUE(c<QuillEditHost>("txEdit")->hasFocus() ||
                c<QuillEditHost>("txEdit")->focusWidget() == QApplication::focusWidget());
}

TEST_F(ListaReal, TheFullTextPopupStaysWhileThePointerRestsOnACutOffRow) {
    const QString largo = QStringLiteral("Un nombre de campo tan largo que la lista lo corta en su borde derecho");
    lista->setList(0, largo);
    lista->Refresh();
    procesar(50);
    // Starting on row 2 puts the pointer inside the list before the log is cleared, so moving onto
    // row 0 must log no entry or leave.
    EntradaReal::moverA(vista(), enFila(2, 10));
    eventos.clear();

    // Onto the cut-off row and along it: the popup comes once and stays.
    for (int x = 10; x <= 60; x += 10) {
        EntradaReal::moverA(vista(), enFila(0, x));
        EntradaReal::procesar(60);
        EXPECT_TRUE(lista->ventanaTextoCompleto()->isVisible()) << "x " << x;
    }
    // Expected as 1 while the pointer is on row 0.
    EXPECT_EQ(lista->filaTextoCompleto(), 1);
    EXPECT_EQ(solo({"MouseEnter", "MouseLeave"}).join(", ").toStdString(), "") << "the pointer never left the list";

    // Resting on it.
    EntradaReal::procesar(300);
    EXPECT_TRUE(lista->ventanaTextoCompleto()->isVisible());

    // Out of the list and back in: one leave, one entry, and the popup goes with the pointer.
    EntradaReal::moverA(lista, QPoint(lista->width() / 2, lista->height() + 40));
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return !lista->ventanaTextoCompleto()->isVisible(); }));
    EntradaReal::moverA(vista(), enFila(2, 10));
    EntradaReal::procesar(100);
    // Exactly one leave followed by one entry, however many moves the pointer made.
    EXPECT_EQ(solo({"MouseEnter", "MouseLeave"}).join(", ").toStdString(), "MouseLeave, MouseEnter");
}

} // namespace
