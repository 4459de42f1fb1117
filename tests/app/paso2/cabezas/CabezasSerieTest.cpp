/*
 * Tests the series assignment over several heads. CalcularRangosSerie works out from a
 * ParametrosSerie each head's range and the digit count, or an error text. AplicarSerie then takes
 * those results and writes the ranges, the texts and a step of 0 into the heads. It calls the
 * given generator for each head's series text and returns, per head, an optional new list line.
 * With an error in the computed result it leaves the heads as they were. LineaCabeza and
 * TextoRangoCabeza build the range text shown for a head in the list and in the editors.
 */
#include "app/paso2/cabezas/AsignacionSerie.h"
#include "core/base/Numeros.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>

namespace {

// Fresh empty heads, named in the given order.
std::vector<CabezaPtr> cabezas(const QStringList& nombres) {
    std::vector<CabezaPtr> v;
    for (const QString& n : nombres) {
        CabezaPtr h = NuevaCabezaVacia();
        h->setNombre(n);
        v.push_back(h);
    }
    return v;
}

// Series parameters as the editors would give them: the page count is set only when its text is a
// number, the digit count is the length of the end (100 gives 3) and the fill is 0.
ParametrosSerie serie(int32_t inicio, int32_t fin, const QString& salto, const QString& paginas, bool bloques) {
    ParametrosSerie p;
    p.inicio = inicio;
    p.fin = fin;
    p.salto.leer(salto);
    if (EsNumerico(paginas))
        p.paginas = CDbl(paginas); // what the pages box's text reads as
    p.bloques = bloques;
    p.cifras = int32_t(QString::number(fin).size());
    p.relleno = QStringLiteral("0");
    return p;
}

using Pares = std::vector<std::pair<int32_t, int32_t>>;

// Each head's start and end, in head order.
Pares rangosDe(const std::vector<CabezaPtr>& v) {
    Pares r;
    for (const auto& h : v)
        r.emplace_back(h->min(), h->max());
    return r;
}

} // namespace

