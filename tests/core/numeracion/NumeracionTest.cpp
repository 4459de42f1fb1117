/*
 * Checks the numbering rules case by case. It covers how RepetirRelleno repeats a fill, how
 * ValorCabeza derives a head's value for a page and when that overflows 32 bits, and how
 * NumeroFormateado cuts fill and value to the digit count. Further cases cover which error a bad
 * count raises, where the series text goes around the number, and how NumeroRegistro pads. A final
 * case covers what FuenteNumerica::Construir records about the head that stopped a build.
 */
#include "core/numeracion/Numeracion.h"
#include "core/base/ErrorEjecucion.h"
#include "core/numeracion/FuenteNumerica.h"
#include "core/numeracion/RepetirRelleno.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

CabezaPtr Cabeza(int32_t min, int32_t max, int32_t salto, int32_t cifras, const QString& relleno) {
    CabezaPtr c = NuevaCabezaVacia();
    c->setMin(min);
    c->setMax(max);
    c->setSalto(salto);
    c->setCifras(cifras);
    c->setReemplazo(relleno);
    return c;
}

} // namespace

TEST(Numeracion, RepetirRellenoRepeatsTheFillAndDefaultsAnEmptyFillToZero) {
    struct Caso {
        int16_t cuenta;
        const char* relleno;
        const char* esperado;
        const char* rellenoDespues;
    };
    const Caso casos[] = {{3, "0", "000", "0"}, {2, "AB", "ABAB", "AB"}, {4, "", "0000", "0"},
                          {0, "x", "", "x"},    {-2, "x", "", "x"},      {0, "", "", "0"}};
    for (const Caso& c : casos) {
        // RepetirRelleno takes the fill by reference. An empty fill is replaced by 0 in the
        // caller's variable even when the count is zero or negative and nothing is repeated, so a
        // copy is passed and checked afterwards.
        int16_t cuenta = c.cuenta;
        QString relleno = QString::fromUtf8(c.relleno);
        EXPECT_EQ(RepetirRelleno(cuenta, relleno), QString::fromUtf8(c.esperado)) << c.cuenta << c.relleno;
        EXPECT_EQ(relleno, QString::fromUtf8(c.rellenoDespues));
    }
}

TEST(Numeracion, ValueOfAHeadPerPage) {
    struct Caso {
        int32_t min, max, salto, pagina, valor;
    };
    // The value is min plus step times page, or min plus page when the step is zero or negative.
    // So 1 + 5 × 9 = 46, and a descending head takes one off per page, giving 100 − 9 = 91.
    const Caso casos[] = {
        {1, 10, 0, 9, 10},   // step 0 counts by one
        {1, 10, 5, 9, 46},   // past max: the range end does not stop the step
        {1, 10, -3, 2, 3},   // a negative step counts by one
        {100, 91, 7, 9, 91}, // descending ignores the step
        {2147483647, 2147483647, 0, 0, 2147483647},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ValorCabeza(*Cabeza(c.min, c.max, c.salto, 3, "0"), c.pagina), c.valor) << c.min << " " << c.pagina;
    }
}

TEST(Numeracion, ValueBeyondThirtyTwoBitsIsAnOverflow) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t> casos[] = {
        {2147483647, 2147483647, 0, 1}, {0, 10, 1000000000, 3}, {-2147483643, -2147483647 - 1, 0, 6}};
    // Each case overflows on its page and not on the one before. The first is 2147483647 + 1. The
    // second is 1000000000 × 3, where page 2 still gives 2000000000. The third is -2147483643 − 6
    // = -2147483649, where page 5 still gives INT32_MIN.
    for (const auto& [min, max, salto, pagina] : casos) {
        const auto c = Cabeza(min, max, salto, 3, "0");
        EXPECT_NO_THROW(ValorCabeza(*c, pagina - 1));
        try {
            ValorCabeza(*c, pagina);
            ADD_FAILURE() << min << " " << pagina;
        } catch (const ErrorEjecucion& e) {
            // Overflow raises error number 6.
            EXPECT_EQ(e.numero(), 6);
        }
    }
}

TEST(Numeracion, FormattedNumberTakesTheLastDigitsOfFillAndValue) {
    struct Caso {
        int32_t cifras;
        const char* relleno;
        int32_t valor;
        const char* esperado;
    };
    // Fill and value are joined and the last digits kept, so a sign can land inside the result.
    // For example, -5 with four digits is 0000-5 cut to 00-5, and INT32_MIN with three digits is
    // the tail 648 of -2147483648. An empty fill acts as 0.
    const Caso casos[] = {
        {4, "0", 7, "0007"},    {4, "0", 12345, "2345"},
        {4, "0", -5, "00-5"},   {2, "0", 123, "23"},
        {0, "0", 5, ""},        {3, "AB", 7, "AB7"},
        {3, "", 7, "007"},      {1, "0", 0, "0"},
        {6, "*", 42, "****42"}, {3, "0", -2147483647 - 1, "648"},
    };
    for (const Caso& c : casos) {
        const auto cabeza = Cabeza(1, 10, 0, c.cifras, QString::fromUtf8(c.relleno));
        EXPECT_EQ(NumeroFormateado(*cabeza, c.valor), QString::fromUtf8(c.esperado)) << c.cifras << " " << c.valor;
        EXPECT_EQ(cabeza->reemplazo(), QString::fromUtf8(c.relleno)) << "the head's own fill is not changed";
    }
}

