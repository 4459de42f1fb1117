/*
 * Compares ValorCabeza and NumeroFormateado with a 64-bit model on twenty thousand random heads.
 * The heads come from a fixed seed, so a failure repeats on every run. Extreme minimums,
 * descending ranges, steps from negative to very large and pages up to 99998 push values past 32
 * bits. In those cases the model returns nothing and ValorCabeza must throw the overflow error
 * instead.
 */
#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>

// The value and formatted number of random heads against a second computation written from the rules:
// 32-bit arithmetic that overflows at any step, and the last n characters of the fill string followed
// by the value.

namespace {

constexpr int64_t kMin32 = -2147483647LL - 1;
constexpr int64_t kMax32 = 2147483647LL;

// Keeps a value only if it fits a signed 32-bit integer.
std::optional<int64_t> en32(int64_t v) {
    return v < kMin32 || v > kMax32 ? std::nullopt : std::optional<int64_t>(v);
}

// The value of a head on page p, or nothing on overflow.
std::optional<int64_t> valorModelo(int64_t min, int64_t max, int64_t salto, int64_t p) {
    if (min > max) {
        // A descending range counts down by one per page whatever the step.
        return en32(min - p);
    }
    if (salto <= 0) {
        return en32(min + p);
    }
    // The product is checked on its own first, so a step times page past 32 bits is an overflow
    // even when adding min would bring it back into range.
    const std::optional<int64_t> producto = en32(salto * p);
    return producto ? en32(min + *producto) : std::nullopt;
}

// Worked example: four digits, fill ab and value 7 give abababab7, whose last four characters are
// bab7. Zero or fewer digits give an empty string.
QString numeroModelo(int cifras, QString relleno, int64_t valor) {
    if (relleno.isEmpty()) {
        relleno = QStringLiteral("0");
    }
    const QString todo = relleno.repeated(qMax(0, cifras)) + QString::number(valor);
    return cifras <= 0 ? QString() : todo.right(cifras);
}

int64_t elegir(std::mt19937& azar, std::initializer_list<int64_t> valores) {
    return *(valores.begin() + azar() % valores.size());
}

TEST(NumeracionAzar, MatchesTheRulesOnRandomHeads) {
    std::mt19937 azar(1714);
    const QStringList rellenos = {"", "0", " ", "ab", "*", "xyz"};
    for (int i = 0; i < 20000; ++i) {
        const int64_t min = azar() % 3 == 0 ? elegir(azar, {kMin32, -2000000000, -5, 0, 7, 2147483000, kMax32})
                                            : int64_t(azar() % 2000) - 500;
        const int64_t max = azar() % 2 == 0 ? min + int64_t(azar() % 1000) : min - int64_t(azar() % 1000);
        const int64_t salto = elegir(azar, {-3, 0, 1, 2, 5, 30000, 2000000000});
        const int64_t pagina = elegir(azar, {0, 1, 2, 9, 99998});
        const int cifras = int(azar() % 14);
        const QString relleno = rellenos[qsizetype(azar() % rellenos.size())];

        CabezaPtr h = NuevaCabezaVacia();
        // min and max were drawn with up to 1000 added or taken away, which can leave 32 bits, so
        // they are clamped before being stored.
        h->setMin(int32_t(std::clamp(min, kMin32, kMax32)));
        h->setMax(int32_t(std::clamp(max, kMin32, kMax32)));
        h->setSalto(int32_t(salto));
        h->setCifras(cifras);
        h->setReemplazo(relleno);
        const std::optional<int64_t> esperado = valorModelo(h->min(), h->max(), salto, pagina);

        std::optional<int64_t> obtenido;
        // On overflow ValorCabeza throws and obtenido stays empty, which must match the model's
        // nullopt.
        try {
            obtenido = ValorCabeza(*h, int32_t(pagina));
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), ErrorEjecucion::Desbordamiento);
        }
        ASSERT_EQ(obtenido, esperado) << "head " << i << ": min " << h->min() << ", max " << h->max() << ", step "
                                      << salto << ", page " << pagina;
        if (obtenido) {
            ASSERT_EQ(NumeroFormateado(*h, int32_t(*obtenido)), numeroModelo(cifras, relleno, *obtenido))
                << "head " << i << ": value " << *obtenido << ", digits " << cifras << ", fill "
                << relleno.toStdString();
            EXPECT_EQ(h->reemplazo(), relleno); // the head keeps its own fill
        }
    }
}

} // namespace
