// The text table as a screen reader reads it: laid out, named and placed as the toolkit's table of the same
// model, so the view's announced moves name the right cell, but a cell is showing only while the table is and
// focused only while the table holds the focus.
#include "support/CasosFoco.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(GrillaTextoAccesible, ReadsAsTheToolkitsTableWithTheFocusOnlyWhereItIs) {
    QWidget ventana;
    GrillaTexto grilla(&ventana);
    QTableView tabla(&ventana);
    QLineEdit otro(&ventana);
    grilla.setRows(4);
    grilla.setCols(3);
    for (int f = 0; f < 4; ++f) {
        for (int c = 0; c < 3; ++c) {
            grilla.setTextMatrix(f, c, QStringLiteral("%1.%2").arg(f).arg(c));
        }
    }
    tabla.setModel(grilla.model());
    tabla.setRowHidden(0, true);
    tabla.verticalHeader()->hide();
    grilla.setGeometry(0, 0, 300, 120);
    tabla.setGeometry(0, 130, 300, 120);
    otro.setGeometry(0, 260, 100, 20);
    ventana.resize(320, 300);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.activateWindow();
    grilla.setRow(2);
    grilla.setCol(1);
    tabla.setCurrentIndex(tabla.model()->index(2, 1));

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&grilla);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&tabla);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->role(), b->role());
    ASSERT_EQ(a->childCount(), b->childCount());
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* x = a->child(i);
        QAccessibleInterface* y = b->child(i);
        ASSERT_TRUE(x && y) << i;
        EXPECT_EQ(x->role(), y->role()) << i;
        EXPECT_EQ(x->text(QAccessible::Name), y->text(QAccessible::Name)) << i;
        // Where the cell is drawn, or nowhere (the hidden row 0, the corner) for both.
        const auto dentro = [](const QRect& r, const QWidget& w) {
            return r.isNull() ? QRect() : r.translated(-w.mapToGlobal(QPoint()));
        };
        EXPECT_EQ(dentro(x->rect(), grilla), dentro(y->rect(), tabla)) << i;
        EXPECT_EQ(x->state().invisible, y->state().invisible) << i;
        EXPECT_EQ(x->parent(), a);
        EXPECT_EQ(a->indexOfChild(x), i);
    }
    QAccessibleTableInterface* t = a->tableInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rowCount(), b->tableInterface()->rowCount());
    EXPECT_EQ(t->columnCount(), b->tableInterface()->columnCount());
    EXPECT_EQ(t->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("2.1"));
    // The toolkit's cell hands out a title it made for the caller and keeps no record of: the cache takes it
    // so that it is freed.
    const QList<QAccessibleInterface*> suyos =
        b->tableInterface()->cellAt(2, 1)->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(suyos.size(), 1);
    const QAccessible::Id suyo = QAccessible::registerAccessibleInterface(suyos[0]);
    EXPECT_EQ(t->cellAt(2, 1)->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
              suyos[0]->text(QAccessible::Name));
    QAccessible::deleteAccessibleInterface(suyo);

    for (const CasoFoco& k : kCasosFoco) {
        SCOPED_TRACE(k.como);
        PonerCasoFoco(k, grilla, otro);
        for (int f = 0; f < t->rowCount(); ++f) {
            for (int c = 0; c < t->columnCount(); ++c) {
                const QAccessible::State s = t->cellAt(f, c)->state();
                EXPECT_EQ(s.focused, k.foco && f == 2 && c == 1) << f << "," << c;
                if (!k.visible) {
                    EXPECT_TRUE(s.invisible) << f << "," << c;
                }
            }
        }
        EXPECT_EQ(a->focusChild(), k.foco ? t->cellAt(2, 1) : nullptr);
    }
}

} // namespace
