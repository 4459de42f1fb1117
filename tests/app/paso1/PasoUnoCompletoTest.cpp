// Step 1's answer to the wizard, read from the job state alone.
#include "app/paso1/PasoUnoCompleto.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <gtest/gtest.h>

// Each row sets the source, the heads count text and whether a project was taken. The rows show
// that a new job needs a count from 1 to 9999 that parses, and ignores a taken project. An
// existing source instead needs a taken project that holds heads, and no source at all is never
// complete.
TEST(PasoUnoCompleto, AnswersFromTheSourceTheProjectTakenAndTheHeadsCount) {
    struct Caso {
        const char* estado;
        OrigenTrabajo origen;
        const char* cabezas;
        bool adoptado;
        bool completo;
    };
    const Caso casos[] = {
        {"no source chosen, heads counted", OrigenTrabajo::Ninguno, "3", true, false},
        {"a new job of no heads", OrigenTrabajo::Nuevo, "0", false, false},
        {"a new job of one head", OrigenTrabajo::Nuevo, "1", false, true},
        {"a new job at the heads' limit", OrigenTrabajo::Nuevo, "9999", false, true},
        {"a new job whose count is no number", OrigenTrabajo::Nuevo, "abc", false, false},
        {"a new job whose count is beyond any box", OrigenTrabajo::Nuevo, "10000000", false, false},
        // A project taken before the user chose a new job is not what this job goes on from.
        {"a new job after a project was taken", OrigenTrabajo::Nuevo, "2", true, true},
        {"an existing source naming nothing taken", OrigenTrabajo::Existente, "3", false, false},
        {"an existing source with its project taken", OrigenTrabajo::Existente, "3", true, true},
        {"a project taken that holds no heads", OrigenTrabajo::Existente, "0", true, false},
    };
    for (const Caso& caso : casos) {
        // Each row's description labels any failure inside the loop.
        SCOPED_TRACE(caso.estado);
        EstadoTrabajo estado;
        estado.mOrigen = caso.origen;
        // The count is read from text, so "abc" and "10000000" reach PasoUnoCompleto through the
        // same reader as a valid count.
        estado.mConteoCabezas.leer(QString::fromLatin1(caso.cabezas));
        estado.mProyectoAdoptado = caso.adoptado;
        EXPECT_EQ(PasoUnoCompleto(estado), caso.completo);
    }
}
