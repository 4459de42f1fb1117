#include "core/numeracion/RepetirRelleno.h"

QString RepetirRelleno(int16_t& cuenta, QString& relleno) {
    if (relleno.isEmpty()) {
        relleno = QStringLiteral("0");
    }
    if (cuenta <= 0) {
        return QString();
    }
    return relleno.repeated(cuenta);
}
