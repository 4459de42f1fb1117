/*
 * Checks the up-down parts in twips: style 0 insets the text 50 twips inside the outline, beside
 * 240-wide arrows 15 twips apart, and style 1 text fills the left.
 */
#include "widgets/upDown/DisposicionUpDown.h"

#include <gtest/gtest.h>

namespace {

TEST(DisposicionUpDown, PartsByBorderStyle) {
    const DisposicionUpDown sin = disponerUpDown(1155, 315, 0);
    EXPECT_EQ(sin.texto, QRectF(50, 50, 1155 - 240 - 100, 315 - 100));
    EXPECT_EQ(sin.arriba, QRectF(915, 0, 240, 150));
    EXPECT_EQ(sin.abajo, QRectF(915, 165, 240, 150));
    EXPECT_EQ(sin.contorno, QRectF(0, 0, 1155, 315));
    const DisposicionUpDown con = disponerUpDown(1155, 315, 1);
    EXPECT_EQ(con.texto, QRectF(0, 0, 915, 315));
}

} // namespace
