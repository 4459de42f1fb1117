/*
 * Tests the numeric conversions. CInt and CLng round halves to even whatever the process rounding
 * mode, and raise error 6 out of range. CDbl, EsNumerico and TextoNumero follow the locale set
 * with setLocaleNumeros. Val reads only a leading number. NumeroError runs a lambda and yields the
 * error number it raised.
 */
#include "core/base/Numeros.h"
#include "support/NumeroError.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Scoped guard: the locale it sets is restored when the scope ends, even when an ASSERT leaves the
// test early.
struct LocaleFijo {
    explicit LocaleFijo(const QLocale& l) { setLocaleNumeros(l); }
    ~LocaleFijo() { restaurarLocaleNumeros(); }
};

} // namespace

// Traced: 1.5 and 2.5 both give 2, and -1.5 gives -2. 2.4999 and 2.5001 are off the half, so they
// round to the nearer whole number.
TEST(Numeros, HalvesRoundToEven) {
    const std::pair<double, int> casos[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}};
    for (auto [v, e] : casos) {
        EXPECT_EQ(CInt(v), e) << v;
        EXPECT_EQ(CLng(v), e) << v;
    }
}

TEST(Numeros, RoundingIsToEvenWhateverTheProcessRoundingMode) {
    // Whole numbers skip the rounding; halves and whole numbers alike must not follow the process's mode.
    const int antes = std::fegetround();
    // Under FE_UPWARD, a conversion that followed the mode would turn 2.5 into 3. The test expects
    // 2.
    std::fesetround(FE_UPWARD);
    const std::pair<double, int> casos[] = {{2.5, 2}, {-2.5, -2}, {7.0, 7}, {-7.0, -7}, {-0.0, 0}, {32767.0, 32767}};
    for (auto [v, e] : casos) {
        EXPECT_EQ(CInt(v), e) << v;
        EXPECT_EQ(CLng(v), e) << v;
    }
    // The overflow check still holds under the upward mode: 32768 is above the Integer maximum of
    // 32767.
    EXPECT_EQ(NumeroError([] { CInt(32768.0); }), 6);
    EXPECT_EQ(NumeroError([] { CLng(std::numeric_limits<double>::infinity()); }), 6);
    // The conversions must leave the process mode as they found it. The original mode is then put
    // back for later tests.
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(antes);
}

// 32767.5 rounds to the even 32768 and overflows. -32768.4 rounds to -32768, the lowest Integer,
// and -32768.6 rounds to -32769. 2147483647.5 rounds to 2147483648, while 2147483646.5 stays
// 2147483646. NaN is also error 6.
TEST(Numeros, OutOfRangeIsOverflow) {
    EXPECT_EQ(NumeroError([] { CInt(32767.5); }), 6); // rounds to 32768
    EXPECT_EQ(NumeroError([] { CInt(-32768.6); }), 6);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(NumeroError([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(NumeroError([] { CLng(std::nan("")); }), 6);
}

// Spanish reads a comma as decimal and a full stop as grouping: " 1.234,5 " gives 1234.5. In US
// English the comma groups, so "12,5" gives 125, and "2.5" rounds to the even 2.
TEST(Numeros, TextFollowsTheLocale) {
    {
        LocaleFijo l(QLocale(QLocale::Spanish, QLocale::Spain));
        EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("12,5")), 12.5);
        EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" 1.234,5 ")), 1234.5);
        EXPECT_EQ(separadorDecimal(), QStringLiteral(","));
        EXPECT_EQ(TextoNumero(2.5), QStringLiteral("2,5"));
    }
    {
        LocaleFijo l(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("12.5")), 12.5);
        EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("12,5")), 125); // the comma groups
        EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);
    }
}

// Exponent forms count as numbers. Blank text and trailing letters do not. CLng of text gives 13,
// and "40000" parses but exceeds Integer, so it gives 6.
TEST(Numeros, WhatReadsAsANumber) {
    LocaleFijo l(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<const char*, bool> casos[] = {{"12", true},  {" -3 ", true}, {"1e3", true},  {"", false},
                                                  {"  ", false}, {"abc", false}, {"12a", false}, {"Vacio", false}};
    for (auto [t, e] : casos) {
        EXPECT_EQ(EsNumerico(QString::fromLatin1(t)), e) << t;
    }
    EXPECT_EQ(NumeroError([] { CLng(QStringLiteral("x")); }), 13);
    EXPECT_EQ(NumeroError([] { CInt(QStringLiteral("40000")); }), 6);
}

// Spaces are skipped anywhere, so "1 2 3" gives 123. Reading stops at the first character that
// cannot continue the number, and the comma in "-7,5" ends it at -7.
TEST(Numeros, ValReadsTheLeadingNumberWithAFullStop) {
    EXPECT_DOUBLE_EQ(Val(QStringLiteral(" 12.5abc")), 12.5);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("1 2 3")), 123);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("-7,5")), -7);
}

