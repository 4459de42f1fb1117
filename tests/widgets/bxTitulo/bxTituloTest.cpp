#include "widgets/bxTitulo/bxTitulo.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/IniFile.h"
#include "widgets/bxTitulo/ModeloTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/common/PropertyBag.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using M = ModeloTitulo;

// What a band draws, as an image of its own size.
QImage imagen(bxTitulo& banda) {
    return banda.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two images of one size differ.
QRect diferencia(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r;
}

} // namespace

// Whatever its style and sizing, a band draws its caption whole inside its edges and over its own fill, in
// a colour that stands out from it: the caption is what the band is for.
TEST(bxTitulo, EveryStyleDrawsItsWholeCaptionOverItsFill) {
    const QString titulo = QStringLiteral("ASIGNAR VALORES");
    for (int estilo = 0; estilo <= 7; ++estilo) {
        for (const bool autoSize : {true, false}) {
            const std::string id = std::to_string(estilo) + (autoSize ? " auto" : " fixed");
            // The same band with and without its caption: what differs is the caption.
            bxTitulo con;
            bxTitulo sin;
            for (bxTitulo* b : {&con, &sin}) {
                b->setEstilos(estilo);
                b->setAutoSize(autoSize);
                b->setAlignementVertical(1);
                b->Font().setBold(true);
                if (!autoSize) {
                    b->resize(330, 21);
                }
            }
            con.setCaption(titulo);
            sin.setCaption(QStringLiteral(" "));
            ASSERT_EQ(con.size(), sin.size()) << id;
            const QImage dibujo = imagen(con);
            const QImage fondo = imagen(sin);
            const QRect texto = diferencia(dibujo, fondo);
            ASSERT_FALSE(texto.isEmpty()) << id << ": no caption drawn";
            EXPECT_TRUE(QRect(1, 1, con.width() - 2, con.height() - 2).contains(texto))
                << id << ": the caption " << texto.x() << "," << texto.y() << " " << texto.width() << "x"
                << texto.height() << " touches the edge of " << con.width() << "x" << con.height();
            // Whole: as wide as the font draws it, give or take the side bearings.
            const int ancho = QFontMetrics(con.fuenteEtiqueta()).horizontalAdvance(titulo);
            EXPECT_GE(texto.width(), ancho - 4) << id;
            // Over the fill, in a colour that stands out from it.
            const QRgb relleno = fondo.pixel(texto.center());
            int sobreRelleno = 0;
            int pintados = 0;
            int contraste = 0;
            for (int y = texto.top(); y <= texto.bottom(); ++y) {
                for (int x = texto.left(); x <= texto.right(); ++x) {
                    if (dibujo.pixel(x, y) != fondo.pixel(x, y)) {
                        ++pintados;
                        sobreRelleno += fondo.pixel(x, y) == relleno;
                        contraste = std::max(contraste, std::abs(qGray(dibujo.pixel(x, y)) - qGray(relleno)));
                    }
                }
            }
            EXPECT_GE(sobreRelleno * 10, pintados * 9) << id << ": the caption leaves the fill";
            EXPECT_GE(contraste, 100) << id << ": the caption hardly stands out from the fill";
        }
    }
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
