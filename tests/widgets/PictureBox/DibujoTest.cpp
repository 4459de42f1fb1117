/*
 * Checks the PictureBox drawing routines pixel by pixel on a plain panel: gradient steps and their
 * rounding, overflow-checked sums, lines and outlines, vertical and horizontal ramps, diagonal and
 * background gradients, rounded rectangles, captioned frames and the look colours. Panel sizes the
 * box and sets its back colour before anything is drawn, and en reads a pixel back as a ColorWin
 * so results compare with RGBWin values.
 */
#include "widgets/PictureBox/Dibujo.h"
#include "platform/ColorQt.h"
#include "widgets/PictureBox/Degradado.h"
#include "widgets/PictureBox/PictureBox.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

constexpr ColorWin kBlanco = 0xFFFFFF;
constexpr ColorWin kRojo = RGBWin(255, 0, 0);

ColorWin en(const PictureBox& p, int x, int y) {
    return desdeQColor(p.pixel(x, y));
}

struct Panel {
    PictureBox caja;
    Panel(int w, int h, ColorWin fondo = kBlanco) {
        caja.resize(w, h);
        caja.setBackColor(fondo);
    }
};

} // namespace

TEST(Dibujo, DegradadoChannelsRoundHalvesToEven) {
    struct Caso {
        ColorWin inicio, fin;
        int n, i;
        ColorWin esperado;
    };
    // Each channel is the start plus (end - start) * i / n, rounded half to even: in the last case
    // 255 - 255/4 = 191.25 gives 191, 255/4 = 63.75 gives 64 and 100 - 25 = 75.
    const Caso casos[] = {
        {RGBWin(0, 0, 0), RGBWin(1, 3, 5), 2, 1, RGBWin(0, 2, 2)}, // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
        {RGBWin(0, 0, 0), RGBWin(7, 7, 7), 2, 1, RGBWin(4, 4, 4)}, // 3.5 -> 4
        {RGBWin(10, 20, 30), RGBWin(10, 20, 30), 9, 5, RGBWin(10, 20, 30)},
        {RGBWin(255, 0, 100), RGBWin(0, 255, 0), 4, 1, RGBWin(191, 64, 75)},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ColorDelPaso(CanalesDe(c.inicio), CanalesDe(c.fin), c.n, c.i), c.esperado)
            << std::hex << c.inicio << " " << c.fin;
    }
}

TEST(Dibujo, DegradadoSumOutside32BitsIsOverflow) {
    // 2147483640 + 7 is the largest 32-bit value; one more raises ErrorEjecucion number 6.
    EXPECT_EQ(SumaLng(2147483640, 7), 2147483647);
    try {
        SumaLng(2147483640, 8);
        FAIL();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 6);
    }
}

TEST(Dibujo, LineLeavesOutItsEndPoint) {
    Panel p(10, 10);
    // From (1,2) to (5,2) pixels 1 to 4 are drawn and the end point 5 stays white.
    DibujarLineas(p.caja, 1, 2, 5, 2, kRojo);
    EXPECT_EQ(en(p.caja, 1, 2), kRojo);
    EXPECT_EQ(en(p.caja, 4, 2), kRojo);
    EXPECT_EQ(en(p.caja, 5, 2), kBlanco);
    DibujarLineas(p.caja, 7, 8, 7, 3, kRojo); // upwards: from 8 down to 4
    EXPECT_EQ(en(p.caja, 7, 8), kRojo);
    EXPECT_EQ(en(p.caja, 7, 4), kRojo);
    EXPECT_EQ(en(p.caja, 7, 3), kBlanco);
}

TEST(Dibujo, RectangleOutlineIsClosed) {
    Panel p(12, 12);
    // The outline covers x 2 to 7 and y 3 to 7, so both the right edge at 2 + 5 and the bottom at
    // 3 + 4 are drawn, unlike a line's end point.
    DibujarRectangulo(p.caja, 2, 3, 5, 4, kRojo);
    for (int x = 2; x <= 7; ++x) {
        EXPECT_EQ(en(p.caja, x, 3), kRojo) << x;
        EXPECT_EQ(en(p.caja, x, 7), kRojo) << x;
    }
    for (int y = 3; y <= 7; ++y) {
        EXPECT_EQ(en(p.caja, 2, y), kRojo) << y;
        EXPECT_EQ(en(p.caja, 7, y), kRojo) << y;
    }
    EXPECT_EQ(en(p.caja, 4, 5), kBlanco);
    // A left edge at 2147483647 plus a width of 1 leaves 32 bits and raises ErrorEjecucion.
    EXPECT_THROW(DibujarRectangulo(p.caja, 2147483647, 0, 1, 1, kRojo), ErrorEjecucion);
}

