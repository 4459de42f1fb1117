#include "widgets/bxTitulo/bxTitulo.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/IniFile.h"
#include "core/base/Look.h"
#include "widgets/bxTitulo/ModeloTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/common/PropertyBag.h"

#include <gtest/gtest.h>

namespace {

using M = ModeloTitulo;

// A band as the container first lays it out: given a size, with the style set through Estilos.
M modelo(int estilo, bool autoSize, double ancho = 4815, double alto = 315) {
    M m;
    m.autoSize = autoSize;
    m.estilo = estilo;
    m.visibilidadEstilo();
    m.setTamano(ancho, alto);
    m.Layout();
    return m;
}

} // namespace

// Sizes and places per style, from the design positions (two layouts: the size change of the first
// reruns it nested, then one more from the container).
TEST(ModeloTitulo, SizesByStyle) {
    struct Caso {
        int estilo;
        bool autoSize;
        double ancho, alto;
        double izq, rect, der, anchoRect, etiqueta;
        bool vIzq, vRect, vDer;
    };
    const Caso casos[] = {
        {0, true, 3810, 315, 0, 157.5, 3495, 3495, 365, true, true, true},
        {1, true, 3495, 315, 0, 157.5, 3495, 3495, 365, true, true, false},
        {2, true, 3652.5, 315, 60, 0, 3337.5, 3495, 150, false, true, true},
        {3, true, 3495, 315, 60, 0, 4440, 3495, 150, false, true, false},
        {0, false, 6000, 315, 0, 157.5, 5685, 5685, 365, true, true, true},
        {1, false, 6000, 315, 0, 157.5, 5842.5, 5842.5, 365, true, true, false},
        {2, false, 6000, 315, 60, 0, 5685, 5842.5, 150, false, true, true},
        {3, false, 6000, 315, 60, 0, 4440, 6000, 150, false, true, false},
        {4, true, 2 + 3495 + 315, 315, 60, 315, 4440, 3495, 465, false, true, false},
        {6, false, 6000, 315, 60, 0, 4440, 5685, 150, false, true, false},
    };
    for (const Caso& c : casos) {
        M m = modelo(c.estilo, c.autoSize, c.autoSize ? 4815 : 6000);
        m.Layout();
        const auto& f = m.figuras;
        const std::string id = std::to_string(c.estilo) + (c.autoSize ? " auto" : " fijo");
        EXPECT_DOUBLE_EQ(m.ancho(), c.ancho) << id;
        EXPECT_DOUBLE_EQ(m.alto(), c.alto) << id;
        EXPECT_DOUBLE_EQ(f[M::kCirculoIzquierdo].caja.left(), c.izq) << id;
        EXPECT_DOUBLE_EQ(f[M::kRectangulo].caja.left(), c.rect) << id;
        EXPECT_DOUBLE_EQ(f[M::kCirculoDerecho].caja.left(), c.der) << id;
        EXPECT_DOUBLE_EQ(f[M::kRectangulo].caja.width(), c.anchoRect) << id;
        EXPECT_DOUBLE_EQ(m.etiqueta.caja.left(), c.etiqueta) << id;
        EXPECT_DOUBLE_EQ(m.etiqueta.caja.width(), c.anchoRect - c.etiqueta) << id;
        EXPECT_EQ(f[M::kCirculoIzquierdo].visible, c.vIzq) << id;
        EXPECT_EQ(f[M::kRectangulo].visible, c.vRect) << id;
        EXPECT_EQ(f[M::kCirculoDerecho].visible, c.vDer) << id;
        EXPECT_EQ(f[M::kCirculoIzquierdo].caja.size(), QSizeF(315, 315)) << id;
    }
}

TEST(ModeloTitulo, WidthTakenBeforeMovingTheShapes) {
    M m;
    m.estilo = 2;
    m.Layout();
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
        ASSERT_EQ(m.banda.size(), 30u) << c.estilo;
        EXPECT_TRUE(m.linea0.visible);
        EXPECT_DOUBLE_EQ(m.linea0.x1, c.x0) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().x1, c.x30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().x2, c.x30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().y1, c.y1_30) << c.estilo;
        EXPECT_DOUBLE_EQ(m.banda.back().y2, c.y2_30) << c.estilo;
        EXPECT_EQ(m.banda.front().color, 0x00332211u);
        EXPECT_EQ(m.linea0.color, m.figuras[M::kCirculoIzquierdo].relleno);
        EXPECT_DOUBLE_EQ(m.ancho(), 2 + 3495 + 315) << c.estilo;
        // The next layout of another style removes the band.
        m.estilo = 3;
        m.Layout();
        EXPECT_TRUE(m.banda.empty());
        EXPECT_FALSE(m.linea0.visible);
    }
    setColoresLook(0, 0, 0);
}

TEST(ModeloTitulo, LowBandCrossesItsEnds) {
    M m;
    m.autoSize = false;
    m.estilo = 6;
    m.setTamano(5000, 200);
    ASSERT_EQ(m.banda.size(), 30u);
    EXPECT_DOUBLE_EQ(m.banda.back().y1, 0);
    EXPECT_DOUBLE_EQ(m.banda.back().y2, -100);
}

