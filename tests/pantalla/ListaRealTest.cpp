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
        pulsar(c().Option1[0]);
        escribir(c().upCabezas, QStringLiteral("3"));
        procesar(50);
        lista = c().lista;
        ASSERT_EQ(lista->ListCount(), 3);
        connect(lista, &McListBox::MouseDown, [this](int&, int&, float&, float&) { eventos << "MouseDown"; });
        connect(lista, &McListBox::MouseUp, [this](int&, int&, float&, float&) { eventos << "MouseUp"; });
        connect(lista, &McListBox::Click, [this] { eventos << "Click"; });
        connect(lista, &McListBox::DbClick, [this] { eventos << "DbClick"; });
        connect(lista, &McListBox::MouseEnter, [this] { eventos << "MouseEnter"; });
        connect(lista, &McListBox::MouseLeave, [this] { eventos << "MouseLeave"; });
    }
    static void connect(McListBox* lista, auto senal, auto receptor) { QObject::connect(lista, senal, receptor); }

    QWidget* vista() const { return lista->findChild<QAbstractScrollArea*>()->viewport(); }
    // A point on row `fila` (0-based, none scrolled), `x` pixels from the left.
    QPoint enFila(int fila, int x) const {
        const int alto = vista()->height() / std::max(1, lista->VisibleRows());
        return QPoint(x, fila * alto + alto / 2);
    }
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
    EXPECT_TRUE(EntradaReal::esperarHasta([this] { return eventos.contains("DbClick"); }));
    EntradaReal::procesar(200);
    EXPECT_EQ(solo({"MouseDown", "MouseUp", "Click", "DbClick"}).join(", ").toStdString(),
              "MouseDown, MouseUp, Click, DbClick, MouseUp");
    EXPECT_EQ(lista->ListIndex(), 1);
    EXPECT_TRUE(c().txEdit->isEnabled());
    EXPECT_TRUE(c().txEdit->hasFocus() || c().txEdit->focusWidget() == QApplication::focusWidget());
}

} // namespace
