/*
 * Builds the repeated fill and pads numbers from it.
 */
#include "core/numeracion/RepetirRelleno.h"

#include <algorithm>

QString RepetirRelleno(int16_t& cuenta, QString& relleno) {
    if (relleno.isEmpty()) {
        relleno = QStringLiteral("0");
    }
    if (cuenta <= 0) {
        return QString();
    }
    return relleno.repeated(cuenta);
}

void AnexarNumeroConRelleno(QStringView numero, int32_t cifras, QStringView cadena, QString& destino) {
    if (cifras <= 0) {
        return;
    }
    // A number longer than the count keeps its right end: 12345 with 3 digits gives 345; a fill
    // shorter than the gap is used whole.
    if (cifras <= numero.size()) {
        destino.append(numero.right(cifras));
        return;
    }
    destino.append(cadena.right(std::min<qsizetype>(cifras - numero.size(), cadena.size())));
    destino.append(numero);
}
