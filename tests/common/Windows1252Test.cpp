/*
 * Checks that codificarWindows1252 and decodificarWindows1252 carry accents, inverted marks and
 * the euro sign through single bytes both ways, and that characters outside the code page become
 * '?'.
 */
#include "common/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, RoundTripsAccentsAndTheEuroSign) {
    const QString texto = QStringLiteral("Configuraci\u00F3n \u00F1 \u20AC \u00BF\u00A1 \u00BA\u00AA");
    const QByteArray bytes = codificarWindows1252(texto);
    EXPECT_EQ(bytes, QByteArray("Configuraci\xF3n \xF1 \x80 \xBF\xA1 \xBA\xAA"));
    EXPECT_EQ(decodificarWindows1252(bytes), texto);
}

TEST(Windows1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(codificarWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    // A four-byte UTF-8 character is a surrogate pair in QString, yet it still yields a single
    // '?', so the pair is encoded as one character.
    EXPECT_EQ(codificarWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}
