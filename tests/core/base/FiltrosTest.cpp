/*
 * Checks the key and text filters of Filtros. A guard sets a fixed number locale, since whether
 * the decimal key changes depends on it.
 */
#include "core/base/Filtros.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {
// Sets the number locale for one scope and restores it in the destructor, even when an assertion
// returns early, so a comma locale cannot leak into other tests.
struct LocaleFijo {
    explicit LocaleFijo(QLocale::Language idioma, QLocale::Territory pais = QLocale::AnyTerritory) {
        setLocaleNumeros(QLocale(idioma, pais));
    }
    ~LocaleFijo() { restaurarLocaleNumeros(); }
};
} // namespace

TEST(Filtros, TeclaDecimalFullStopBecomesCommaOnlyUnderACommaLocale) {
    {
        LocaleFijo l(QLocale::Spanish, QLocale::Spain);
        // Under a comma locale, key code 46 ('.') comes back as 44 (','); other keys pass
        // unchanged.
        EXPECT_EQ(TeclaDecimal(46), 44);
        EXPECT_EQ(TeclaDecimal('7'), '7');
    }
    {
        LocaleFijo l(QLocale::English, QLocale::UnitedStates);
        EXPECT_EQ(TeclaDecimal(46), 46);
    }
}

TEST(Filtros, SoloDigitosKeepsDigitsAndBackspaceOnly) {
    LocaleFijo l(QLocale::Spanish, QLocale::Spain);
    // A rejected key is cleared to 0. Backspace (8) survives, while Enter (13), the minus sign and
    // the decimal point are dropped even under a comma locale.
    const std::pair<int, int> casos[] = {{'7', '7'}, {'0', '0'}, {'9', '9'}, {8, 8},
                                         {'a', 0},   {'-', 0},   {'.', 0},   {13, 0}};
    for (auto [entrada, esperado] : casos) {
        int k = entrada;
        SoloDigitos(k);
        EXPECT_EQ(k, esperado) << entrada;
    }
}

TEST(Filtros, FiltrarCaracteresKeepsWhatTheSetHoldsIgnoringCase) {
    const QString letras = QStringLiteral("abc");
    // Set letters match either case and keep the input's case: 'A' stays for 'a', while 'X' and
    // '1' are dropped.
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("AbXc1"), letras), QStringLiteral("Abc"));
    // An empty set keeps nothing, and an empty input gives an empty result.
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("abc"), QString()), QString());
    EXPECT_EQ(FiltrarCaracteres(QString(), letras), QString());
    // accented letters do not match their plain letters
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("\u00E1a"), letras), QStringLiteral("a"));
}
