#include "core/numeracion/LineaCabeza.h"

#include "core/numeracion/RepetirRelleno.h"
#include "core/trabajo/ClsCabezas.h"

#include <algorithm>

namespace {

QString rango(const QString& a, const QString& b) {
    return QStringLiteral("\t (") + (a.isEmpty() ? QStringLiteral("0") : a) + QStringLiteral(" | ") +
           (b.isEmpty() ? QStringLiteral("0") : b) + QStringLiteral(") ");
}

} // namespace

QString NumeroConRelleno(const QString& numero, int32_t cifras, const QString& relleno) {
    if (cifras <= 0)
        return QString();
    // The fill repeats at most 32767 times, the most a digit count can ask of it.
    int16_t cuenta = int16_t(std::min<int32_t>(cifras, INT16_MAX));
    QString r = relleno;
    return (RepetirRelleno(cuenta, r) + numero).right(cifras);
}

QString LineaCabezaSerie(const ClsCabezas& cabeza, int32_t cifras, const QString& relleno, const QString& antes,
                         const QString& despues, int colocacion) {
    auto valor = [&](int32_t v) {
        const QString n = NumeroConRelleno(QString::number(v), cifras, relleno);
        switch (colocacion) {
        case SerieAntes:
            return cabeza.TextoAnterior() + n + despues;
        case SerieDespues:
            return antes + n + cabeza.TextoPosterior();
        default:
            return cabeza.TextoAnterior() + n + cabeza.TextoPosterior();
        }
    };
    return cabeza.nombre() + rango(valor(cabeza.min()), valor(cabeza.max()));
}

QString TextoRangoCabeza(const QString& inicio, const QString& fin, int32_t cifras, const QString& relleno,
                         const QString& antes, const QString& despues) {
    return rango(antes + NumeroConRelleno(inicio, cifras, relleno) + despues,
                 antes + NumeroConRelleno(fin, cifras, relleno) + despues);
}
