#include "core/numeracion/LineaCabeza.h"

#include "core/numeracion/Numeracion.h"
#include "core/numeracion/RepetirRelleno.h"
#include "core/trabajo/ClsCabezas.h"

#include <algorithm>

namespace {

QString rango(const QString& a, const QString& b) {
    return QStringLiteral("\t (") + (a.isEmpty() ? QStringLiteral("0") : a) + QStringLiteral(" | ") +
           (b.isEmpty() ? QStringLiteral("0") : b) + QStringLiteral(") ");
}

} // namespace

QString NumeroConRelleno(QStringView numero, int32_t cifras, const QString& relleno) {
    if (cifras <= 0)
        return QString();
    // The fill repeats at most 32767 times, the most a digit count can ask of it.
    int16_t cuenta = int16_t(std::min<int32_t>(cifras, INT16_MAX));
    QString r = relleno;
    QString texto;
    AnexarNumeroConRelleno(numero, cifras, RepetirRelleno(cuenta, r), texto);
    return texto;
}

QString LineaCabeza(const ClsCabezas& cabeza, const QString& serie1, const QString& serie2, int colocacion) {
    OpcionesNumeracion opciones;
    opciones.serie1 = serie1;
    opciones.serie2 = serie2;
    opciones.colocacion = colocacion == SerieAntes     ? Colocacion::AntesDelNumero
                          : colocacion == SerieDespues ? Colocacion::DespuesDelNumero
                                                       : Colocacion::AntesYDespues;
    const PartesTexto partes = PartesDeCabeza(cabeza, opciones);
    auto valor = [&](int32_t v) {
        return partes.antes + NumeroConRelleno(QString::number(v), cabeza.cifras(), cabeza.reemplazo()) +
               partes.despues;
    };
    return cabeza.nombre() + rango(valor(cabeza.min()), valor(cabeza.max()));
}

QString TextoRangoCabeza(const QString& inicio, const QString& fin, int32_t cifras, const QString& relleno,
                         const QString& antes, const QString& despues) {
    return rango(antes + NumeroConRelleno(inicio, cifras, relleno) + despues,
                 antes + NumeroConRelleno(fin, cifras, relleno) + despues);
}