// Most numbers are written without the formatting library; they must give its very text.
TEST(Numeros, TextoNumeroIsTheLibraryText) {
    // Spanish locale: the library text, written with a full stop, is compared after turning '.'
    // into ','.
    LocaleFijo l(QLocale(QLocale::Spanish, QLocale::Spain));
    std::vector<double> casos = {0,
                                 -0.0,
                                 1,
                                 -1,
                                 7,
                                 10,
                                 100,
                                 12345,
                                 -99999,
                                 2147483647.0,
                                 -2147483648.0,
                                 4294967296.0,
                                 999999999999999.0,
                                 -999999999999999.0,
                                 1e15,
                                 1e15 + 2,
                                 -1e15,
                                 1e16,
                                 1e21,
                                 12.5,
                                 -0.5,
                                 0.1,
                                 0.2 + 0.1,
                                 1.0 / 3,
                                 2.0 / 3,
                                 0.0001,
                                 0.00012345,
                                 0.00001,
                                 -0.000099999,
                                 123456789012345.5,
                                 12345678901234.25,
                                 99999999999999.95,
                                 999999999999999.9,
                                 0.999999999999999,
                                 0.9999999999999999,
                                 1.0000000000000002,
                                 5e-324,
                                 1.7976931348623157e308,
                                 3.14159,
                                 -273.15,
                                 1e-4 * 3,
                                 1234.5678};
    // A fixed seed makes the random cases the same on every run.
    std::mt19937_64 azar(19);
    for (int i = 0; i < 20000; ++i) {
        const double escala = std::pow(10.0, double(azar() % 8));
        // An integer within ±1e9 divided by 10^0 to 10^7, for example 123456789/1000 = 123456.789:
        // values with few decimals, as a user types them.
        casos.push_back(double(int64_t(azar() % 2000000000) - 1000000000) / escala); // positions as typed
        // The mask clears the sign bit and keeps the exponent below all ones, so no pattern is
        // infinity or NaN.
        casos.push_back(std::bit_cast<double>(azar() & 0x7FEFFFFFFFFFFFFFull));      // any finite double
    }
    for (const double v : casos) {
        // ASSERT stops at the first mismatch among the 40000-odd random cases.
        ASSERT_EQ(TextoNumero(v), QString::number(v, 'G', 15).replace(u'.', u',')) << v;
    }
}

// C locale: exponents are written as E with a sign and at least two digits, and 15 significant
// digits are kept, so 123456789012345678 gives 1.23456789012346E+17. Each text read back with CDbl
// must equal std::stod's reading.
TEST(Numeros, TextoNumeroIsTheClassicText) {
    LocaleFijo l(QLocale::c());
    const std::pair<double, const char*> casos[] = {
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {-1e-5, "-1E-05"},
        {1.5e15, "1.5E+15"},
        {1e100, "1E+100"},
        {2.5e-300, "2.5E-300"},
        {999999999999999.0, "999999999999999"},
        {0.0001, "0.0001"},
        {12.5, "12.5"},
        {0, "0"},
        {-3, "-3"},
        {123456789012345678.0, "1.23456789012346E+17"},
    };
    for (auto [v, texto] : casos) {
        EXPECT_EQ(TextoNumero(v), QString::fromLatin1(texto)) << v;
        EXPECT_DOUBLE_EQ(CDbl(TextoNumero(v)), std::stod(texto)) << texto; // read back
    }
    // Under Spanish, only the mantissa's separator changes, and CDbl accepts both e and E.
    LocaleFijo coma(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(TextoNumero(1.5e-7), QStringLiteral("1,5E-07"));
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1,5E-07")), 1.5e-7);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1,5e-07")), 1.5e-7);
}

TEST(Numeros, PlainIntegersReadAsTheLocaleReadsThem) {
    // Integers take a short way; it must agree with the locale, including locales with other digits or signs.
    const QLocale locales[] = {QLocale::c(),
                               QLocale(QLocale::Spanish, QLocale::Spain),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Swedish, QLocale::Sweden),
                               QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale(QLocale::Persian, QLocale::Iran)};
    // Leading zeros, signs, padding, a 16-digit value, a lone sign and an inner minus.
    const char* textos[] = {"0", "-0", "007", "-42", " 12 ", "123456789012345", "1234567890123456", "-", "+5", "1-2"};
    for (const QLocale& l : locales) {
        LocaleFijo fijo(l);
        for (const char* t : textos) {
            const QString texto = QString::fromLatin1(t);
            bool ok = false;
            // The locale's own reading of the trimmed text is the reference for both EsNumerico
            // and CDbl.
            const double v = l.toDouble(texto.trimmed(), &ok);
            if (ok) {
                EXPECT_TRUE(EsNumerico(texto)) << l.name().toStdString() << " " << t;
                EXPECT_EQ(CDbl(texto), v) << l.name().toStdString() << " " << t;
            } else if (!texto.contains(l.groupSeparator())) {
                EXPECT_FALSE(EsNumerico(texto)) << l.name().toStdString() << " " << t;
            }
        }
    }
}