TEST(CabezasSerie, RangesOfTheTwoWays) {
    struct Caso {
        const char* nombre;
        int32_t inicio;
        int32_t fin;
        QString salto;
        bool bloques;
        Pares esperado;
    };
    // In blocks each head gets a range as long as the first, starting after the previous end plus
    // the gap: 100 + 5 + 1 = 106, and with a gap of -20 it is 149 - 20 + 1 = 130. With the same
    // range every head gets the first range, and the gap is not read.
    const std::vector<Caso> casos = {
        {"blocks, gap 0", 1, 100, "0", true, {{1, 100}, {101, 200}, {201, 300}}},
        {"blocks, gap 5", 1, 100, "5", true, {{1, 100}, {106, 205}, {211, 310}}},
        {"same range", 1, 100, "5", false, {{1, 100}, {1, 100}, {1, 100}}},
        {"same range ignores a gap that is no number", 1, 100, "x", false, {{1, 100}, {1, 100}, {1, 100}}},
        {"blocks, negative gap", 50, 149, "-20", true, {{50, 149}, {130, 229}, {210, 309}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = cabezas({"A", "B", "C"});
        const auto p = serie(c.inicio, c.fin, c.salto, "100", c.bloques);
        const RangosSerie r = CalcularRangosSerie(v, p);
        ASSERT_TRUE(r.error.isEmpty());
        // No generator is given, so no series text is written.
        AplicarSerie(v, p, r, {});
        EXPECT_EQ(rangosDe(v), c.esperado);
    }
}

TEST(CabezasSerie, RefusesGapsAndBlocksOutside32BitsWithoutChangingHeads) {
    struct Caso {
        const char* nombre;
        int32_t inicio;
        QString salto;
        QString paginas;
    };
    // Each gap either cannot be read as a number or is one that CalcularRangosSerie refuses as
    // beyond 32 bits.
    const std::vector<Caso> casos = {
        {"gap is no number", 1, "abc", "100"},
        {"gap beyond 32 bits", 1, "99999999999", "100"},
        {"block start beyond 32 bits", 1, "2147483600", "100"},
        {"block end beyond 32 bits", 2147480000, "0", "99999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = cabezas({"A", "B"});
        v[0]->setMin(7);
        v[0]->setMax(8);
        auto p = serie(c.inicio, c.inicio + 99, c.salto, c.paginas, true);
        const RangosSerie r = CalcularRangosSerie(v, p);
        EXPECT_FALSE(r.error.isEmpty());
        // Even with a generator, applying an erroneous result changes no range or series text; the
        // second head keeps its empty 0 to 0.
        AplicarSerie(v, p, r, [] { return QStringLiteral("X"); });
        EXPECT_EQ(rangosDe(v), (Pares{{7, 8}, {0, 0}}));
        EXPECT_TRUE(v[0]->texMacro().isEmpty());
    }
}

TEST(CabezasSerie, CopiesHeadGetsFormatOnlyInBlocksAndIsLeftAloneInSameRange) {
    for (bool bloques : {true, false}) {
        SCOPED_TRACE(bloques ? "blocks" : "same range");
        auto v = cabezas({"A", "B", kNombreEspecial});
        v[2]->setMin(1);
        v[2]->setMax(2);
        auto p = serie(1, 100, "0", "100", bloques);
        p.antes = QStringLiteral("N-");
        int llamadas = 0;
        const RangosSerie r = CalcularRangosSerie(v, p);
        // The generator returns A, B, C in call order, so the second head's B shows it took the
        // second call in both modes.
        const auto lineasNuevas = AplicarSerie(v, p, r, [&] { return QString(QChar('A' + llamadas++)); });
        // The copies head keeps its own 1 to 2 in both modes and gets no new list line.
        EXPECT_EQ(v[2]->min(), 1);
        EXPECT_EQ(v[2]->max(), 2);
        EXPECT_FALSE(lineasNuevas[2].has_value());
        EXPECT_EQ(v[2]->texAntes(), bloques ? QStringLiteral("N-") : QString());
        // The series advances over the copies head only where it is written.
        EXPECT_EQ(llamadas, bloques ? 3 : 2);
        EXPECT_EQ(v[1]->texMacro(), QStringLiteral("B"));
    }
}

TEST(CabezasSerie, EveryWrittenHeadGetsStepZero) {
    auto v = cabezas({"A", "B"});
    v[0]->setSalto(3);
    v[1]->setSalto(3);
    // Both heads had step 3 before the series.
    const auto p = serie(1, 10, "0", "10", false);
    AplicarSerie(v, p, CalcularRangosSerie(v, p), {});
    EXPECT_EQ(v[0]->salto(), 0);
    EXPECT_EQ(v[1]->salto(), 0);
}

// Blocks of 50 give 1 to 50, 51 to 100 and 101 to 150; with automatic digits the count is the
// length of the largest end, 150 giving 3, instead of the 2 that serie() took from 50.
TEST(CabezasSerie, BlocksWithAutoDigitsTakeTheLargestEndLength) {
    auto v = cabezas({"A", "B", "C"});
    auto p = serie(1, 50, "0", "50", true);
    p.autocompletarCifras = true;
    const RangosSerie r = CalcularRangosSerie(v, p);
    EXPECT_EQ(r.cifras, 3);
    const auto nuevas = AplicarSerie(v, p, r, {});
    EXPECT_EQ(v[0]->cifras(), 3);
    // A line is the name, a tab and both ends padded to the digit count, in parentheses.
    EXPECT_EQ(*nuevas[0], QStringLiteral("A\t (001 | 050) "));
    EXPECT_EQ(*nuevas[2], QStringLiteral("C\t (101 | 150) "));

    // Without auto-completion the editors' count holds.
    p.autocompletarCifras = false;
    EXPECT_EQ(CalcularRangosSerie(v, p).cifras, 2);
}

TEST(CabezasSerie, HeadLineFormat) {
    struct Caso {
        const char* nombre;
        int32_t min, max, cifras;
        QString relleno, antes, despues, serie1, macro, serie2;
        int colocacion;
        QString linea;
    };
    // Each number is padded on the left with the fill to the digit count and cut to that many last
    // digits, so 1234 at 3 digits shows 234. An empty fill acts as 0, and "ab" with 7 at 3 digits
    // gives ab7. A count of 0 shows 0 for both ends. The series text, wrapped in serie1 and
    // serie2, goes before, after or on both sides of the number, inside the fixed texts before and
    // after.
    const std::vector<Caso> casos = {
        {"plain", 1, 100, 4, "0", "", "", "", "", "", SerieAntes, "H\t (0001 | 0100) "},
        {"cut to digit count", 1234, 1333, 3, "0", "", "", "", "", "", SerieAntes, "H\t (234 | 333) "},
        {"empty fill counts as 0", 7, 9, 3, "", "", "", "", "", "", SerieAntes, "H\t (007 | 009) "},
        {"two-character fill", 7, 9, 3, "ab", "", "", "", "", "", SerieAntes, "H\t (ab7 | ab9) "},
        {"zero digits shows 0", 1, 10, 0, "0", "", "", "", "", "", SerieAntes, "H\t (0 | 0) "},
        {"series before", 1, 2, 1, "0", "N-", "-X", "[", "A", "]", SerieAntes, "H\t (N-[A]1-X | N-[A]2-X) "},
        {"series after", 1, 2, 1, "0", "N-", "-X", "[", "A", "]", SerieDespues, "H\t (N-1[A]-X | N-2[A]-X) "},
        {"series both sides", 1, 2, 1, "0", "N-", "-X", "[", "A", "]", SerieAmbos, "H\t (N-[A]1[A]-X | N-[A]2[A]-X) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CabezaPtr h = NuevaCabezaVacia();
        h->setNombre(QStringLiteral("H"));
        h->setMin(c.min);
        h->setMax(c.max);
        h->setCifras(c.cifras);
        h->setReemplazo(c.relleno);
        h->setTexAntes(c.antes);
        h->setTextDespues(c.despues);
        h->setTexMacro(c.macro);
        EXPECT_EQ(LineaCabeza(*h, c.serie1, c.serie2, c.colocacion), c.linea);
    }
}

TEST(CabezasSerie, RangeTextOfTheEditors) {
    // The editors' form takes the start, end and texts as strings and gives the same range part as
    // a head's line, without the name.
    EXPECT_EQ(TextoRangoCabeza("1", "10", 3, "0", "", ""), QStringLiteral("\t (001 | 010) "));
    EXPECT_EQ(TextoRangoCabeza("1", "28", 2, "0", "N", "X"), QStringLiteral("\t (N01X | N28X) "));
    EXPECT_EQ(TextoRangoCabeza("1", "10", 0, "0", "", ""), QStringLiteral("\t (0 | 0) "));
}