TEST(Dibujo, VerticalRampSkipsBothEndColours) {
    Panel p(20, 20);
    const ColorWin inicio = RGBWin(0, 0, 0);
    const ColorWin fin = RGBWin(100, 200, 40);
    // With four steps from black to (100,200,40), rows 4, 5 and 6 get 1/4, 2/4 and 3/4 of the way,
    // and each row runs from x 2 to x 9.
    DegradadoLineal(p.caja, inicio, fin, 2, 3, 10, 4, true);
    EXPECT_EQ(en(p.caja, 2, 3), kBlanco); // step 0 is not drawn
    EXPECT_EQ(en(p.caja, 2, 4), RGBWin(25, 50, 10));
    EXPECT_EQ(en(p.caja, 9, 5), RGBWin(50, 100, 20));
    EXPECT_EQ(en(p.caja, 2, 6), RGBWin(75, 150, 30));
    EXPECT_EQ(en(p.caja, 2, 7), kBlanco);  // step n is not drawn
    EXPECT_EQ(en(p.caja, 10, 4), kBlanco); // x2 is the line's left-out end point
    EXPECT_EQ(en(p.caja, 1, 4), kBlanco);
}

TEST(Dibujo, HorizontalRampDrawsColumns) {
    Panel p(20, 20);
    // The colour rises by 30 per column: columns 5 and 6 get 30 and 60, columns 4 and 7 stay
    // white, and each column runs from y 1 to y 5.
    DegradadoLineal(p.caja, RGBWin(0, 0, 0), RGBWin(90, 0, 0), 4, 1, 3, 6, false);
    EXPECT_EQ(en(p.caja, 4, 2), kBlanco);
    EXPECT_EQ(en(p.caja, 5, 1), RGBWin(30, 0, 0));
    EXPECT_EQ(en(p.caja, 5, 5), RGBWin(30, 0, 0));
    EXPECT_EQ(en(p.caja, 5, 6), kBlanco);
    EXPECT_EQ(en(p.caja, 6, 3), RGBWin(60, 0, 0));
    EXPECT_EQ(en(p.caja, 7, 3), kBlanco);
}

TEST(Dibujo, RampWithFewStepsDrawsOnlyInnerLines) {
    for (int pasos : {0, 1, -3}) {
        Panel p(10, 10);
        // With 0, 1 or a negative count of steps there is no inner line, so nothing is drawn.
        DegradadoLineal(p.caja, 0, RGBWin(200, 200, 200), 0, 0, 10, pasos, true);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(en(p.caja, 3, y), kBlanco) << pasos << " " << y;
        }
    }
    Panel p(10, 10);
    DegradadoLineal(p.caja, 0, RGBWin(200, 100, 51), 0, 0, 10, 2, true);
    EXPECT_EQ(en(p.caja, 3, 1), RGBWin(100, 50, 26)); // 25.5 rounds to the even 26
    EXPECT_EQ(en(p.caja, 3, 2), kBlanco);
}

TEST(Dibujo, UnknownStyleDrawsOnlyTheBorder) {
    for (int estilo : {4, -1}) {
        Panel p(20, 20);
        // Styles 4 and -1 draw no fill; only the border is drawn, reaching from (2,2) to (12,12),
        // and the inside stays white.
        PintarDegradado(p.caja, 0, 0, RECT{2, 2, 10, 10}, estilo, true, kRojo, 2.0);
        EXPECT_EQ(en(p.caja, 2, 2), kRojo);
        EXPECT_EQ(en(p.caja, 12, 12), kRojo);
        EXPECT_EQ(en(p.caja, 6, 6), kBlanco) << estilo;
    }
}

TEST(Dibujo, DiagonalFactorUpToOneActsAsOnePointZeroOne) {
    auto pintar = [](double factor) {
        Panel p(40, 40);
        DegradadoDiagonal(p.caja, RGBWin(0, 0, 0), RGBWin(200, 100, 50), RECT{0, 0, 30, 30}, true, factor);
        return p.caja.imagen();
    };
    // Every factor up to 1 paints the same image as 1.01, while 2.0 changes it.
    const QImage referencia = pintar(1.01);
    EXPECT_EQ(pintar(1.0), referencia);
    EXPECT_EQ(pintar(0.5), referencia);
    EXPECT_NE(pintar(2.0), referencia);
}

TEST(Dibujo, BackgroundIsGradientFromTopColourToBottomColour) {
    Panel p(50, 30);
    p.caja.setScaleMode(PictureBox::Escala::Twips); // the background measures in pixels anyway
    const ColorWin a = RGBWin(0, 0, 0);
    const ColorWin b = RGBWin(26, 52, 78);
    // Row 0 and column 46 stay white; rows 1 to 25 take k/26 of the way from a to b, so (26,52,78)
    // gives (1,2,3) on row 1 and (25,50,75) on row 25.
    PintarFondo(0, 0, p.caja, a, b, kBlanco);
    EXPECT_EQ(en(p.caja, 0, 0), kBlanco);
    EXPECT_EQ(en(p.caja, 0, 1), RGBWin(1, 2, 3)); // steps of 1/26
    EXPECT_EQ(en(p.caja, 45, 25), RGBWin(25, 50, 75));
    EXPECT_EQ(en(p.caja, 46, 1), kBlanco);
    EXPECT_EQ(en(p.caja, 10, 26), kBlanco);
}

