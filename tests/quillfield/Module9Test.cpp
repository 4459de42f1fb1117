/*
 * Tests the key filters and number formatting behind the control's text boxes. Each filter takes a
 * key code by reference and either leaves it or sets it to 0 to drop the key. LimpiarNumero strips
 * currency and percent signs and grouping from text, and TextoPorcentaje and TextoMonetario format
 * values. All of them follow the locale set by setLocaleNumeros, so every test fixes one through
 * LocaleFijo.
 */
#include "quillfield/Module9.h"
#include "core/base/Numeros.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Holds a numbers locale for one scope: it sets the locale when built and calls
// restaurarLocaleNumeros when destroyed, so a failed assertion cannot carry the locale into later
// tests.
struct LocaleFijo {
    explicit LocaleFijo(const QLocale& l) { setLocaleNumeros(l); }
    ~LocaleFijo() { restaurarLocaleNumeros(); }
};

// Spain's locale uses a comma for decimals and a dot for grouping; the US locale uses them the
// other way round.
const QLocale kComa(QLocale::Spanish, QLocale::Spain);
const QLocale kPunto(QLocale::English, QLocale::UnitedStates);

// Runs a filter on one key code and returns the code it leaves behind; 0 means the key was
// dropped.
int16_t filtrar(void (*filtro)(int16_t&), int codigo) {
    auto c = static_cast<int16_t>(codigo);
    filtro(c);
    return c;
}

} // namespace

TEST(Module9, UpperCaseFilterTouchesOnlyPlainLowerCaseLetters) {
    // Only ASCII a to z become upper case; ñ (241) and á (225) pass unchanged, as do backspace (8)
    // and 0.
    const std::pair<int, int> casos[] = {{'a', 'A'},         {'z', 'Z'},         {'A', 'A'}, {'1', '1'},
                                         {241 /* ñ */, 241}, {225 /* á */, 225}, {8, 8},     {0, 0}};
    for (auto [entrada, esperado] : casos) {
        EXPECT_EQ(filtrar(Module9::TeclaMayuscula, entrada), esperado) << entrada;
    }
}

TEST(Module9, DigitsFilterKeepsDigitsAndBackspace) {
    LocaleFijo l(kComa);
    // Apart from the digits, only backspace (8) survives; the decimal and grouping symbols, the
    // minus, Enter (13) and the other control codes are all dropped.
    const std::pair<int, int> casos[] = {{'5', '5'}, {'0', '0'}, {8, 8},  {'x', 0}, {'.', 0},
                                         {',', 0},   {'-', 0},   {13, 0}, {22, 0},  {3, 0}};
    for (auto [entrada, esperado] : casos) {
        EXPECT_EQ(filtrar(Module9::SoloDigitos, entrada), esperado) << entrada;
    }
}

// Money and percent keys take the locale's decimal symbol; "." is the decimal key in every locale.
TEST(Module9, MoneyAndPercentFiltersPerLocale) {
    struct Caso {
        QLocale locale;
        int entrada;
        int esperado;
    };
    // In the comma locale both "." and "," give ",", so the dot key types the decimal symbol; in
    // the dot locale "," is dropped because it only groups there. Both filters refuse the minus.
    const Caso casos[] = {
        {kComa, '.', ','}, {kComa, ',', ','},  {kComa, '7', '7'}, {kComa, 8, 8},    {kComa, 'x', 0},
        {kComa, '-', 0},   {kComa, 13, 0},     {kComa, 3, 0},     {kComa, 22, 0},   {kPunto, '.', '.'},
        {kPunto, ',', 0},  {kPunto, '7', '7'}, {kPunto, 8, 8},    {kPunto, 'x', 0}, {kPunto, 24, 0},
    };
    for (const Caso& c : casos) {
        LocaleFijo l(c.locale);
        EXPECT_EQ(filtrar(Module9::TeclaMonetaria, c.entrada), c.esperado)
            << c.entrada << " " << c.locale.name().toStdString();
        EXPECT_EQ(filtrar(Module9::TeclaPorcentaje, c.entrada), c.esperado)
            << c.entrada << " " << c.locale.name().toStdString();
    }
}

TEST(Module9, NumberCharactersEndWithTheLocaleSymbol) {
    LocaleFijo l(kComa);
    EXPECT_EQ(Module9::CaracteresNumero(), QStringLiteral("-0123456789,"));
    // The locale changes inside the test; LocaleFijo still restores it at the end.
    setLocaleNumeros(kPunto);
    EXPECT_EQ(Module9::CaracteresNumero(), QStringLiteral("-0123456789."));
}

