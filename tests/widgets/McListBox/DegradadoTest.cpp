/*
 * Checks the colour helpers used for list backgrounds: BlendColor's weighting, TranslateColor for
 * plain and system colours, ImagenDegradado's ramps per style, and DrawGradient's two-block,
 * reversed and unknown styles. The pixel helper reads a Qt pixel and converts it to ColorWin, so
 * results compare directly with RGBWin values.
 */
#include "widgets/McListBox/Degradado.h"
#include "platform/ColorQt.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

ColorWin pixel(const QImage& img, int x, int y) {
    return desdeQColor(QColor(img.pixel(x, y)));
}

} // namespace

TEST(Degradado, BlendColorWeightIsTheShareOfTheFirstColour) {
    // A weight of 255 gives the first colour whole, and 0 gives the second.
    EXPECT_EQ(BlendColor(0xFF8C1A, 0x000000, 255), 0xFF8C1Au);
    EXPECT_EQ(BlendColor(0xFF8C1A, 0xFFFFFF, 0), 0xFFFFFFu);
    // Halfway between red 0 and red 255 in each channel: 127.5 rounds to even, 128.
    EXPECT_EQ(BlendColor(0x000000, 0xFFFFFF, 127), RGBWin(128, 128, 128));
    // A colour that names no system colour counts as white.
    EXPECT_EQ(BlendColor(0x7F000000, 0x000000, 255), 0xFFFFFFu);
}

TEST(Degradado, TranslateColorSystemColoursBecomeRgb) {
    // A plain RGB value passes through unchanged.
    EXPECT_EQ(TranslateColor(0x123456), 0x123456);
    EXPECT_GE(TranslateColor(0x8000000F), 0);
    // A system colour gives its RGB, the low 24 bits of traducirColor's result.
    EXPECT_EQ(TranslateColor(0x8000000F), static_cast<qint64>(traducirColor(0x8000000F) & 0xFFFFFF));
    // A value with a different high byte is not a system colour and gives −1.
    EXPECT_EQ(TranslateColor(0x81000000), -1);
}

TEST(Degradado, ImagenDegradadoRampsRunFromOneColourToTheOther) {
    const ColorWin rojo = RGBWin(255, 0, 0);
    const ColorWin azul = RGBWin(0, 0, 255);
    // Style 1 ramps left to right, style 3 top to bottom, style 5 from top-left to bottom-right
    // and style 6 from bottom-left to top-right. Style 9 is not a known style and gives black.
    const QImage h = ImagenDegradado(11, 3, rojo, azul, 1);
    EXPECT_EQ(pixel(h, 0, 2), rojo);
    EXPECT_EQ(pixel(h, 10, 0), azul);
    EXPECT_EQ(pixel(h, 5, 1), RGBWin(128, 0, 127)); // 255 - 255*5/10 truncated; 255*5/10
    const QImage v = ImagenDegradado(3, 5, rojo, azul, 3);
    EXPECT_EQ(pixel(v, 2, 0), rojo);
    EXPECT_EQ(pixel(v, 0, 4), azul);
    const QImage d5 = ImagenDegradado(4, 4, rojo, azul, 5);
    EXPECT_EQ(pixel(d5, 0, 0), rojo);
    EXPECT_EQ(pixel(d5, 3, 3), azul);
    const QImage d6 = ImagenDegradado(4, 4, rojo, azul, 6);
    EXPECT_EQ(pixel(d6, 0, 3), rojo);
    EXPECT_EQ(pixel(d6, 3, 0), azul);
    // One pixel: half of each end, each halved with truncation.
    EXPECT_EQ(pixel(ImagenDegradado(1, 1, RGBWin(255, 0, 0), RGBWin(1, 0, 255), 1), 0, 0), RGBWin(127, 0, 127));
    // A zero width gives a null image.
    EXPECT_TRUE(ImagenDegradado(0, 5, rojo, azul, 1).isNull());
    const QImage negro = ImagenDegradado(3, 3, rojo, azul, 9);
    EXPECT_EQ(pixel(negro, 1, 1), 0u);
}

// Style 2 runs white to black over the first 50 columns and back to white over the next 50. With a
// width of 101, column 100 keeps its green fill.
TEST(Degradado, DrawGradientTwoBlockStyleLeavesTheLastColumnOfAnOddWidth) {
    QImage img(101, 4, QImage::Format_RGB32);
    img.fill(QColor(0, 255, 0));
    {
        QPainter p(&img);
        DrawGradient(p, 0, 0, 101, 4, RGBWin(255, 255, 255), RGBWin(0, 0, 0), 2, false);
    }
    EXPECT_EQ(pixel(img, 0, 0), RGBWin(255, 255, 255));
    EXPECT_EQ(pixel(img, 49, 0), 0u);
    EXPECT_EQ(pixel(img, 50, 0), 0u);
    EXPECT_EQ(pixel(img, 99, 0), RGBWin(255, 255, 255));
    EXPECT_EQ(pixel(img, 100, 0), RGBWin(0, 255, 0));
}

TEST(Degradado, DrawGradientReverseStartsAtTheSecondColourAndUnknownStylesPaintBlack) {
    QImage img(10, 2, QImage::Format_RGB32);
    {
        QPainter p(&img);
        // With the reverse flag set, style 1 starts at the second colour on the left.
        DrawGradient(p, 0, 0, 10, 2, RGBWin(255, 0, 0), RGBWin(0, 0, 255), 1, true);
    }
    EXPECT_EQ(pixel(img, 0, 0), RGBWin(0, 0, 255));
    EXPECT_EQ(pixel(img, 9, 0), RGBWin(255, 0, 0));
    img.fill(Qt::white);
    {
        QPainter p(&img);
        DrawGradient(p, 0, 0, 10, 2, RGBWin(255, 0, 0), RGBWin(0, 0, 255), 0, true);
    }
    // Style 0 leaves the white fill as it was.
    EXPECT_EQ(pixel(img, 5, 1), RGBWin(255, 255, 255));
    {
        QPainter p(&img);
        DrawGradient(p, 0, 0, 10, 2, RGBWin(255, 0, 0), RGBWin(0, 0, 255), 7, true);
    }
    // Style 7 is not a known style and paints black.
    EXPECT_EQ(pixel(img, 5, 1), 0u);
}
