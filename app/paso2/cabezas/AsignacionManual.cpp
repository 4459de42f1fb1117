/*
 * Holds the manual tab's arithmetic and writes. FinDelRango computes a range's end and checks each
 * partial result against 32 bits. AplicarManualVarias and AplicarManualUna copy a ParametrosManual
 * snapshot into a head, and both start with escribirRango, which sets step, then end, then start.
 * Two helpers build the digit-count warnings, and AvisoCambioCifras also updates the count its
 * caller remembers.
 */
#include "app/paso2/cabezas/AsignacionManual.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/trabajo/ClsCabezas.h"

#include <algorithm>
#include <limits>

namespace {

// One 32-bit step of the end's arithmetic: each partial result must fit, not only the end.
int32_t paso32(int64_t valor) {
    if (valor > std::numeric_limits<int32_t>::max() || valor < std::numeric_limits<int32_t>::min()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return static_cast<int32_t>(valor);
}

} // namespace

int32_t FinDelRango(int32_t inicio, int32_t paginas, int32_t salto, bool manual) {
    // For example, inicio 3, paginas 10 and salto 2 in manual mode give producto 20 and resta -1,
    // so the end is 21; outside that case the end is 10 + 3 - 1 = 12.
    if (manual && salto > 1) {
        // Paginas x Salto - (Salto - Inicio), in this order.
        const int32_t producto = paso32(int64_t{paginas} * salto);
        const int32_t resta = paso32(int64_t{salto} - inicio);
        return paso32(int64_t{producto} - resta);
    }
    // Paginas + Inicio - 1, the sum first.
    const int32_t suma = paso32(int64_t{paginas} + inicio);
    // With paginas 2147483647 and inicio 1 the sum already leaves 32 bits and throws, although the
    // end 2147483647 would fit.
    return paso32(int64_t{suma} - 1);
}

namespace {

void escribirRango(ClsCabezas& h, const ParametrosManual& p) {
    // A step box without a number leaves the head's step as it was, and end and start are still
    // written.
    if (p.salto.numerico()) {
        try {
            h.setSalto(p.salto.valor());
        } catch (const ErrorEjecucion&) {
            // a step beyond 32 bits leaves the head's step as it was
        }
    }
    h.setMax(p.fin);
    h.setMin(p.inicio);
}

// The setter is passed as a member pointer so X and Y share one check; a box without a number
// leaves that coordinate unchanged.
void escribirPosicion(const QString& texto, void (ClsCabezas::*poner)(double), ClsCabezas& h) {
    if (EsNumerico(texto))
        (h.*poner)(CDbl(texto));
}

} // namespace

void AplicarManualVarias(ClsCabezas& cabeza, const ParametrosManual& p) {
    escribirRango(cabeza, p);
    // A head's own non-empty before or after text survives, while fill and digit count are
    // overwritten on every head.
    if (cabeza.texAntes().isEmpty())
        cabeza.setTexAntes(p.antes);
    if (cabeza.textDespues().isEmpty())
        cabeza.setTextDespues(p.despues);
    cabeza.setReemplazo(p.relleno);
    cabeza.setCifras(p.cifras);
}

void AplicarManualUna(ClsCabezas& cabeza, const ParametrosManual& p) {
    escribirRango(cabeza, p);
    cabeza.setTexAntes(p.antes);
    cabeza.setTextDespues(p.despues);
    cabeza.setReemplazo(p.relleno);
    cabeza.setCifras(p.cifras);
    escribirPosicion(p.posX, &ClsCabezas::setPosX, cabeza);
    escribirPosicion(p.posY, &ClsCabezas::setPosY, cabeza);
}

namespace {

// Joins the three message pieces and the old and new counts with single spaces, old count first.
QString textoAvisoCifras(const QString& unas, const QString& otras) {
    return Mensaje(QStringLiteral("Msg064")) + QStringLiteral(" ") + unas + QStringLiteral(" ") +
           Mensaje(QStringLiteral("Msg065")) + QStringLiteral(" ") + otras + QStringLiteral(" ") +
           Mensaje(QStringLiteral("Msg066"));
}

} // namespace

std::optional<QString> AvisoCambioCifras(std::optional<ConteoTrabajo>& ultimas, const ConteoTrabajo& cifras) {
    std::optional<QString> aviso;
    // There is no warning on the first apply, when the remembered count's text is empty, or when
    // both counts compare equal.
    if (ultimas && !ultimas->texto().isEmpty() && *ultimas != cifras) {
        aviso = textoAvisoCifras(ultimas->texto(), cifras.texto());
    }
    ultimas = cifras;
    return aviso;
}

std::optional<QString> AvisoCifrasCortas(int64_t mayor, int32_t cifras) {
    const QString numero = QString::number(mayor);
    // Digits are counted on the decimal text: mayor 12345 with cifras 3 gives 3 < 5, and the
    // warning quotes the cut "345"; cifras 5 or more gives none.
    if (cifras >= numero.size()) {
        return std::nullopt;
    }
    // The writers keep a number's last digits: the user sees what the longest number becomes.
    const QString cortado = numero.right(std::max(cifras, 0));
    return Mensaje(QStringLiteral("Msg103")).arg(QString::number(cifras), numero, cortado);
}
