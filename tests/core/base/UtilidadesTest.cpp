/*
 * Checks the project's text helpers under a Spanish number locale. It covers how CodificarValor
 * and LimpiarValor keep or drop characters and trailing decimal zeros, how DecodificarLineas turns
 * bars into line breaks, and how a file path splits into name, folder and extension. It also
 * checks how CRaton objects set the screen pointer and give it back. In each value test the locale
 * is set by a scoped object and released when that object goes out of scope. The pointer tests
 * start from the default pointer and leave it behind.
 */
#include "core/base/Utilidades.h"
#include "core/base/Numeros.h"
#include "platform/Puntero.h"
#include "support/CarpetaTemporal.h"
#include "widgets/common/CRaton.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// Holds the numbers locale at Spanish, with a comma as decimal separator, for as long as the
// object lives. Its destructor calls restaurarLocaleNumeros, so the locale is released even when a
// failed assertion ends the test early.
struct LocaleComa {
    LocaleComa() { setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~LocaleComa() { restaurarLocaleNumeros(); }
};
} // namespace

TEST(Utilidades, ProjectValuesCodingAndCleaning) {
    LocaleComa l;
    struct Caso {
        const char16_t* entrada;
        const char16_t* codificado;
    };
    const Caso casos[] = {
        {u"N\u00BA 12-A", u"N\u00BA|12-A"},
        {u"a\u00F1o", u"a\u00F1o"},
        {u"CAJA\\1", u"CAJA1"},
        {u"a|b", u"ab"},
        {u"UVU", u"UVU"},
        {u"1,5", u"1,5"},
        // Every letter the code page holds stays: the file keeps the text the user typed.
        {u"N\u00FAmero", u"N\u00FAmero"},
        {u"\u00FC", u"\u00FC"},
        {u"Caf\u00E9 Ni\u00F1o", u"Caf\u00E9|Ni\u00F1o"},
        {u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC\u00C7\u00C0\u00E0\u00E7\u00DF\u0153\u0160\u0178",
         u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC\u00C7\u00C0\u00E0\u00E7\u00DF\u0153\u0160\u0178"},
        // What is no letter, or no letter of the code page, still goes.
        {u"a\u20ACb\u00A7c\u00B0", u"abc"},
        {u"\u03A9x\u0107", u"x"},
        {u"a\tb", u"ab"},
    };
    // Coding with false treats the value as text, not a number. A space becomes a bar, and
    // backslashes, bars, tabs and characters that are not letters of the code page are dropped.
    // Digits, commas and hyphens pass unchanged. The entry is printed on failure so the failing
    // case can be told apart.
    for (const Caso& c : casos) {
        EXPECT_EQ(CodificarValor(QString::fromUtf16(c.entrada), false), QString::fromUtf16(c.codificado))
            << QString::fromUtf16(c.entrada).toStdString();
    }
    // LimpiarValor reverses only part of the coding: a bar becomes a space again, but a backslash
    // stays and a plain space is dropped, so cleaning is not the exact inverse of coding.
    EXPECT_EQ(LimpiarValor(QStringLiteral("N\u00BA|12-A"), false), QStringLiteral("N\u00BA 12-A"));
    EXPECT_EQ(LimpiarValor(QStringLiteral("CAJA\\1"), false), QStringLiteral("CAJA\\1"));
    EXPECT_EQ(LimpiarValor(QStringLiteral("a b"), false), QStringLiteral("ab")); // the load set has no space
    EXPECT_EQ(LimpiarValor(QStringLiteral("N\u00FAmero|\u00C9l"), false), QStringLiteral("N\u00FAmero \u00C9l"));
    // A letter the code page holds stays while the euro sign goes, the same split that coding
    // makes.
    EXPECT_EQ(LimpiarValor(QStringLiteral("\u00E0\u20AC"), false), QStringLiteral("\u00E0"));
}

TEST(Utilidades, ProjectValuesTrailingZeroRule) {
    LocaleComa l;
    // With true the value is a number. Zeros after the comma are trimmed, and the comma too when
    // nothing follows it, so 12,500 becomes 12,5 and 12,000 becomes 12. With false the same text
    // is left as typed.
    EXPECT_EQ(CodificarValor(QStringLiteral("12,500"), true), QStringLiteral("12,5"));
    EXPECT_EQ(CodificarValor(QStringLiteral("12,000"), true), QStringLiteral("12"));
    EXPECT_EQ(LimpiarValor(QStringLiteral("100"), true), QStringLiteral("100")); // no separator, no change
    EXPECT_EQ(CodificarValor(QStringLiteral("12,500"), false), QStringLiteral("12,500"));
}

TEST(Utilidades, DecodificarLineasBarsBecomeLineBreaksAndSpacesNoBreakSpaces) {
    // Each space becomes a no-break space (U+00A0) and each bar a CRLF pair.
    EXPECT_EQ(DecodificarLineas(QStringLiteral("a b|c")), QStringLiteral("a\u00A0b\r\nc"));
}

TEST(Utilidades, PathPartsNameFolderAndExtension) {
    CarpetaTemporal dir;
    const QString lote = dir.escribir(QStringLiteral("lote.final.txt"), "x");
    const QString sinPunto = dir.escribir(QStringLiteral("lote"), "x");
    // NombreDeArchivo looks at a file that exists. With false it returns the name up to the first
    // dot, so lote.final.txt gives lote, and it gives nothing when there is no dot. With true it
    // returns the whole name. A missing file or a folder gives an empty string.
    EXPECT_EQ(NombreDeArchivo(lote, false), QStringLiteral("lote"));
    EXPECT_EQ(NombreDeArchivo(lote, true), QStringLiteral("lote.final.txt"));
    EXPECT_EQ(NombreDeArchivo(sinPunto, false), QString());
    EXPECT_EQ(NombreDeArchivo(sinPunto, true), QStringLiteral("lote"));
    EXPECT_EQ(NombreDeArchivo(dir.ruta(QStringLiteral("falta.txt")), true), QString());
    EXPECT_EQ(NombreDeArchivo(dir.ruta(), true), QString()); // a folder is not a file
    // The folder comes back with a trailing slash, and empty when the file does not exist.
    EXPECT_EQ(CarpetaDeArchivo(lote), dir.ruta() + u'/');
    EXPECT_EQ(CarpetaDeArchivo(dir.ruta(QStringLiteral("falta.txt"))), QString());
    // ExtensionDeArchivo works on the text alone, with no file needed. It returns what follows the
    // dot even when that dot sits in a folder name, and the whole text when there is no dot.
    EXPECT_EQ(ExtensionDeArchivo(QStringLiteral("/datos.2024/lote")), QStringLiteral("2024/lote"));
    EXPECT_EQ(ExtensionDeArchivo(QStringLiteral("/datos/lote.vqz")), QStringLiteral("vqz"));
    EXPECT_EQ(ExtensionDeArchivo(QStringLiteral("lote")), QStringLiteral("lote"));
}

TEST(Utilidades, CRatonNestedPointersComeBackInReverseOrder) {
    // The pointer tests rely on each other leaving the default pointer behind.
    ASSERT_EQ(PunteroPantalla(), vbDefault);
    auto primero = std::make_unique<CRaton>();
    primero->setDefPuntero(vbHourglass);
    auto segundo = std::make_unique<CRaton>();
    segundo->setDefPuntero(vbHourglass);
    // Destroying the inner object first brings back the hourglass the outer one set. Only the
    // outer one's destruction restores the default, so each object returns the pointer it found.
    segundo.reset();
    EXPECT_EQ(PunteroPantalla(), vbHourglass);
    primero.reset();
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}

TEST(Utilidades, CRatonUnusedObjectChangesNothing) {
    setPunteroPantalla(vbIbeam);
    { CRaton r; }
    // A CRaton that never had setDefPuntero called leaves the pointer alone when destroyed; here
    // that is the I-beam set just before.
    EXPECT_EQ(PunteroPantalla(), vbIbeam);
    setPunteroPantalla(vbDefault);
}
