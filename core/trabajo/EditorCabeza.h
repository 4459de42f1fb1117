#pragma once

#include "core/trabajo/ConteoTrabajo.h"

#include <QString>
#include <cstdint>
#include <limits>

// Step 2's head editors as the user last set them: what Apply gives the selected heads and the series
// gives every head. The page's boxes show it; each box writes its value here as it changes.
struct EditorCabeza {
    ConteoTrabajo inicio;   // upMin: the first number
    ConteoTrabajo fin;      // upTope: the last number, computed from the start, the pages and the step
    ConteoTrabajo salto;    // Text3: the step between numbers, or the gap between blocks
    ConteoTrabajo cifras;   // upcifras: the digit count
    bool autoCifras = true; // chCifras: the digit count follows the end's length
    QString textoAntes;     // txAntes
    QString textoDespues;   // txDespues
    QString relleno;        // txReemplazo: what fills the digits before the number

    // A count as its box takes it: 0 when the text is no 32-bit number.
    static int32_t numero(const ConteoTrabajo& conteo) {
        return conteo.valorHasta(double(std::numeric_limits<int32_t>::max()));
    }
    // No range set yet: start and end both read "0".
    bool sinRango() const { return inicio.texto() == QStringLiteral("0") && fin.texto() == QStringLiteral("0"); }
};
