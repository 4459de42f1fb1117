#include "widgets/common/AnchosTexto.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Names as users write them: plain, kerned pairs, two- and three-letter ligatures, accents, a tab,
// other scripts, combining marks, blanks and the empty text.
const char16_t* const kTextos[] = {
    u"Campo1",
    u"Campo9999",
    u"AVATAR",
    u"Toyota WAVE",
    u"LT Ty Yo Va ff fi fl ffi ffl office",
    u"N\u00FAmero",
    u"\u00C1rea \u00D1and\u00FA",
    u"a\tb",
    u"\u03A9mega",
    u"\u0410\u0411\u0412",
    u"e\u0301",
    u"  dos  ",
    u"",
    u"soft\u00ADhyphen",
    u"1.234,56 \u00BD \u00BF?",
    u"Registros",
    u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    u"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
};

} // namespace

// The worked-out width is the shaped width, whatever the font, size, weight or text.
TEST(AnchosTexto, MatchesTheShapedWidthInEachFont) {
    QWidget dispositivo;
    const char* const familias[] = {"DejaVu Sans", "DejaVu Serif", "Nimbus Sans", "Tahoma", "URW Bookman"};
    for (const char* familia : familias) {
        for (const int puntos : {8, 9, 11, 14}) {
            for (const bool negrita : {false, true}) {
                QFont fuente(QString::fromLatin1(familia), puntos);
                fuente.setBold(negrita);
                dispositivo.setFont(fuente);
                const QFontMetrics metricas = dispositivo.fontMetrics();
                AnchosTexto anchos(metricas, dispositivo.font(), dispositivo.logicalDpiX());
                // Twice: the second pass reads the kept measures.
                for (int pasada = 0; pasada < 2; ++pasada) {
                    for (const char16_t* t : kTextos) {
                        const QString texto = QString::fromUtf16(t);
                        EXPECT_EQ(anchos.ancho(texto), metricas.horizontalAdvance(texto))
                            << familia << " " << puntos << (negrita ? " bold" : "") << ": " << texto.toStdString();
                    }
                }
            }
        }
    }
}
