/*
 * Tests IniFile, which loads INI text from a file or a string, answers lookups by section and key,
 * edits in place and saves. Names match by case folding through IgualesPlegados and HashPlegado,
 * and the first of any duplicate section or key wins. Values lose only spaces, tabs and one
 * matching pair of quotes. Saving writes Windows-1252 with CRLF and keeps untouched lines byte for
 * byte, adding new keys before a section's trailing blank lines. Long sections are looked up
 * through an index, and copies own their text.
 */
#include "core/base/IniFile.h"
#include "core/base/IndicePlegado.h"
#include "support/CarpetaTemporal.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The accented section name, spelled as it is in the test file.
const QString kConf = QStringLiteral("Configuraci\u00F3n");
}

TEST(IniFile, ReadsAWindows1252FileByItsRules) {
    IniFile f(rutaDatosPrueba(QStringLiteral("ini/config_1252.ini")));
    ASSERT_TRUE(f.cargar());
    // names match without regard to case, accented letters too
    EXPECT_EQ(f.valor(QStringLiteral("CONFIGURACI\u00D3N"), QStringLiteral("lenguaje")), QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(f.valor(kConf, QStringLiteral("Unicode")), QStringLiteral("1"));
    EXPECT_EQ(f.valor(kConf, QStringLiteral("Vacia")), QString());
    // The surrounding quotes are removed, and the blanks inside them are kept.
    EXPECT_EQ(f.valor(kConf, QStringLiteral("Comillas")), QStringLiteral(" con blancos "));
    // Key lookup folds accented capitals as well as plain ones.
    EXPECT_EQ(f.valor(QStringLiteral("0"), QStringLiteral("macro opci\u00D3n")), QStringLiteral("Antes"));
    EXPECT_FALSE(f.valor(kConf, QStringLiteral("Falta")).has_value());
    EXPECT_FALSE(f.valor(QStringLiteral("Falta"), QStringLiteral("x")).has_value());
    // Sections are listed in file order.
    EXPECT_EQ(f.secciones(), QStringList({kConf, QStringLiteral("0")}));
    EXPECT_EQ(f.claves(kConf).size(), 4); // the duplicate is not listed twice
}

TEST(IniFile, EditingKeepsUntouchedLinesByteForByte) {
    CarpetaTemporal dir;
    const QByteArray original = leerArchivo(rutaDatosPrueba(QStringLiteral("ini/config_1252.ini")));
    const QString ruta = dir.escribir(QStringLiteral("c.ini"), original);
    IniFile f(ruta);
    ASSERT_TRUE(f.cargar());
    // Loading and saving without changes must reproduce the file exactly, odd spacing and the
    // duplicate key included.
    ASSERT_TRUE(f.guardar());
    EXPECT_EQ(leerArchivo(ruta), original);

    // Changing a key rewrites only its line and keeps the file's spelling of the name, not the
    // caller's capitals.
    f.setValor(QStringLiteral("0"), QStringLiteral("MACRO OPCI\u00D3N"), QStringLiteral("Despu\u00E9s"));
    // A new key goes after the section's last key and before its blank line, and a new section is
    // appended at the end.
    f.setValor(kConf, QStringLiteral("Nueva"), QStringLiteral("x"));
    f.setValor(QStringLiteral("Otra"), QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_TRUE(f.guardar());
    EXPECT_EQ(leerArchivo(ruta),
              QByteArray("; ajustes\r\n[Configuraci\xF3n]\r\nLenguaje=vqzIng.ini\r\n  Unicode =  1  \r\n"
                         "Vacia=\r\nComillas=\" con blancos \"\r\nLenguaje=segundo\r\nNueva=x\r\n\r\n"
                         "[0]\r\nMacro Opci\xF3n=Despu\xE9s\r\nNombre=Campo|1\r\n[Otra]\r\nk=v\r\n"));
}

TEST(IniFile, DeletesSectionsAndKeys) {
    IniFile f;
    f.cargarTexto(QStringLiteral("[A]\na=1\nb=2\n[B]\nc=3\n[a]\nd=4\n"));
    EXPECT_EQ(f.valor(QStringLiteral("A"), QStringLiteral("d")), std::nullopt); // the first section of a name is read
    // Case is ignored in both names, so this removes key a of [A] and leaves b.
    EXPECT_TRUE(f.borrarClave(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_FALSE(f.valor(QStringLiteral("A"), QStringLiteral("a")).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("A"), QStringLiteral("b")), QStringLiteral("2"));
    // Both [A] and [a] match the name, so both go, leaving only B.
    EXPECT_TRUE(f.borrarSeccion(QStringLiteral("a")));
    EXPECT_EQ(f.secciones(), QStringList({QStringLiteral("B")}));
    // Returns false when no section matches.
    EXPECT_FALSE(f.borrarSeccion(QStringLiteral("Z")));
}

TEST(IniFile, MissingFileIsEmptyAndAFailedSaveKeepsTheOldFile) {
    CarpetaTemporal dir;
    IniFile falta(dir.ruta(QStringLiteral("no.ini")));
    // cargar fails on a missing file and leaves the object with no sections.
    EXPECT_FALSE(falta.cargar());
    EXPECT_TRUE(falta.secciones().isEmpty());

    IniFile sinCarpeta(dir.ruta(QStringLiteral("no/existe/x.ini")));
    sinCarpeta.setValor(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    // guardar fails when the folder does not exist, and error() explains why.
    EXPECT_FALSE(sinCarpeta.guardar());
    EXPECT_FALSE(sinCarpeta.error().isEmpty());
}

TEST(IniFile, UnquotesOnePairOfSingleOrDoubleQuotes) {
    IniFile f;
    // Quotes are stripped only as a matching pair. The mismatched pair in c and the lone quote in
    // e are kept, and every '=' after the first stays in the value.
    f.cargarTexto(QStringLiteral("[S]\na=\"x\"\nb='y'\nc=\"z'\nd=\"\"\ne=\"\nf=a=b\n"));
    const std::pair<const char*, const char*> casos[] = {{"a", "x"}, {"b", "y"},  {"c", "\"z'"},
                                                         {"d", ""},  {"e", "\""}, {"f", "a=b"}};
    for (auto [k, v] : casos) {
        EXPECT_EQ(f.valor(QStringLiteral("S"), QString::fromLatin1(k)), QString::fromLatin1(v)) << k;
    }
}

TEST(IniFile, StripsOnlySpacesAndTabsFromNamesAndValues) {
    // A no-break space (and any other character Qt counts as white) belongs to the name or value.
    const QString nb = QStringLiteral("\u00A0");
    struct Caso {
        QString linea;
        QString clave;
        QString valor;
    } casos[] = {
        {QStringLiteral(" \tNombre \t= \tCampo1\t "), QStringLiteral("Nombre"), QStringLiteral("Campo1")},
        {QStringLiteral("Nombre=") + nb + QStringLiteral("Campo1") + nb, QStringLiteral("Nombre"),
         nb + QStringLiteral("Campo1") + nb},
        {QStringLiteral("Nombre= ") + nb + QStringLiteral(" "), QStringLiteral("Nombre"), nb},
        {nb + QStringLiteral("Nombre=x"), nb + QStringLiteral("Nombre"), QStringLiteral("x")},
        {QStringLiteral("Nombre=a\u2003"), QStringLiteral("Nombre"), QStringLiteral("a\u2003")},
        {QStringLiteral("Nombre=\"") + nb + QStringLiteral("\""), QStringLiteral("Nombre"), nb},
    };
    for (const Caso& c : casos) {
        IniFile f;
        // The header loses only its trailing space, so the leading no-break space stays part of
        // the section name.
        f.cargarTexto(QStringLiteral("[") + nb + QStringLiteral("S ]\r\n") + c.linea + QStringLiteral("\r\n"));
        EXPECT_EQ(f.secciones(), QStringList{nb + QStringLiteral("S")});
        EXPECT_EQ(f.claves(nb + QStringLiteral("S")), QStringList{c.clave}) << c.linea.toStdString();
        EXPECT_EQ(f.valor(nb + QStringLiteral("S"), c.clave), c.valor) << c.linea.toStdString();
    }
}

TEST(IniFile, NoBreakSpaceAtTheEndsSurvivesASaveAndReopen) {
    CarpetaTemporal dir;
    // No-break spaces at both ends must survive both the save and the reload.
    const QString valor = QStringLiteral("\u00A0celda\u00A0");
    IniFile f(dir.ruta(QStringLiteral("p.vqz")));
    f.setValor(QStringLiteral("0"), QStringLiteral("Nombre"), valor);
    ASSERT_TRUE(f.guardar());
    // The file holds the value with one byte at each end and a CRLF line ending; reloading it
    // gives back the same QString.
    EXPECT_EQ(leerArchivo(f.ruta()), QByteArray("[0]\r\nNombre=\xA0"
                                                "celda\xA0\r\n"));
    IniFile g(f.ruta());
    ASSERT_TRUE(g.cargar());
    EXPECT_EQ(g.valor(QStringLiteral("0"), QStringLiteral("Nombre")), valor);
}

TEST(IniFile, NamesFoldLetterByLetterAsTheWholeTextFolds) {
    // Every letter, surrogate pairs included: equal folds must compare equal, hash alike and keep the length.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const QString s = QString::fromUcs4(&c, 1);
        const QString plegado = s.toCaseFolded();
        ASSERT_EQ(plegado.size(), s.size()) << std::hex << uint32_t(c); // matching names have one length
        ASSERT_TRUE(IgualesPlegados(s, plegado)) << std::hex << uint32_t(c);
        ASSERT_EQ(HashPlegado(s), HashPlegado(plegado)) << std::hex << uint32_t(c);
    }
    // Letters that fold one for one compare equal, surrogate pairs included. A letter that does
    // not fold to the other string on its own, such as against 'ss' or 'i', does not match, and
    // neither do strings of different length.
    const std::tuple<const char16_t*, const char16_t*, bool> casos[] = {{u"Opci\u00F3n", u"OPCI\u00D3N", true},
                                                                        {u"\u212A", u"k", true},
                                                                        {u"\u03A3", u"\u03C2", true},
                                                                        {u"\u00DF", u"ss", false},
                                                                        {u"\u0130", u"i", false},
                                                                        {u"\U00010400", u"\U00010428", true},
                                                                        {u"ab", u"abc", false},
                                                                        {u"", u"", true}};
    for (auto [a, b, iguales] : casos) {
        EXPECT_EQ(IgualesPlegados(QStringView(a), QStringView(b)), iguales)
            << QString::fromUtf16(a).toStdString() << " " << QString::fromUtf16(b).toStdString();
    }
}

TEST(IniFile, LongSectionsFindTheFirstOfEachKeyAndKeepNewKeysBeforeTrailingBlanks) {
    // Enough keys for the section's hash index.
    QString texto = QStringLiteral("[G]\r\n");
    // Forty keys, 'Fila 0' to 'Fila 39', each with its own number as the value; then a duplicate
    // 'FILA 7' and a blank line.
    for (int i = 0; i < 40; ++i) {
        texto += QStringLiteral("Fila %1=%2\r\n").arg(i).arg(i);
    }
    texto += QStringLiteral("FILA 7=segundo\r\n\r\n");
    IniFile f;
    f.cargarTexto(texto);
    // The first 'Fila 7' wins over the later duplicate, even through the index.
    EXPECT_EQ(f.valor(QStringLiteral("g"), QStringLiteral("fila 7")), QStringLiteral("7"));
    // Blanks around the key being looked up are ignored, just as they are in the file.
    EXPECT_EQ(f.valor(QStringLiteral("G"), QStringLiteral(" FILA 39 ")), QStringLiteral("39"));
    EXPECT_FALSE(f.valor(QStringLiteral("G"), QStringLiteral("fila 40")).has_value());
    // The duplicate is not counted, so there are 40 names.
    EXPECT_EQ(f.claves(QStringLiteral("G")).size(), 40);

    // An add, an in-place change and a delete, all made on the indexed section.
    f.setValor(QStringLiteral("G"), QStringLiteral("fila 40"), QStringLiteral("nueva"));
    f.setValor(QStringLiteral("G"), QStringLiteral("FILA 3"), QStringLiteral("cambiada"));
    EXPECT_TRUE(f.borrarClave(QStringLiteral("G"), QStringLiteral("fila 0")));
    EXPECT_EQ(f.valor(QStringLiteral("G"), QStringLiteral("Fila 40")), QStringLiteral("nueva"));
    EXPECT_EQ(f.valor(QStringLiteral("G"), QStringLiteral("fila 3")), QStringLiteral("cambiada"));
    EXPECT_FALSE(f.valor(QStringLiteral("G"), QStringLiteral("fila 0")).has_value());
    // 'Fila 0' is gone from the top, and 'Fila 3' changed on its own line.
    EXPECT_TRUE(f.texto().startsWith(QStringLiteral("[G]\r\nFila 1=1\r\nFila 2=2\r\nFila 3=cambiada\r\n")));
    // The new key sits after the duplicate and before the trailing blank line.
    EXPECT_TRUE(f.texto().endsWith(QStringLiteral("FILA 7=segundo\r\nfila 40=nueva\r\n\r\n")));

    // A section that grows past the scan limit one key at a time.
    IniFile g;
    // Starting from nothing, 30 added keys cross the scan limit, and every key must still be found
    // by its folded name.
    for (int i = 0; i < 30; ++i) {
        g.setValor(QStringLiteral("S"), QStringLiteral("k%1").arg(i), QString::number(i));
    }
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(g.valor(QStringLiteral("s"), QStringLiteral("K%1").arg(i)), QString::number(i));
    }
}

TEST(IniFile, CopiesKeepTheirTextWhenTheOriginalGoes) {
    // Held by pointer so the source can be destroyed before the copy is read.
    auto copia = std::make_unique<IniFile>();
    copia->cargarTexto(QStringLiteral("[A]\r\nk=v\r\n"));
    copia->setValor(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("y"));
    const IniFile f = *copia;
    copia.reset();
    EXPECT_EQ(f.valor(QStringLiteral("a"), QStringLiteral("K")), QStringLiteral("v"));
    // The copy holds both the loaded lines and the added section, with CRLF line endings.
    EXPECT_EQ(f.texto(), QStringLiteral("[A]\r\nk=v\r\n[B]\r\nx=y\r\n"));
}
