// Step 2's answer to the wizard, read from the job state alone: the heads, the copies, the kind and who gave
// the ranges.
#include "app/paso2/PasoDosCompleto.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>

namespace {

// Names one head's range: its minimum, maximum and step.
struct Rango {
    const char* nombre;
    int32_t min;
    int32_t max;
    int32_t salto;
};

// Builds a head from a Rango through NuevaCabezaVacia and its setters.
CabezaPtr cabeza(const Rango& r) {
    CabezaPtr h = NuevaCabezaVacia();
    h->setNombre(QString::fromLatin1(r.nombre));
    h->setMin(r.min);
    h->setMax(r.max);
    h->setSalto(r.salto);
    return h;
}

} // namespace

// Each row gives a set of heads, the pages, the job kind, the source and the two flags. It also
// gives the expected answer, so one loop covers every combination listed.
TEST(PasoDosCompleto, AnswersFromTheHeadsTheCopiesAndWhoGaveTheRanges) {
    struct Caso {
        const char* estado;
        std::vector<Rango> cabezas;
        // When set, a null head is pushed after the listed ones.
        bool faltaUna; // a head slot left empty after the others
        bool texto;
        OrigenTrabajo origen;
        bool aMano;
        bool copias;
        bool completo;
        // Five pages unless a row gives another count.
        int paginas = 5;
    };
    const Rango sinValores{"A", 0, 0, 0};
    // cubre spans 1 to 5, five numbers for five pages; otraCubre does the same from 6 to 10.
    const Rango cubre{"A", 1, 5, 0};
    const Rango otraCubre{"B", 6, 10, 0};
    // corta spans only 6 to 8, three numbers against five pages, so it falls short.
    const Rango corta{"B", 6, 8, 0};
    const Rango conSalto{"B", 1, 9, 2}; // a stepped manual range spans more numbers than pages
    // alReves runs from 10 down to 6; its row expects it to count as covering the pages.
    const Rango alReves{"B", 10, 6, 0};
    // The "<ESPECIAL>" head is only complete once copies are marked as assigned.
    const Rango especial{"<ESPECIAL>", 1, 1, 0};
    const Caso casos[] = {
        {"a new job's heads without values",
         {sinValores, sinValores},
         false,
         false,
         OrigenTrabajo::Nuevo,
         false,
         false,
         false},
        {"one head of two over the pages", {cubre, corta}, false, false, OrigenTrabajo::Nuevo, true, false, false},
        {"both heads over the pages", {cubre, otraCubre}, false, false, OrigenTrabajo::Nuevo, true, false, true},
        {"a range running down over the pages",
         {cubre, alReves},
         false,
         false,
         OrigenTrabajo::Nuevo,
         false,
         false,
         true},
        {"a stepped range", {cubre, conSalto}, false, false, OrigenTrabajo::Nuevo, true, false, true},
        {"heads over the pages, copies not set",
         {cubre, especial},
         false,
         false,
         OrigenTrabajo::Nuevo,
         false,
         false,
         false},
        {"heads over the pages, copies set", {cubre, especial}, false, false, OrigenTrabajo::Nuevo, false, true, true},
        {"no heads at all", {}, false, false, OrigenTrabajo::Nuevo, false, false, false},
        // A head without values spans one number: it is still no assignment of a one-page job.
        {"one page, a head numbered and one without values",
         {{"A", 1, 1, 0}, sinValores},
         false,
         false,
         OrigenTrabajo::Nuevo,
         true,
         false,
         false,
         1},
        {"one page, both heads numbered",
         {{"A", 1, 1, 0}, {"B", 2, 2, 0}},
         false,
         false,
         OrigenTrabajo::Nuevo,
         true,
         false,
         true,
         1},
        {"a head slot empty", {cubre}, true, false, OrigenTrabajo::Nuevo, false, false, false},
        {"a text job's table", {}, false, true, OrigenTrabajo::Nuevo, false, false, true},
        {"an opened project's heads short of the pages",
         {cubre, corta},
         false,
         false,
         OrigenTrabajo::Existente,
         false,
         false,
         true},
        {"an opened project's heads given short ranges by hand",
         {cubre, corta},
         false,
         false,
         OrigenTrabajo::Existente,
         true,
         false,
         false},
        {"an opened project's heads given full ranges by hand",
         {cubre, otraCubre},
         false,
         false,
         OrigenTrabajo::Existente,
         true,
         false,
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estado);
        EstadoTrabajo estado;
        // Pages are read from text, as the step 1 box gives them.
        estado.mConteoPaginas.leer(QString::number(caso.paginas));
        for (const Rango& r : caso.cabezas)
            estado.mCabezas.push_back(cabeza(r));
        if (caso.faltaUna)
            estado.mCabezas.push_back(nullptr);
        // wqz marks a text job; the text-table row with no heads is complete on that alone.
        estado.mExtension = caso.texto ? QStringLiteral("wqz") : QStringLiteral("vqz");
        estado.mOrigen = caso.origen;
        // For an opened project, short ranges pass only while the ranges were not given by hand.
        estado.mRangosAMano = caso.aMano;
        estado.mCopiasAsignadas = caso.copias;
        EXPECT_EQ(PasoDosCompleto(estado), caso.completo);
    }
}