TEST(Numeracion, BadDigitCountsRaiseTheirErrors) {
    // A head's count comes from the spin box (up to 9999999) or a file (16 bits): the numbering takes 16 bits.
    const std::pair<int32_t, int> casos[] = {{-1, 5}, {-32768, 5}, {32768, 6}, {40000, 6}, {9999999, 6}};
    for (const auto& [cifras, numero] : casos) {
        try {
            NumeroFormateado(*Cabeza(1, 10, 0, cifras, "0"), 1);
            ADD_FAILURE() << cifras;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), numero) << cifras;
        }
    }
}

TEST(Numeracion, SeriesPlacementAroundTheNumber) {
    CabezaPtr c = Cabeza(1, 10, 0, 4, "0");
    c->setTexAntes(QStringLiteral("N"));
    c->setTextDespues(QStringLiteral("."));
    c->setTexMacro(QStringLiteral("A"));
    OpcionesNumeracion o;
    o.serie1 = QStringLiteral("[");
    o.serie2 = QStringLiteral("]");
    // The head's own before and after texts stay outermost. The series pair wraps the macro text
    // and goes before, after or on both sides of the number.
    const std::pair<Colocacion, const char*> casos[] = {{Colocacion::AntesDelNumero, "N[A]0001."},
                                                        {Colocacion::DespuesDelNumero, "N0001[A]."},
                                                        {Colocacion::AntesYDespues, "N[A]0001[A]."}};
    for (const auto& [colocacion, esperado] : casos) {
        o.colocacion = colocacion;
        const PartesTexto p = PartesDeCabeza(*c, o);
        EXPECT_EQ(p.antes + NumeroFormateado(*c, 1) + p.despues, QString::fromUtf8(esperado));
    }
    // With automatic assignment off the series disappears and only the head's own texts remain.
    o.asignacionAutomatica = false;
    const PartesTexto manual = PartesDeCabeza(*c, o);
    EXPECT_EQ(manual.antes + NumeroFormateado(*c, 1) + manual.despues, QStringLiteral("N0001."));
}

TEST(Numeracion, RecordNumberHasSixDigits) {
    EXPECT_EQ(NumeroRegistro(1), QStringLiteral("000001"));
    EXPECT_EQ(NumeroRegistro(99999), QStringLiteral("099999"));
    // Six digits is the least; a longer number is not cut.
    EXPECT_EQ(NumeroRegistro(1000000), QStringLiteral("1000000"));
}

namespace {

// A build that stops names where: the head, the page and the value beyond 32 bits, or the digit count
// beyond 16 bits; another fault names neither.
TEST(Numeracion, AStoppedBuildSaysWhichHeadAndWhatValue) {
    struct Caso {
        std::vector<CabezaPtr> cabezas;
        size_t cabeza;
        int64_t pagina;
        std::optional<int64_t> valor;
        std::optional<int64_t> cifras;
    };
    // With three pages, head 1 of the first case reaches 2147483646 + 2 = 2147483648 on page 2.
    // The descending head reaches -2147483647 − 2 = -2147483649, and the third gives 200000000 + 2
    // × 1000000000 = 2200000000. A digit count of 40000 stops on page 0 with no value.
    const Caso casos[] = {
        {{Cabeza(1, 3, 0, 1, "0"), Cabeza(2147483646, 2147483647, 0, 10, "0")}, 1, 2, 2147483648LL, std::nullopt},
        {{Cabeza(-2147483647, INT32_MIN, 0, 11, "0")}, 0, 2, -2147483649LL, std::nullopt},
        {{Cabeza(200000000, 2000000000, 1000000000, 10, "0")}, 0, 2, 2200000000LL, std::nullopt},
        {{Cabeza(1, 3, 0, 1, "0"), Cabeza(1, 3, 0, 40000, "0")}, 1, 0, std::nullopt, 40000},
        {{Cabeza(1, 3, 0, -1, "0")}, 0, 0, std::nullopt, std::nullopt},
    };
    OpcionesNumeracion opciones;
    opciones.paginas = 3;
    opciones.asignacionAutomatica = false;
    for (const Caso& k : casos) {
        std::optional<ErrorEjecucion> error;
        // The build returns a source even when it fails, filling error and keeping the fault on
        // the source, so both are checked.
        const auto fuente = FuenteNumerica::Construir(k.cabezas, CopiasTrabajo{}, opciones, false, error);
        ASSERT_TRUE(error);
        ASSERT_TRUE(fuente->fallo());
        EXPECT_EQ(fuente->fallo()->cabeza, k.cabeza);
        EXPECT_EQ(fuente->fallo()->pagina, k.pagina);
        EXPECT_EQ(fuente->fallo()->valor, k.valor);
        EXPECT_EQ(fuente->fallo()->cifras, k.cifras);
    }
    std::optional<ErrorEjecucion> error;
    // A head that stays in range builds without a fault and leaves error empty.
    EXPECT_FALSE(
        FuenteNumerica::Construir({Cabeza(1, 3, 0, 1, "0")}, CopiasTrabajo{}, opciones, false, error)->fallo());
    EXPECT_FALSE(error);
}

} // namespace
