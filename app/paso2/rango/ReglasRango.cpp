/*
 * Pure range rules behind the status line: the count of numbers a range prints, that count's text
 * in the current language, and the digit count an end's text gives.
 */
#include "app/paso2/rango/ReglasRango.h"

#include "core/base/Lenguaje.h"

std::optional<int64_t> TotalNumeros(int32_t inicio, int32_t fin, int32_t salto, bool manual) {
    if (inicio >= fin) {
        return std::nullopt;
    }
    // Computed in 64 bits, so fin - inicio cannot overflow even from INT32_MIN to INT32_MAX.
    const int64_t distancia = int64_t{fin} - inicio;
    if (manual && salto > 1) {
        // Step 3 from 1 to 10 in the manual tab: 9 / 3 + 1 = 4 numbers (1, 4, 7, 10).
        return distancia / salto + 1;
    }
    return distancia + 1;
}

QString TextoTotalNumeros(int64_t total) {
    const QString texto = TextoIdioma(QStringLiteral("lbEstadoTotal"),
                                      QStringLiteral("Total de números a imprimir para cabezal seleccionado: "),
                                      QStringLiteral("Total of numbers to print for the selected head: "));
    return texto + QString::number(total);
}

int32_t CifrasDelFin(const QString& textoFin) {
    return static_cast<int32_t>(textoFin.size());
}
