/*
 * Computes a head's range end and its count of printed numbers in 64-bit arithmetic. comprobar32
 * checks each result against the 32-bit range and raises Overflow when it falls outside; the other
 * two functions format the count and measure the end text.
 */
#include "editors/rango/ReglasRango.h"

#include "common/ErrorEjecucion.h"
#include "model/Lenguaje.h"

#include <limits>

namespace {

int64_t comprobar32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return v;
}

} // namespace

int32_t FinDelRango(int32_t inicio, int32_t paginas, int32_t salto, bool conSalto) {
    if (conSalto && salto > 1) {
        // pages x step is a 32-bit product of its own, so it overflows even when the end would fit.
        const int64_t producto = comprobar32(int64_t{paginas} * salto);
        // The end is inicio + (paginas - 1) × salto: start 5, 3 pages, step 2 gives 6 - (2 - 5) =
        // 9, for the numbers 5, 7 and 9.
        return static_cast<int32_t>(comprobar32(producto - (int64_t{salto} - inicio)));
    }
    // Start 5 with 3 pages ends at 7.
    return static_cast<int32_t>(comprobar32(int64_t{paginas} + inicio - 1));
}

std::optional<int64_t> TotalNumeros(int32_t inicio, int32_t fin, int32_t salto, bool manual) {
    // An equal start and end also gives nothing, not a count of 1.
    if (inicio >= fin) {
        return std::nullopt;
    }
    const int64_t distancia = int64_t{fin} - inicio;
    if (manual && salto > 1) {
        // Integer division: start 5, end 9, step 2 gives 4 / 2 + 1 = 3.
        return distancia / salto + 1;
    }
    return distancia + 1;
}

QString TextoTotalNumeros(int64_t total) {
    const QString texto = LenguajeIngles() ? QStringLiteral("Total of numbers to print for the selected head: ")
                                           : QStringLiteral("Total de números a imprimir para cabezal seleccionado: ");
    return texto + QString::number(total);
}

int32_t CifrasDelFin(const QString& textoFin) {
    // Counts every character of the text, including any sign or blanks.
    return static_cast<int32_t>(textoFin.size());
}
