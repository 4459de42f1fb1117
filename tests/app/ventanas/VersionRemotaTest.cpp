/*
 * ConvertirFecha reads release dates as day-month-year whatever the default locale, accepts '-',
 * '/' or '.' separators and surrounding blanks, and rejects any other text. CompararVersion takes
 * the first CRLF-separated line of the remote file as the release date and reports Nueva only when
 * that date is strictly later than the installed one. It reports NoValida when the first line is
 * no date and LineasLF when the body uses bare LF lines. The third line becomes versionNueva.
 * RecortarLinea cuts long lines to kLargoMaximoLinea with a trailing ellipsis.
 */
#include "app/ventanas/VersionRemota.h"
#include "core/base/FechaVersion.h"

#include <gtest/gtest.h>

namespace {

// Release dates are day-month-year under every locale, whatever order the user's own dates take.
TEST(VersionRemota, ConvertirFechaDayComesFirstUnderEveryLocale) {
    // The list includes a month-first locale and a non-Latin one, so any dependence on the default
    // locale would show.
    for (const QLocale& locale :
         {QLocale(QLocale::Spanish, QLocale::Argentina), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Chinese, QLocale::China), QLocale::c()}) {
        QLocale::setDefault(locale);
        const std::string nombre = locale.name().toStdString();
        // Day first: 8 July, never 7 August as a month-first reading would give.
        EXPECT_EQ(ConvertirFecha(QStringLiteral("08-07-2007")), QDate(2007, 7, 8)) << nombre;
        // 13 cannot be a month, so only a day-first reading is valid.
        EXPECT_EQ(ConvertirFecha(QStringLiteral("13-07-2007")), QDate(2007, 7, 13)) << nombre;
        EXPECT_EQ(ConvertirFecha(QStringLiteral("8/7/2007")), QDate(2007, 7, 8)) << nombre;
        EXPECT_EQ(ConvertirFecha(QStringLiteral(" 07.12.2007 ")), QDate(2007, 12, 7)) << nombre;
        // 6 August is later than 7 July, so it is Nueva; 8 June is earlier, so nothing is offered.
        EXPECT_EQ(CompararVersion(QStringLiteral("06-08-2007"), QStringLiteral("07-07-2007")).resultado,
                  VersionRemota::Resultado::Nueva)
            << nombre;
        EXPECT_EQ(CompararVersion(QStringLiteral("08-06-2007"), QStringLiteral("07-07-2007")).resultado,
                  VersionRemota::Resultado::SinActualizacion)
            << nombre;
    }
    // Puts the C locale back for later tests.
    QLocale::setDefault(QLocale::c());
}

TEST(VersionRemota, ConvertirFechaTextsThatAreNoDateGiveNothing) {
    // Rejected in turn: an empty text, HTML, day 32, month 13, trailing junk, a two-digit year,
    // year-first order, and 29 February of the non-leap year 2007.
    for (const char* t :
         {"", "<html>", "32-01-2007", "07-13-2007", "07-07-2007x", "07-07-07", "2007-07-07", "29-02-2007"}) {
        EXPECT_FALSE(ConvertirFecha(QString::fromLatin1(t)).has_value()) << t;
    }
    // Digits of other scripts are no date digits.
    EXPECT_FALSE(ConvertirFecha(QStringLiteral("\u0660\u0668-07-2007")).has_value());
}

TEST(VersionRemota, CompararVersionOnlyAStrictlyLaterDateIsNewer) {
    struct Caso {
        const char* cuerpo;
        VersionRemota::Resultado esperado;
    };
    // An equal date is not newer. A leading blank line makes the first line empty and so NoValida.
    // A bare-LF body with a later date gives LineasLF. In the last case the whole LF body forms
    // one line, which is no date.
    const Caso casos[] = {
        {"07-07-2007\r\nx\r\n1.0", VersionRemota::Resultado::SinActualizacion},
        {"06-07-2007", VersionRemota::Resultado::SinActualizacion},
        {"08-07-2007", VersionRemota::Resultado::Nueva},
        {"01-01-2008\r\n", VersionRemota::Resultado::Nueva},
        {"Not Found", VersionRemota::Resultado::NoValida},
        {"\r\n08-07-2007", VersionRemota::Resultado::NoValida},
        {"08-07-2007\nnotas\n1.1.0\n", VersionRemota::Resultado::LineasLF},
        {"06-07-2007\r\nx\n", VersionRemota::Resultado::SinActualizacion},
        {"Not Found\n08-07-2007\n", VersionRemota::Resultado::NoValida},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CompararVersion(QString::fromLatin1(c.cuerpo), QStringLiteral("07-07-2007")).resultado, c.esperado)
            << c.cuerpo;
    }
}

TEST(VersionRemota, CompararVersionTheThirdLineIsTheNewVersionAndOnlyCrLfSplits) {
    // Splitting only on CRLF gives "08-07-2007", "notas\nmas", "2.0.1" and an empty last line.
    // That makes 4 lines, and the third is "2.0.1".
    const VersionRemota v =
        CompararVersion(QStringLiteral("08-07-2007\r\nnotas\nmas\r\n2.0.1\r\n"), QStringLiteral("07-07-2007"));
    EXPECT_EQ(v.versionNueva, QStringLiteral("2.0.1"));
    EXPECT_EQ(v.lineas.size(), 4);
    // With only two lines there is no third, so versionNueva stays empty.
    EXPECT_EQ(CompararVersion(QStringLiteral("08-07-2007\r\nx"), QStringLiteral("07-07-2007")).versionNueva, QString());
}

TEST(VersionRemota, RecortarLineaLongTextsAreCutWithAnEllipsisShortOnesKept) {
    EXPECT_EQ(RecortarLinea(QStringLiteral("1.1.0")), QStringLiteral("1.1.0"));
    // A text of exactly the maximum length is kept unchanged.
    const QString justa(kLargoMaximoLinea, u'v');
    EXPECT_EQ(RecortarLinea(justa), justa);
    const QString larga = RecortarLinea(QString(100000, u'v'));
    // A longer text is cut to exactly kLargoMaximoLinea characters, the last being the ellipsis
    // U+2026.
    EXPECT_EQ(larga.size(), kLargoMaximoLinea);
    EXPECT_TRUE(larga.endsWith(QChar(0x2026)));
    // A character outside the basic plane is kept whole or left out, never halved.
    const QString emoji = QString(kLargoMaximoLinea - 2, u'v') + QStringLiteral("\U0001F600") + QStringLiteral("xyz");
    const QString cortada = RecortarLinea(emoji);
    // The character before the ellipsis must not be a lone high surrogate.
    EXPECT_FALSE(cortada.at(cortada.size() - 2).isHighSurrogate());
    EXPECT_LE(cortada.size(), kLargoMaximoLinea);
}

} // namespace
