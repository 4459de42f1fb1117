#include "widgets/common/NombresAccesibles.h"

#include <gtest/gtest.h>

namespace {

struct CasoTexto {
    const char16_t* caption;
    const char16_t* palabras;
};

} // namespace

// Captions as a screen reader gets them: mnemonic marks gone, letters drawn apart joined, runs of blanks
// (ASCII ones, as line breaks are) made one space, the edges trimmed and a trailing colon dropped.
TEST(NombresAccesiblesTest, TextoPlanoLeeLasPalabrasDelRotulo) {
    const CasoTexto casos[] = {
        {u"", u""},
        {u"   ", u""},
        {u"&Archivo", u"Archivo"},
        {u"Guardar &como...", u"Guardar como..."},
        {u"a&&b", u"a&b"},
        {u"fin&", u"fin&"},
        {u"     M A N U A L    ", u"MANUAL"},
        {u"Nombre:", u"Nombre"},
        {u"Cabezas :  ", u"Cabezas"},
        {u"::", u""},
        {u"Pos. X:", u"Pos. X"},
        {u"Hoja  de   datos", u"Hoja de datos"},
        {u"a b", u"a b"},
        {u"a b c", u"abc"},
        {u"ab c d", u"ab c d"},
        {u"M A N U A L  de  U S O", u"MANUAL de USO"},
        {u"a  b c d  e", u"a bcd e"},
        {u"x\ty\tz", u"xyz"},
        {u"A\r\nB\r\nC", u"A B C"},
        // Blanks beyond ASCII part nothing inside a caption; at its edges they are trimmed.
        {u"x\u00A0y\u00A0z", u"x\u00A0y\u00A0z"},
        {u"uno\u2028dos", u"uno\u2028dos"},
        {u"p\u3000q\u3000r", u"p\u3000q\u3000r"},
        {u"\u0085abc\u0085", u"abc"},
        {u"a\u0085b\u0085c", u"a\u0085b\u0085c"},
        // A letter beyond the basic plane is no single letter to join.
        {u"\U0001D400 \U0001D401 \U0001D402", u"\U0001D400 \U0001D401 \U0001D402"},
    };
    for (const CasoTexto& caso : casos) {
        const QString caption = QString::fromUtf16(caso.caption);
        EXPECT_EQ(TextoPlano(caption), QString::fromUtf16(caso.palabras)) << caption.toStdString();
    }
}
