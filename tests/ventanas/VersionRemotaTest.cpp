/*
 * Tests for reading the remote version file. ConvertirFecha reads a day-month-year text in the
 * locale's own day/month order and gives nothing for other text. CompararVersion splits the body
 * on CRLF only, reads the first line as a date and reports Nueva only when that date is strictly
 * later than the one it is given.
 */
#include "shell/ventanas/VersionRemota.h"

#include <gtest/gtest.h>

namespace {

const QLocale kEspanol(QLocale::Spanish, QLocale::Argentina);
const QLocale kEeuu(QLocale::English, QLocale::UnitedStates);

TEST(ConvertirFecha, DayAndMonthFollowTheRegionalOrder) {
    EXPECT_EQ(ConvertirFecha(QStringLiteral("08-07-2007"), kEspanol), QDate(2007, 7, 8));
    // In the US locale the same text reads month first: 7 August, not 8 July.
    EXPECT_EQ(ConvertirFecha(QStringLiteral("08-07-2007"), kEeuu), QDate(2007, 8, 7));
    EXPECT_EQ(ConvertirFecha(QStringLiteral("8/7/2007"), kEspanol), QDate(2007, 7, 8));
}

TEST(ConvertirFecha, TextsThatAreNoDateGiveNothing) {
    // These are rejected: empty text, HTML, day 32, trailing text, a two-digit year and a
    // year-first order.
    for (const char* t : {"", "<html>", "32-01-2007", "07-13-2007x", "07-07-07", "2007-07-07"}) {
        EXPECT_FALSE(ConvertirFecha(QString::fromLatin1(t), kEspanol).has_value()) << t;
    }
}

TEST(CompararVersion, OnlyAStrictlyLaterDateIsNewer) {
    struct Caso {
        const char* cuerpo;
        VersionRemota::Resultado esperado;
    };
    // A leading empty line means the first line is not a date, so the result is NoValida rather
    // than SinActualizacion.
    const Caso casos[] = {
        {"07-07-2007\r\nx\r\n1.0", VersionRemota::Resultado::SinActualizacion},
        {"06-07-2007", VersionRemota::Resultado::SinActualizacion},
        {"08-07-2007", VersionRemota::Resultado::Nueva},
        {"01-01-2008\r\n", VersionRemota::Resultado::Nueva},
        {"Not Found", VersionRemota::Resultado::NoValida},
        {"\r\n08-07-2007", VersionRemota::Resultado::NoValida},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CompararVersion(QString::fromLatin1(c.cuerpo), QStringLiteral("07-07-2007"), kEspanol).resultado,
                  c.esperado)
            << c.cuerpo;
    }
}

TEST(CompararVersion, TheThirdLineIsTheNewVersionAndOnlyCrLfSplits) {
    const VersionRemota v = CompararVersion(QStringLiteral("08-07-2007\r\nnotas\nmas\r\n2.0.1\r\n"),
                                            QStringLiteral("07-07-2007"), kEspanol);
    EXPECT_EQ(v.versionNueva, QStringLiteral("2.0.1"));
    // A bare \n does not split, so notas\nmas stays one line. The trailing CRLF adds an empty
    // fourth line.
    EXPECT_EQ(v.lineas.size(), 4);
    EXPECT_EQ(CompararVersion(QStringLiteral("08-07-2007\r\nx"), QStringLiteral("07-07-2007"), kEspanol).versionNueva,
              QString());
}

} // namespace
