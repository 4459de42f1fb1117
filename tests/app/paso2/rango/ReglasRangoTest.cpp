#include "app/paso2/rango/ReglasRango.h"
#include "app/paso2/cabezas/AsignacionManual.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"

#include <gtest/gtest.h>

namespace {

struct CasoFin {
    int32_t inicio;
    int32_t paginas;
    int32_t salto;
    bool conSalto;
    int32_t fin;
};

TEST(ReglasRango, EndFollowsStartPagesAndStep) {
    const CasoFin casos[] = {
        {1, 10, 3, true, 28},  // manual tab, step 3
        {1, 10, 3, false, 10}, // automatic tab: the box holds the gap
        {1, 10, 1, true, 10},  {1, 10, 0, true, 10}, {1, 10, -4, true, 10}, {995, 10, 1, false, 1004},
        {5, 10, 1, false, 14}, {0, 1, 1, false, 0},  {2, 10, 3, true, 29},  {3, 10, 3, true, 30},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FinDelRango(c.inicio, c.paginas, c.salto, c.conSalto), c.fin)
            << c.inicio << " " << c.paginas << " " << c.salto << " " << c.conSalto;
    }
}

TEST(ReglasRango, Overflow32Bits) {
    const CasoFin casos[] = {
        {1, 99999, 30000, true, 0},   // pages x step
        {2147483647, 2, 1, false, 0}, // pages + start - 1
        {2147483640, 2, 10, true, 0}, // the end itself
        // A partial result beyond 32 bits overflows even where the end would fit.
        {2147483647, 1, 1, false, 0},          // pages + start, before the - 1
        {-2147483647, 1, 2, true, 0},          // step - start
        {-2000000000, 1, 2000000000, true, 0}, // step - start; the end, -2000000000, fits
    };
    for (const auto& c : casos) {
        try {
            FinDelRango(c.inicio, c.paginas, c.salto, c.conSalto);
            ADD_FAILURE() << "no overflow for " << c.inicio << " " << c.paginas << " " << c.salto;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 6);
        }
    }
    // The largest partial results that still fit are no overflow.
    EXPECT_EQ(FinDelRango(2147483646, 1, 1, false), 2147483646);
    EXPECT_EQ(FinDelRango(-2147483647 + 2, 1, 2, true), -2147483647 + 2);
    EXPECT_EQ(FinDelRango(-2147483647 - 1, 1, 1, false), -2147483647 - 1);
}

TEST(ReglasRango, NumberTotal) {
    struct Caso {
        int32_t inicio, fin, salto;
        bool manual;
        std::optional<int64_t> total;
    } casos[] = {
        {1, 10, 1, false, 10},          {1, 10, 1, true, 10},
        {1, 28, 3, true, 10},  // only every third number prints
        {1, 10, 3, false, 10}, // the automatic tab's gap does not thin the range
        {1, 29, 3, true, 10},           {5, 5, 1, false, std::nullopt},
        {6, 5, 1, false, std::nullopt}, {-2147483647 - 1, 2147483647, 1, false, 4294967296LL},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TotalNumeros(c.inicio, c.fin, c.salto, c.manual), c.total) << c.inicio << "-" << c.fin;
    }
}

TEST(ReglasRango, TotalText) {
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(TextoTotalNumeros(10), QStringLiteral("Total de números a imprimir para cabezal seleccionado: 10"));
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_TRUE(TextoTotalNumeros(10).endsWith(QStringLiteral(": 10")));
    EXPECT_FALSE(TextoTotalNumeros(10).startsWith(QStringLiteral("Total de")));
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

} // namespace
