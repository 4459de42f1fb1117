/*
 * Checks the functions that judge a job's heads without any widget: HayValoresAsignados,
 * RangoCompletoAsignado and ControlPaginas. Each test builds an EstadoTrabajo from rows with
 * estadoCon and runs a table of cases through the functions. The error test reads the error-log
 * INI that ControlPaginas writes when a head cannot be judged.
 */
#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

namespace {

// One head's row. A salto of 0 means no step. The name C makes an ordinary head, and E makes the
// copies head.
struct Rango {
    int32_t min;
    int32_t max;
    int32_t salto = 0;
    QString nombre = QStringLiteral("C");
};

// Builds one fresh empty head per row, in row order, with the row's min, max, step and name.
EstadoTrabajo estadoCon(const std::vector<Rango>& rangos) {
    EstadoTrabajo e;
    for (const Rango& r : rangos) {
        CabezaPtr h = NuevaCabezaVacia();
        h->setMin(r.min);
        h->setMax(r.max);
        h->setSalto(r.salto);
        h->setNombre(r.nombre);
        e.mCabezas.push_back(h);
    }
    return e;
}

const QString E = kNombreEspecial;

} // namespace

// A head spans the pages when its range holds exactly as many values as there are pages. For
// example, 11..20 or 20..11 over 10 pages holds 10 values. A stepped 1..28 by 3 does not span.
// INT32_MIN..INT32_MAX has values but overflows 32 bits, so it spans nothing. A single head over
// one page passes with no range at all.
TEST(CabezasChequeos, ValuesAndFullRangeAcrossJobShapes) {
    struct Caso {
        const char* nombre;
        std::vector<Rango> cabezas;
        int32_t paginas;
        bool hayValores;
        bool rangoCompleto;
    };
    const std::vector<Caso> casos = {
        {"no heads", {}, 10, false, false},
        {"one unassigned head", {{0, 0}}, 10, false, false},
        {"one head is judged by its slot", {{1, 10}}, 10, true, true},
        {"one head with one page and no range", {{0, 0}}, 1, false, true},
        {"two heads, one spanning the pages", {{0, 0}, {11, 20}}, 10, true, true},
        {"range written backwards spans too", {{20, 11}, {0, 0}}, 10, true, true},
        {"stepped range does not span", {{1, 28, 3}, {2, 29, 3}}, 10, true, false},
        {"negative end is no value", {{-5, -1}, {0, 0}}, 10, false, false},
        {"range wider than 32 bits spans nothing", {{INT32_MIN, INT32_MAX}, {0, 0}}, 10, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const EstadoTrabajo e = estadoCon(c.cabezas);
        EXPECT_EQ(HayValoresAsignados(e), c.hayValores);
        EXPECT_EQ(RangoCompletoAsignado(e, c.paginas), c.rangoCompleto);
    }
}

// resize leaves a null slot; both checks answer false for it rather than failing.
TEST(CabezasChequeos, EmptySlotHoldsNoValues) {
    EstadoTrabajo e;
    e.mCabezas.resize(1);
    EXPECT_FALSE(HayValoresAsignados(e));
    EXPECT_FALSE(RangoCompletoAsignado(e, 1));
}

// ControlPaginas returns true when the job is incomplete. A step above 1 counts every step-th
// value: 1..28 by 3 is 10 values for 10 pages, so complete. Step 0 or 1 counts all 28 values, so
// incomplete. The copies head E counts only when mCopiasAsignadas is set, whatever its own range;
// an ordinary head that falls short still makes the job incomplete.
TEST(CabezasChequeos, ControlPaginasTable) {
    struct Caso {
        const char* nombre;
        std::vector<Rango> cabezas;
        int32_t paginas;
        bool copiasAsignadas; // the copies were applied (or read with an opened project's heads)
        bool incompleto;
    };
    const std::vector<Caso> casos = {
        {"no slot at all", {}, 10, false, true},
        {"all heads span the pages", {{1, 10}, {11, 20}}, 10, false, false},
        {"one head short", {{1, 10}, {1, 5}}, 10, false, true},
        {"unassigned head", {{1, 10}, {0, 0}}, 10, false, true},
        {"empty range counts with one page", {{0, 0}}, 1, false, false},
        {"stepped head judged by its own step", {{1, 28, 3}}, 10, false, false},
        {"head without a step is not stepped", {{1, 28, 0}}, 10, false, true},
        {"step 1 is no stepped range", {{1, 28, 1}}, 10, false, true},
        {"two copies applied, 5 pages", {{1, 5}, {1, 1, 0, E}}, 5, true, false},
        {"four copies applied, 5 pages", {{1, 5}, {1, 3, 0, E}}, 5, true, false},
        {"one copy applied counts as complete", {{1, 5}, {1, 0, 0, E}}, 5, true, false},
        {"copies never applied", {{1, 5}, {0, 0, 0, E}}, 5, false, true},
        {"copies head size equal to pages needs its copies applied", {{1, 2}, {1, 0, 0, E}}, 2, false, true},
        {"copies head size equal to pages with its copies applied", {{1, 2}, {1, 0, 0, E}}, 2, true, false},
        {"copies head with values but never applied", {{1, 5}, {1, 3, 0, E}}, 5, false, true},
        {"copies before an incomplete head still reports", {{1, 0, 0, E}, {1, 3}}, 5, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoTrabajo e = estadoCon(c.cabezas);
        e.mCopiasAsignadas = c.copiasAsignadas;
        EXPECT_EQ(ControlPaginas(e, c.paginas), c.incompleto);
    }
}

// The data folder is cleared first, so the log entries read here come from these calls. A null
// head is logged under frmMain/ControlPaginas and reported as incomplete.
TEST(CabezasChequeos, ControlPaginasErrorIsLoggedAndReportsIncomplete) {
    CarpetaTemporal::limpiarDatos();
    EstadoTrabajo e = estadoCon({{1, 10}});
    e.mCabezas.push_back(nullptr);
    EXPECT_TRUE(ControlPaginas(e, 10));
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("ControlPaginas"), RutaErrorLog()),
              QStringLiteral("91- Object variable or With block variable not set"));

    // A complete job before the failing head is still reported incomplete.
    EstadoTrabajo desborde = estadoCon({{1, 10}, {INT32_MIN, INT32_MAX}});
    EXPECT_TRUE(ControlPaginas(desborde, 10));
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("ControlPaginas"), RutaErrorLog()),
              QStringLiteral("6- Overflow"));
}
