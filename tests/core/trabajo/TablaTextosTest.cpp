/*
 * Checks TablaTextos, a text grid that stores only non-empty cells: ignoring out-of-range cells,
 * counting stored cells, joining a row with a separator, and dropping cells on resize.
 */
#include "core/trabajo/TablaTextos.h"

#include <gtest/gtest.h>

TEST(TablaTextos, StoresOnlyCellsWithText) {
    // A 99999 by 9999 table begins with no stored cells; the count grows only as texts are set.
    TablaTextos t(99999, 9999);
    EXPECT_EQ(t.celdasGuardadas(), 0);
    t.setTexto(5, 3, QStringLiteral("c"));
    t.setTexto(5, 1, QStringLiteral("a"));
    t.setTexto(5, 2, QStringLiteral("b"));
    t.setTexto(99998, 9998, QStringLiteral("z"));
    t.setTexto(99999, 0, QStringLiteral("fuera")); // outside the table: ignored
    t.setTexto(0, -1, QStringLiteral("fuera"));
    EXPECT_EQ(t.celdasGuardadas(), 4);
    EXPECT_EQ(t.texto(5, 2), QStringLiteral("b"));
    EXPECT_EQ(t.texto(5, 0), QString());
    EXPECT_EQ(t.texto(-1, 0), QString());
    // Overwriting a stored cell keeps the count, setting it empty frees it, and emptying the unset
    // cell (7,7) changes nothing.
    t.setTexto(5, 2, QStringLiteral("B"));
    EXPECT_EQ(t.celdasGuardadas(), 4);
    t.setTexto(5, 2, QString()); // emptied: freed
    t.setTexto(7, 7, QString());
    EXPECT_EQ(t.celdasGuardadas(), 3);
    // Rows 5 and 99998 still hold text.
    EXPECT_EQ(t.filasConTexto().size(), 2u);
}

TEST(TablaTextos, RowsJoinFromTheFirstColumnToTheLast) {
    // The column count is the longest row's length, 3; shorter rows read as padded with empty
    // cells.
    const TablaTextos t({{"a", "b"}, {"", "d"}, {}, {"", "", "x\\y"}});
    ASSERT_EQ(t.columnas(), 3);
    // One separator goes between each pair of columns and none at the end, so a three-column row
    // always gives two, even when its cells are empty; a backslash inside a cell is not escaped.
    EXPECT_EQ(t.unir(0, u'\\'), QStringLiteral("a\\b\\"));
    EXPECT_EQ(t.unir(1, u'\\'), QStringLiteral("\\d\\"));
    EXPECT_EQ(t.unir(2, u'\\'), QStringLiteral("\\\\"));
    EXPECT_EQ(t.unir(3, u'\\'), QStringLiteral("\\\\x\\y"));
    EXPECT_EQ(t.fila(1), (QStringList{"", "d", ""}));
    EXPECT_EQ(TablaTextos(2, 0).unir(0, u'\\'), QString());
}

TEST(TablaTextos, ResizingDropsTheCellsOutside) {
    TablaTextos t({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    // Shrinking to 2 by 2 keeps a, b, d and e; growing back does not bring c or i back.
    t.redimensionar(2, 2);
    EXPECT_EQ(t.celdasGuardadas(), 4);
    EXPECT_EQ(t.fila(1), (QStringList{"d", "e"}));
    t.redimensionar(3, 3);
    EXPECT_EQ(t.texto(2, 2), QString()); // a cell that comes back is empty
    EXPECT_EQ(t.texto(0, 1), QStringLiteral("b"));
    // Zero rows drops every cell, even though three columns remain.
    t.redimensionar(0, 3);
    EXPECT_EQ(t.celdasGuardadas(), 0);
    EXPECT_TRUE(t.filasConTexto().empty());
}