TEST(Module9, LimpiarNumeroPerLocale) {
    struct Caso {
        QLocale locale;
        const char* entrada;
        bool quitarCeros;
        const char* esperado;
    };
    // Symbols and grouping are dropped, and with quitarCeros the trailing decimal zeros go too: "$
    // 1.500,00" gives "1500" and "% 12,50" gives "12,5", while without it "12,50" stays. A minus
    // before the symbol is kept: "-% 7,00" gives "-7".
    const Caso casos[] = {
        {kComa, "$ 1.500,00", true, "1500"}, {kComa, "% 12,50", true, "12,5"},    {kComa, "0,00", true, "0"},
        {kComa, "100", true, "100"},         {kComa, "1.000", true, "1000"},      {kComa, "12,50", false, "12,50"},
        {kComa, "-% 7,00", true, "-7"},      {kComa, "1500,05", true, "1500,05"}, {kComa, "", true, ""},
        {kPunto, "$1,500.00", true, "1500"}, {kPunto, "% 12.50", true, "12.5"},   {kPunto, "1,000", true, "1000"},
        {kPunto, "-$3.00", true, "-3"},
    };
    for (const Caso& c : casos) {
        LocaleFijo l(c.locale);
        EXPECT_EQ(Module9::LimpiarNumero(QString::fromUtf8(c.entrada), c.quitarCeros), QString::fromUtf8(c.esperado))
            << c.entrada;
    }
}

TEST(Module9, PercentTextHasTwoDecimalsNoGroupingAndSignFirst) {
    LocaleFijo l(kComa);
    // Always two decimals with the locale's symbol and no grouping, even for 1234.5; "% " comes
    // before the number, and the minus goes ahead of it.
    EXPECT_EQ(Module9::TextoPorcentaje(7), QStringLiteral("% 7,00"));
    EXPECT_EQ(Module9::TextoPorcentaje(12.5), QStringLiteral("% 12,50"));
    EXPECT_EQ(Module9::TextoPorcentaje(0.5), QStringLiteral("% 0,50"));
    EXPECT_EQ(Module9::TextoPorcentaje(1234.5), QStringLiteral("% 1234,50"));
    EXPECT_EQ(Module9::TextoPorcentaje(-3), QStringLiteral("-% 3,00"));
    setLocaleNumeros(kPunto);
    EXPECT_EQ(Module9::TextoPorcentaje(7), QStringLiteral("% 7.00"));
}

// Whatever the locale's currency format, the amount comes back from its text, with a leading minus.
TEST(Module9, MoneyTextSurvivesStrippingInEveryLocale) {
    const QLocale locales[] = {kComa, kPunto, QLocale(QLocale::Spanish, QLocale::Argentina),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::English, QLocale::UnitedKingdom)};
    for (const QLocale& loc : locales) {
        LocaleFijo l(loc);
        // The expected text uses each locale's own decimal symbol, so 12.5 becomes "12,5" in
        // Germany and "12.5" in the UK.
        const QString sep = loc.decimalPoint();
        const std::pair<double, QString> casos[] = {{1500, QStringLiteral("1500")},
                                                    {12.5, QStringLiteral("12") + sep + QStringLiteral("5")},
                                                    {0, QStringLiteral("0")},
                                                    {-3, QStringLiteral("-3")}};
        for (const auto& [valor, esperado] : casos) {
            const QString texto = Module9::TextoMonetario(valor);
            EXPECT_EQ(Module9::LimpiarNumero(texto, true), esperado) << texto.toStdString();
            // A negative amount must not come out in parentheses; it has to start with the
            // locale's minus sign.
            EXPECT_FALSE(texto.contains(u'(')) << texto.toStdString();
            if (valor < 0) {
                EXPECT_TRUE(texto.startsWith(loc.negativeSign())) << texto.toStdString();
            }
        }
    }
}

TEST(Module9, SeleccionarTodoOnATextBoxAndByName) {
    QLineEdit caja(QStringLiteral("hola"));
    caja.setCursorPosition(2);
    // The whole text is selected, wherever the cursor stood before.
    Module9::SeleccionarTodo(&caja);
    EXPECT_EQ(caja.selectedText(), QStringLiteral("hola"));
    Module9::SeleccionarTodo(nullptr); // nothing to select, no failure
}
