/*
 * Builds the preview line from the start number, filled to the digit count, and the editors'
 * texts, placing the series start character before the number, after it or on both sides as
 * colocacion says.
 */
#include "app/paso2/formato/VistaPrevia.h"

#include "core/base/Lenguaje.h"
#include "core/numeracion/LineaCabeza.h"

std::optional<QString> TextoVistaPrevia(int32_t inicio, int32_t cifras, const QString& relleno,
                                        const TextosFormato& t) {
    // Counts past 32767 return nothing before NumeroConRelleno is called.
    if (cifras > kCifrasMaximasVista) {
        return std::nullopt;
    }
    const QString n = NumeroConRelleno(QString::number(inicio), cifras, relleno);
    const QString prefijo =
        TextoIdioma(QStringLiteral("lbEjemploVista"), QStringLiteral("Vista previa: "), QStringLiteral("Preview: "));
    const QString serie = t.serie1 + t.inicioSerie + t.serie2;
    switch (t.colocacion) {
    case 0:
        return prefijo + t.antes + serie + n + t.despues;
    case 1:
        return prefijo + t.antes + n + serie + t.despues;
    // Any colocacion other than 0 or 1 puts the series on both sides.
    default:
        return prefijo + t.antes + serie + n + serie + t.despues;
    }
}
