/*
 * Tests for GrillaTexto's current cell and size. EnterCell is emitted once for each real change of
 * cell, whether it comes from setRow/setCol or from setCurrentIndex, and moves out of range throw
 * ErrorEjecucion. Resizing keeps the cells that are still inside the new size.
 */
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "core/base/ErrorEjecucion.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

TEST(GrillaTexto, EnterCellFiresOncePerMove) {
    GrillaTexto grilla;
    grilla.setRows(4);
    grilla.setCols(3);
    int entradas = 0;
    QObject::connect(&grilla, &GrillaTexto::EnterCell, [&] { ++entradas; });
    grilla.setRow(2);
    EXPECT_EQ(entradas, 1);
    grilla.setCol(2);
    EXPECT_EQ(entradas, 2);
    // Setting the same column again emits nothing.
    grilla.setCol(2);
    EXPECT_EQ(entradas, 2) << "staying on the cell is no move";
    grilla.setText(QStringLiteral("x "));
    EXPECT_EQ(grilla.TextMatrix(2, 2), QStringLiteral("x "));
    EXPECT_EQ(grilla.Text(), QStringLiteral("x "));
    // Changing the view's current index moves Row and Col and emits EnterCell, as setRow and
    // setCol do.
    grilla.setCurrentIndex(grilla.modelo().index(3, 1)); // as the user's keys do
    EXPECT_EQ(entradas, 3);
    EXPECT_EQ(grilla.Row(), 3);
    EXPECT_EQ(grilla.Col(), 1);
    // With 4 rows and 3 columns the valid indexes are 0–3 and 0–2, so 4 and 3 are each one past
    // the end.
    EXPECT_THROW(grilla.setCol(3), ErrorEjecucion);
    EXPECT_THROW(grilla.setRow(4), ErrorEjecucion);
    grilla.setCellPropiedad(1);
    EXPECT_EQ(grilla.CellPropiedad(), 1);
}

TEST(GrillaTexto, ResizingKeepsTheCellsThatStay) {
    GrillaTexto grilla;
    grilla.setRows(3);
    grilla.setCols(3);
    grilla.setTextMatrix(1, 1, QStringLiteral("a"));
    grilla.setTextMatrix(2, 2, QStringLiteral("b"));
    grilla.setCols(2);
    grilla.setRows(5);
    EXPECT_EQ(grilla.TextMatrix(1, 1), QStringLiteral("a"));
    // Cell (2,2) was dropped when the columns went down to 2, and growing the rows again brings it
    // back empty.
    EXPECT_EQ(grilla.TextMatrix(2, 2), QString());
    EXPECT_EQ(grilla.Rows(), 5);
    EXPECT_EQ(grilla.Cols(), 2);
    // The tester watches the model's signals during the final shrink to 2 rows and aborts at the
    // first inconsistency.
    QAbstractItemModelTester tester(&grilla.modelo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    grilla.setRows(2);
}
