/*
 * Checks the Windows-1252 coder both ways. Accented letters and the euro sign round-trip byte for
 * byte, and characters outside the code page become one question mark each. Every byte value must
 * survive at every position of a buffer longer than one block, and cabeEnWindows1252 tells whether
 * a text can be coded without loss.
 */
#include "core/base/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, RoundTripsAccentsAndTheEuroSign) {
    const QString texto = QStringLiteral("Configuraci\u00F3n \u00F1 \u20AC \u00BF\u00A1 \u00BA\u00AA");
    const QByteArray bytes = codificarWindows1252(texto);
    EXPECT_EQ(bytes, QByteArray("Configuraci\xF3n \xF1 \x80 \xBF\xA1 \xBA\xAA"));
    EXPECT_EQ(decodificarWindows1252(bytes), texto);
}

TEST(Windows1252, UnmappableCharactersBecomeQuestionMarks) {
    // A code point outside the Basic Multilingual Plane is a surrogate pair in the QString, yet it
    // gives a single question mark rather than two.
    EXPECT_EQ(codificarWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_EQ(codificarWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

TEST(Windows1252, EveryByteRoundTripsAtEveryPlaceInALongBuffer) {
    // Whole buffers go through in blocks; a byte outside ASCII must be found wherever it stands.
    for (int b = 0; b < 256; ++b) {
        for (int pos : {0, 1, 15, 16, 17, 31, 32, 40}) {
            QByteArray bytes(41, 'a');
            bytes[pos] = char(b);
            const QString texto = decodificarWindows1252(bytes);
            ASSERT_EQ(texto.size(), 41);
            // Bytes 0x80 to 0x9F decode to characters other than their own value, so the expected
            // character is taken from decoding that byte alone. Every other byte decodes to the
            // code point of the same number.
            const QChar esperado = b >= 0x80 && b < 0xA0 ? decodificarWindows1252(QByteArray(1, char(b)))[0] : QChar(b);
            ASSERT_EQ(texto[pos], esperado) << b << " " << pos;
            ASSERT_EQ(codificarWindows1252(texto), bytes) << b << " " << pos;
        }
    }
    QString largo(40, u'x');
    largo[16] = QChar(0x4E2D);
    largo[33] = QChar(0xD83D); // a pair: one "?"
    largo[34] = QChar(0xDE00);
    QByteArray esperado(40, 'x');
    esperado[16] = '?';
    esperado[33] = '?';
    // The pair at 33 and 34 shrinks to one byte, so the output is one byte shorter than the input.
    esperado.remove(34, 1);
    EXPECT_EQ(codificarWindows1252(largo), esperado);
}

TEST(Windows1252, TellsWhetherATextComesBackWhole) {
    const struct {
        const char* utf8;
        bool cabe;
    } casos[] = {
        {"", true},
        {"Ana?", true},
        {"Configuraci\xC3\xB3n \xE2\x82\xAC \xC5\x92", true},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", false}, // Łódź
        {"x\xF0\x9F\x98\x80y", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xE4\xB8\xAD", false}, // past the first blocks
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cabeEnWindows1252(QString::fromUtf8(c.utf8)), c.cabe) << c.utf8;
    }
}
