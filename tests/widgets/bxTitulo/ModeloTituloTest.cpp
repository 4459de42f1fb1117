/*
 * Checks ModeloTitulo's layout arithmetic in twips: the width it reports across repeated Layout
 * calls, the band of thirty lines for styles 4 to 7 and how its far end crosses in a low box, the
 * fallback for styles 8 and -1, the caption's vertical placement, and when the label stops sizing
 * itself to its natural size.
 */
#include "widgets/bxTitulo/ModeloTitulo.h"
#include "core/base/Look.h"

#include <gtest/gtest.h>

namespace {
using M = ModeloTitulo;
} // namespace

TEST(ModeloTitulo, WidthTakenBeforeMovingTheShapes) {
    M m;
    m.estilo = 2;
    m.Layout();
    // Each Layout measures before it moves the shapes, so the first call reports a larger width
    // than the second: 4192.5 then 3652.5 for style 2, 3877.5 then 3495 for style 1.
    EXPECT_DOUBLE_EQ(m.ancho(), 4192.5);
    m.Layout();
    EXPECT_DOUBLE_EQ(m.ancho(), 3652.5);

    M uno;
    uno.estilo = 1;
    uno.Layout();
    EXPECT_DOUBLE_EQ(uno.ancho(), 3877.5);
    uno.Layout();
    EXPECT_DOUBLE_EQ(uno.ancho(), 3495);
    // The rectangle starts at 157.5 and runs past the right edge.
    EXPECT_DOUBLE_EQ(uno.figuras[M::kRectangulo].caja.right(), 3495 + 157.5);
}

TEST(ModeloTitulo, LinesBand) {
    setColoresLook(0x00FFEEDDu, 0x00AA9988u, 0x00332211u);
    struct Caso {
        int estilo;
        double x0, x30;
        double y1_30, y2_30;
    };
    // Inner height 315: the band is 300 wide and cut 300 at its moving end.
    const Caso casos[] = {
        {4, 313, 13, 0, 15}, {5, 313, 13, 300, 315}, {6, 3495, 3795, 0, 15}, {7, 3495, 3795, 300, 315}};
    for (const Caso& c : casos) {
        M m;
        m.estilo = c.estilo;
        m.visibilidadEstilo();
        m.Layout();
        // The front line takes the third colour given to setColoresLook, and linea0 takes the left
        // circle's fill.
        ASSERT_EQ(m.banda.size(), 30u) << c.estilo;
        EXPECT_TRUE(m.linea0.visible);
        EXPECT_DOUBLE_EQ(m.linea0.x1, c.x0) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().x1, c.x30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().x2, c.x30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().y1, c.y1_30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().y2, c.y2_30) << c.estilo;
        EXPECT_EQ(m.banda.front().color, 0x00332211u);
        EXPECT_EQ(m.linea0.color, m.figuras[M::kCirculoIzquierdo].relleno);
        // In every band style the width is 3495 plus the inner height 315 plus 2.
        EXPECT_DOUBLE_EQ(m.ancho(), 2 + 3495 + 315) << c.estilo;
        // The next layout of another style removes the band.
        m.estilo = 3;
        m.Layout();
        EXPECT_TRUE(m.banda.empty());
        EXPECT_FALSE(m.linea0.visible);
    }
    // Puts the look colours back so later tests do not see the ones set here.
    setColoresLook(0, 0, 0);
}

TEST(ModeloTitulo, LowBandCrossesItsEnds) {
    M m;
    m.autoSize = false;
    m.estilo = 6;
    m.setTamano(5000, 200);
    // At a height of 200 the band's far end runs from 0 to -100, crossing above the top.
    ASSERT_EQ(m.banda.size(), 30u);
    EXPECT_DOUBLE_EQ(m.banda.back().y1, 0);
    EXPECT_DOUBLE_EQ(m.banda.back().y2, -100);
}

TEST(ModeloTitulo, StyleOutOfRange) {
    for (int estilo : {8, -1}) {
        M m;
        // The left circle is hidden first to show that an unknown style hides the rectangle
        // without showing that circle again, while the right circle stays visible and the height
        // stays 315 although 600 was asked.
        m.figuras[M::kCirculoIzquierdo].visible = false;
        m.estilo = estilo;
        m.visibilidadEstilo();
        m.setTamano(5000, 600);
        EXPECT_FALSE(m.figuras[M::kRectangulo].visible);
        EXPECT_FALSE(m.figuras[M::kCirculoIzquierdo].visible);
        EXPECT_TRUE(m.figuras[M::kCirculoDerecho].visible);
        EXPECT_DOUBLE_EQ(m.ancho(), 5000);
        EXPECT_DOUBLE_EQ(m.alto(), 315);
        EXPECT_DOUBLE_EQ(m.figuras[M::kRectangulo].caja.left(), 540);
        EXPECT_DOUBLE_EQ(m.etiqueta.caja.width(), 3495 - 1260);
    }
}

TEST(ModeloTitulo, VerticalAlignment) {
    struct Caso {
        int valor;
        bool autoSize;
        double arriba;
    };
    // With AutoSize on the nested run after the height change places the caption for 315.
    const Caso casos[] = {{0, true, 0},    {1, true, 52.5}, {2, true, 105},
                          {-1, true, 105}, {1, false, 195}, {7, false, 390}};
    for (const Caso& c : casos) {
        M m;
        m.estilo = 3;
        m.autoSize = c.autoSize;
        m.alineacionVertical = c.valor;
        m.setTamano(4000, 600);
        EXPECT_DOUBLE_EQ(m.etiqueta.caja.top(), c.arriba) << c.valor;
    }
}

TEST(ModeloTitulo, WithoutAutoSizeStyle0TheLabelStopsFitting) {
    M m;
    m.setTamanoNatural(QSizeF(900, 210));
    EXPECT_DOUBLE_EQ(m.etiqueta.caja.width(), 900);
    m.autoSize = false;
    m.setTamano(6000, 315);
    // A fixed-size setTamano in style 0 turns autoAjuste off, so the later natural size of 1200 by
    // 240 leaves the height at 210.
    EXPECT_FALSE(m.etiqueta.autoAjuste);
    m.autoSize = true;
    m.estilo = 2;
    m.Layout();
    m.setTamanoNatural(QSizeF(1200, 240));
    EXPECT_DOUBLE_EQ(m.etiqueta.caja.height(), 210);
}
