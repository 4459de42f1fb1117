#include "app/paso2/formato/SerieMacro.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {

QStringList serie(int tipo, const QString& inicio, const QString& salto, int cabezas, int colocacion = 0) {
    AjustesSerie a;
    a.tipo = tipo;
    a.inicio = inicio;
    a.salto = salto;
    a.colocacion = colocacion;
    ContadoresSerie c;
    QStringList out;
    for (int i = 0; i < cabezas; ++i) {
        out << CalcularMacro(a, c);
    }
    return out;
}

QStringList letras(const QString& desde, int cuantas, int paso = 1) {
    QStringList out;
    const int base = desde.at(0).unicode();
    const int primero = (base >= 'a') ? 'a' : (base >= 'A' ? 'A' : '0');
    const int tamano = (primero == '0') ? 10 : 26;
    for (int i = 0; i < cuantas; ++i) {
        int k = (base - primero + i * paso) % tamano;
        if (k < 0) {
            k += tamano;
        }
        out << QString(QChar(primero + k)).repeated(desde.size());
    }
    return out;
}

TEST(SerieMacro, LetterAndDigitSeries) {
    setLocaleNumeros(QLocale::c());
    struct Caso {
        int tipo;
        QString inicio;
        QString salto;
        int cabezas;
        QStringList esperado;
    } casos[] = {
        {0, "A", "1", 28, letras("A", 28)}, // A..Z, A, B
        {0, "AA", "1", 3, {"AA", "BB", "CC"}},
        {0, "A", "2", 14, letras("A", 14, 2)},  // A, C, ..., Y, A
        {1, "Z", "1", 27, letras("Z", 27, -1)}, // Z..A, Z
        {2, "0", "1", 11, letras("0", 11)},
        {3, "9", "1", 11, {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "9"}},
        // A start inside the range wraps inside it, whatever the step.
        {0, "X", "1", 5, {"X", "Y", "Z", "A", "B"}},
        {0, "A", "3", 10, letras("A", 10, 3)},
        {0, "x", "1", 4, {"x", "y", "z", "a"}},
        {2, "7", "4", 4, {"7", "1", "5", "9"}},
        {3, "2", "1", 4, {"2", "1", "0", "9"}},
        {1, "C", "2", 3, {"C", "A", "Y"}},
        // A step read with halves to even: 1.5 rounds the counter to 2.
        {0, "A", "1.5", 3, {"A", "C", "E"}},
        // The start's own range decides the wrap, whatever the type: no restart after ten letters in a
        // digit type, nor after 26 digits in a letter type.
        {2, "a", "1", 12, letras("a", 12)}, // a ... j, k, l
        {2, "A", "1", 28, letras("A", 28)},
        {2, "AB", "2", 7, {"AA", "CC", "EE", "GG", "II", "KK", "MM"}},
        {3, "c", "1", 4, {"c", "b", "a", "z"}},
        {0, "5", "1", 12, letras("5", 12)}, // 5 ... 9, 0 ... 6
        {1, "3", "1", 12, letras("3", 12, -1)},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(serie(c.tipo, c.inicio, c.salto, c.cabezas), c.esperado) << c.tipo << " " << c.inicio.toStdString();
    }
    restaurarLocaleNumeros();
}

TEST(SerieMacro, CounterOfASimpleStartDoesNotOverflow) {
    // A large step would take the 16-bit counter out of range after a few heads; the range keeps it small.
    const QStringList s = serie(0, "A", "30000", 40);
    EXPECT_EQ(s, letras("A", 40, 30000 % 26));
}

TEST(SerieMacro, WithoutASeriesThereIsNoTextOrCounter) {
    for (int tipo : {-1, 4, 7}) {
        AjustesSerie a;
        a.tipo = tipo;
        a.inicio = "A";
        a.salto = "1";
        ContadoresSerie c;
        EXPECT_EQ(CalcularMacro(a, c), QString());
        EXPECT_EQ(c.antes, 0);
        EXPECT_EQ(c.despues, 0);
    }
}

TEST(SerieMacro, ChosenPlacementMovesItsCounters) {
    AjustesSerie a;
    a.tipo = 0;
    a.inicio = "A";
    a.salto = "1";
    a.colocacion = 1;
    ContadoresSerie c;
    EXPECT_EQ(CalcularMacro(a, c), "A");
    EXPECT_EQ(c.antes, 0);
    EXPECT_EQ(c.despues, 1);
    a.colocacion = 2;
    c = {};
    c.despues = 3;
    c.antes = 7;
    EXPECT_EQ(CalcularMacro(a, c), "D"); // both sides show the text of the counter after the number
    EXPECT_EQ(c.despues, 4);
    EXPECT_EQ(c.antes, 8);
}

TEST(SerieMacro, AnUnreadableStepKeepsTheCounter) {
    EXPECT_EQ(serie(0, "A", "abc", 3), (QStringList{"A", "A", "A"}));
    EXPECT_EQ(serie(0, "A", "", 2), (QStringList{"A", "A"}));
}

TEST(SerieMacro, AnotherStartFollowsTheCodeTable) {
    // "Ñ" is no plain letter: the series runs on through the code page and resets at 26.
    AjustesSerie a;
    a.tipo = 0;
    a.inicio = QStringLiteral("Ñ");
    a.salto = "1";
    ContadoresSerie c;
    EXPECT_EQ(CalcularMacro(a, c), QStringLiteral("Ñ"));
    EXPECT_EQ(CalcularMacro(a, c), QStringLiteral("Ò"));
    c.antes = 26;
    EXPECT_EQ(CalcularMacro(a, c), QStringLiteral("Ñ"));
    // Past code 255 the head gets no series text, and the counter still moves on.
    c.antes = 50;
    EXPECT_EQ(CalcularMacro(a, c), QString());
    EXPECT_EQ(c.antes, 51);
}

TEST(SerieMacro, RepetirCaracterMacro) {
    EXPECT_EQ(RepetirCaracterMacro('A', 2, 3), "CCC");
    EXPECT_EQ(RepetirCaracterMacro('A', 0, 0), "");
    EXPECT_EQ(RepetirCaracterMacro('Z', 1, 1), "A");
    EXPECT_EQ(RepetirCaracterMacro('0', -1, 2), "99");
    EXPECT_EQ(RepetirCaracterMacro(0xE9, 1, 1), QStringLiteral("ê"));
    EXPECT_THROW(RepetirCaracterMacro(0xFF, 1, 1), ErrorEjecucion);
    EXPECT_THROW(RepetirCaracterMacro('#', -40, 1), ErrorEjecucion);
}

} // namespace