TEST(Dibujo, RoundRectLeavesOutRightAndBottomEdge) {
    Panel p(20, 20);
    // Without rounding the corner pixel (2,3) is drawn, while column 10 and row 12 are left out
    // and the inside is filled blue; FillHueco reads false afterwards.
    DibujarRoundRect(p.caja, false, 30, RGBWin(0, 0, 255), kRojo, RECT{2, 3, 10, 12}, false);
    EXPECT_EQ(en(p.caja, 2, 3), kRojo); // no rounding: the corner is drawn
    EXPECT_EQ(en(p.caja, 9, 11), kRojo);
    EXPECT_EQ(en(p.caja, 10, 5), kBlanco);
    EXPECT_EQ(en(p.caja, 5, 12), kBlanco);
    EXPECT_EQ(en(p.caja, 5, 6), RGBWin(0, 0, 255)); // filled
    EXPECT_FALSE(p.caja.FillHueco());

    Panel hueco(20, 20);
    // Here the inside stays white, the top edge is red, and the corner (2,3) is left white by the
    // 15-unit rounding.
    DibujarRectanguloRedondeado(2, 3, hueco.caja, 6, RGBWin(0, 0, 255), kRojo, true, 15, 15);
    EXPECT_EQ(en(hueco.caja, 8, 8), kBlanco);
    EXPECT_EQ(en(hueco.caja, 8, 3), kRojo);
    EXPECT_EQ(en(hueco.caja, 2, 3), kBlanco); // rounded corner
}

TEST(Dibujo, FrameLeavesAGapForItsCaption) {
    Panel p(200, 80);
    QFont f(QStringLiteral("Tahoma"), 9);
    f.setBold(true);
    p.caja.setFont(f);
    const QString caption = QStringLiteral("   ");
    const QFontMetricsF fm(f);
    // tw is the caption's pixel width and m the row of the frame's top line, half the font height
    // plus one rounded by CLng; the line breaks from x 17 to tw + 20, the caption plus four
    // pixels.
    const int tw = CLng(fm.horizontalAdvance(caption));
    const int m = CLng(fm.height() / 2.0 + 1);
    DibujarMarco(p.caja, caption, kRojo);
    EXPECT_EQ(en(p.caja, 16, m), kRojo);
    for (int x = 17; x <= tw + 20; ++x) {
        EXPECT_EQ(en(p.caja, x, m), kBlanco) << x;
    }
    EXPECT_EQ(en(p.caja, tw + 21, m), kRojo);
    EXPECT_EQ(en(p.caja, 1, 40), kRojo);
    EXPECT_EQ(en(p.caja, 198, 40), kRojo);
    // In a 200-pixel box the right edge falls on x 198 and column 199 stays white.
    EXPECT_EQ(en(p.caja, 199, 40), kBlanco);
    // It measures in pixels afterwards and survives a change of the back colour.
    EXPECT_EQ(p.caja.ScaleMode(), PictureBox::Escala::Pixeles);
    EXPECT_DOUBLE_EQ(p.caja.ScaleWidth(), 200.0);
    p.caja.setBackColor(RGBWin(0, 255, 0));
    EXPECT_EQ(en(p.caja, 1, 40), kRojo);
}

TEST(Dibujo, EmptyCaptionErasesFourPixels) {
    Panel p(100, 60);
    DibujarMarco(p.caja, QString(), kRojo);
    const int m = CLng(QFontMetricsF(p.caja.font()).height() / 2.0 + 1);
    // With no caption tw is 0, so the gap is just the four pixels 17 to 20.
    EXPECT_EQ(en(p.caja, 16, m), kRojo);
    EXPECT_EQ(en(p.caja, 17, m), kBlanco);
    EXPECT_EQ(en(p.caja, 20, m), kBlanco);
    EXPECT_EQ(en(p.caja, 21, m), kRojo);
}

TEST(Dibujo, LookColours) {
    setColoresLook(0, 0, 0);
    // With the three look colours set to zero, EstablecerColoresLook yields the fixed light,
    // medium and dark values checked below.
    EstablecerColoresLook();
    EXPECT_EQ(ColorClaro(), 0x00FFE0C4u);
    EXPECT_EQ(ColorMedio(), 0x00EEB684u);
    EXPECT_EQ(ColorOscuro(), 0x00714112u);
}