TEST(ModeloTitulo, StyleOutOfRange) {
    for (int estilo : {8, -1}) {
        M m;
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
    EXPECT_FALSE(m.etiqueta.autoAjuste);
    m.autoSize = true;
    m.estilo = 2;
    m.Layout();
    m.setTamanoNatural(QSizeF(1200, 240));
    EXPECT_DOUBLE_EQ(m.etiqueta.caja.height(), 210);
}

TEST(bxTitulo, NewAndProperties) {
    bxTitulo bx;
    EXPECT_EQ(bx.Caption(), QString());
    EXPECT_EQ(bx.textoEtiqueta(), QStringLiteral("TITULOS"));
    EXPECT_EQ(bx.Estilos(), 0);
    EXPECT_TRUE(bx.AutoSize());
    bx.setProperty("Caption", QStringLiteral("Cabezales"));
    EXPECT_EQ(bx.Caption(), QStringLiteral("Cabezales"));
    EXPECT_EQ(bx.textoEtiqueta(), QStringLiteral("Cabezales"));
    setCaptionControl(&bx, QStringLiteral("Campos"));
    EXPECT_EQ(bx.Caption(), QStringLiteral("Campos"));

    bx.setEstilos(2);
    EXPECT_DOUBLE_EQ(bx.Width(), bx.modelo().ancho());
    EXPECT_DOUBLE_EQ(bx.Height(), 315);
    EXPECT_TRUE(bx.propiedadesCambiadas().contains(QStringLiteral("Estilos")));

    bx.setFillColor(0x00112233u);
    EXPECT_EQ(bx.FillColor(), 0x00112233u);
    for (const auto& f : bx.modelo().figuras) {
        EXPECT_EQ(f.relleno, 0x00112233u);
    }
    bx.setBorderColor(0x00445566u);
    EXPECT_EQ(bx.modelo().linea0.color, 0x00445566u);

    EXPECT_THROW(bx.setAlignment(70000), ErrorEjecucion);
    EXPECT_THROW(bx.setAlignment(3), ErrorEjecucion);
    EXPECT_THROW(bx.setBackStyle(-40000), ErrorEjecucion);
    EXPECT_EQ(bx.Alignment(), 0);
    bx.setAlignment(2);
    EXPECT_EQ(bx.Alignment(), 2);
}

TEST(bxTitulo, LiveFontWithoutRelayoutOrNotice) {
    bxTitulo bx;
    bx.setEstilos(3);
    bx.olvidarCambios();
    const QRectF antes = bx.modelo().etiqueta.caja;
    bx.Font().setBold(false);
    EXPECT_FALSE(bx.fuenteEtiqueta().bold());
    bx.Font().setBold(true);
    EXPECT_TRUE(bx.Font().Bold());
    bx.Font().setSize(20);
    EXPECT_TRUE(bx.propiedadesCambiadas().isEmpty());
    // The label sizes itself to the new font in place; nothing else moves.
    EXPECT_EQ(bx.modelo().etiqueta.caja.size(), bx.modelo().etiqueta.natural);
    EXPECT_EQ(bx.modelo().etiqueta.caja.topLeft(), antes.topLeft());
    EXPECT_DOUBLE_EQ(bx.Height(), 315); // AutoSize keeps the circle's height whatever the font
}

TEST(bxTitulo, SavedDesign) {
    bxTitulo bx;
    bx.setCaption(QStringLiteral("nada"));
    PropertyBag bolsa;
    bx.WriteProperties(bolsa);
    // A new band differs from the saved defaults only in its style and font.
    EXPECT_FALSE(bolsa.contiene(QStringLiteral("Caption")));
    EXPECT_EQ(bolsa.texto(QStringLiteral("Estilos")), QStringLiteral("0"));

    IniFile ini;
    ini.cargarTexto(QStringLiteral("[bxFrame2]\r\nfillcolor=&H00FF8000&\r\nEstilos=2\r\nAutoSize=0\r\n"
                                   "AlignementVertical=1\r\n"));
    PropertyBag leida;
    leida.cargar(ini, QStringLiteral("bxFrame2"));
    bxTitulo otro;
    otro.ReadProperties(leida);
    EXPECT_EQ(otro.Caption(), QStringLiteral("nada"));
    EXPECT_EQ(otro.FillColor(), 0x00FF8000u);
    EXPECT_EQ(otro.BorderColor(), 0x00C00000u);
    EXPECT_EQ(otro.Estilos(), 2);
    EXPECT_FALSE(otro.AutoSize());
    EXPECT_EQ(otro.AlignementVertical(), 1);
    // A saved style leaves the shapes as they were until Estilos is set.
    EXPECT_TRUE(otro.modelo().figuras[M::kCirculoIzquierdo].visible);

    PropertyBag otra;
    otro.WriteProperties(otra);
    EXPECT_EQ(otra.claves(), QStringList({QStringLiteral("FillColor"), QStringLiteral("Estilos"),
                                          QStringLiteral("AutoSize"), QStringLiteral("AlignementVertical")}));
}
