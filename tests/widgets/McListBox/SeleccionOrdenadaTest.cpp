/*
 * Tests that SeleccionOrdenada keeps values in the order they were selected, refuses a duplicate,
 * puts a value that is selected again at the end, and sorts and clears on request; orden reads the
 * sequence back by position through cuenta and en.
 */
#include "widgets/McListBox/SeleccionOrdenada.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> orden(const SeleccionOrdenada& s) {
    std::vector<int> r;
    for (int k = 0; k < s.cuenta(); ++k) {
        r.push_back(s.en(k));
    }
    return r;
}

} // namespace

TEST(SeleccionOrdenada, KeepsTheOrderOfSelectionThroughRemovalsAndReselection) {
    SeleccionOrdenada s;
    s.poner({5, 1, 3});
    // agregar returns false for a value already held, and quitar returns true only when it
    // actually removed one.
    EXPECT_FALSE(s.agregar(1));
    EXPECT_TRUE(s.quitar(1));
    EXPECT_FALSE(s.quitar(1));
    EXPECT_EQ(orden(s), (std::vector<int>{5, 3}));
    // Removed and selected again: it goes to the end, once.
    s.quitar(5);
    s.agregar(5);
    s.agregar(0);
    EXPECT_EQ(orden(s), (std::vector<int>{3, 5, 0}));
    EXPECT_TRUE(s.contiene(5));
    EXPECT_FALSE(s.contiene(1));
    s.ordenar();
    EXPECT_EQ(orden(s), (std::vector<int>{0, 3, 5}));
    s.limpiar();
    EXPECT_EQ(s.cuenta(), 0);
}
