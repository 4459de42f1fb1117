#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/ConteoTrabajo.h"

// The pages count as its box's text reads; none when the text is no number.
using PaginasSerie = std::optional<double>;

// What the automatic tab's editors hold at the moment of Apply.
struct ParametrosSerie {
    int32_t inicio = 0;   // upMin.Value
    int32_t fin = 0;      // upTope.Value
    ConteoTrabajo salto;  // Text3: the gap between consecutive blocks
    PaginasSerie paginas; // upPag's number
    bool bloques = false; // exactly one head selected: consecutive blocks, else the same range
    bool autocompletarCifras = false;
    int32_t cifras = 0; // upcifras.Value
    QString serie1;     // txSerie1
    QString serie2;     // txSerie2
    QString antes;      // txAntes
    QString despues;    // txDespues
    QString relleno;    // txReemplazo
    int colocacion = 0; // ColocacionSerie
};

// A range for every head, or why none can be given.
struct RangosSerie {
    std::vector<std::optional<std::pair<int32_t, int32_t>>> rangos; // none for the copies head
    int32_t cifras = 0;                                             // the digit count every head takes
    int64_t mayor = 0;                                              // the number of the ranges with the most digits
    QString error;                                                  // empty when the ranges fit
};

// Whether head i is the copies head.
bool EsCabezaEspecial(const std::vector<CabezaPtr>& cabezas, size_t i);

// The ranges of the automatic assignment, in 64-bit arithmetic: a gap that is no number or a block
// beyond 32 bits is refused before any head changes.
RangosSerie CalcularRangosSerie(const std::vector<CabezaPtr>& cabezas, const ParametrosSerie& p);

// Writes ranges and formats into the heads and returns the new head-list line of each head it gave a
// range (none for the copies head, whose line stays). `calcularMacro` gives the next series text and is
// called once per head written, in order. Every written head gets step 0: one page per number.
std::vector<std::optional<QString>> AplicarSerie(std::vector<CabezaPtr>& cabezas, const ParametrosSerie& p,
                                                 const RangosSerie& rangos,
                                                 const std::function<QString()>& calcularMacro);
