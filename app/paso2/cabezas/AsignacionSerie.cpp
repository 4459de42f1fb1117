/*
 * Computes and then applies the automatic tab's ranges. CalcularRangosSerie works on a snapshot of
 * the editors. In block mode each head after the first continues from the previous end plus the
 * gap; otherwise every head gets the same start and end. The copies head gets no range. All bounds
 * are worked out in 64 bits, and any refusal fills error, which AplicarSerie checks before it
 * touches a head, so every range is computed before any is written.
 */
#include "app/paso2/cabezas/AsignacionSerie.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <cmath>
#include <limits>

namespace {

// Both int32 bounds are exact as doubles, so these comparisons need no margin.
bool cabe32(double v) {
    return v >= double(std::numeric_limits<int32_t>::min()) && v <= double(std::numeric_limits<int32_t>::max());
}

QString textoError(const QString& espanol, const QString& ingles) {
    return LenguajeIngles() ? ingles : espanol;
}

} // namespace

// An index past the end or an empty slot is never taken for the copies head.
bool EsCabezaEspecial(const std::vector<CabezaPtr>& cabezas, size_t i) {
    return i < cabezas.size() && cabezas[i] && cabezas[i]->nombre() == kNombreEspecial;
}

RangosSerie CalcularRangosSerie(const std::vector<CabezaPtr>& cabezas, const ParametrosSerie& p) {
    RangosSerie r;
    r.cifras = p.cifras;
    int64_t salto = 0;
    double paginas = 0;
    // Gap and page count are checked only in block mode; the same-range mode never reads them.
    if (p.bloques) {
        if (!p.salto.numerico()) {
            r.error = textoError(QStringLiteral("El salto entre bloques debe ser un número."),
                                 QStringLiteral("The gap between blocks must be a number."));
            return r;
        }
        if (!p.paginas) {
            r.error = textoError(QStringLiteral("La cantidad de páginas debe ser un número."),
                                 QStringLiteral("The number of pages must be a number."));
            return r;
        }
        // The gap is rounded to an integer with the current rounding mode before the 32-bit check.
        const double s = std::nearbyint(p.salto.numero());
        if (!cabe32(s)) {
            r.error = textoError(QStringLiteral("El salto entre bloques es demasiado grande."),
                                 QStringLiteral("The gap between blocks is too large."));
            return r;
        }
        salto = int64_t(s);
        paginas = *p.paginas;
    }
    bool primero = true;
    int64_t finAnterior = 0;
    int largo = 0;
    // For example, with inicio 1, fin 10, salto 5, 10 pages and three heads, head 0 gets 1–10,
    // head 1 starts at 10+5+1 = 16 and ends at 25, and head 2 gets 31–40.
    for (size_t i = 0; i < cabezas.size(); ++i) {
        // The copies head keeps an empty slot so rangos stays index-aligned with cabezas; it
        // neither moves finAnterior nor counts toward the digit length.
        if (EsCabezaEspecial(cabezas, i)) {
            r.rangos.emplace_back();
            continue;
        }
        int64_t min = p.inicio;
        int64_t max = p.fin;
        if (p.bloques && !primero) {
            min = finAnterior + salto + 1;
            const double fin = std::nearbyint(paginas + double(min) - 1);
            // A block beyond 32 bits discards every range computed so far, so no partial list
            // reaches AplicarSerie.
            if (!cabe32(double(min)) || !cabe32(fin)) {
                r.rangos.clear();
                r.error = textoError(
                    QStringLiteral("Los números de los cabezales superan el mayor número admitido (2147483647)."),
                    QStringLiteral("The numbers of the heads exceed the largest number allowed (2147483647)."));
                return r;
            }
            max = int64_t(fin);
        }
        primero = false;
        finAnterior = max;
        largo = std::max<int>(largo, int(QString::number(max).size()));
        // mayor starts at 0 (one digit) and changes only for an extreme with strictly more digits,
        // so on a tie the earlier number stays.
        for (const int64_t extremo : {min, max}) {
            if (QString::number(extremo).size() > QString::number(r.mayor).size())
                r.mayor = extremo;
        }
        r.rangos.emplace_back(std::make_pair(int32_t(min), int32_t(max)));
    }
    // Later blocks have longer numbers; cutting them to the first block's length would print duplicates.
    if (p.bloques && p.autocompletarCifras && largo > 0)
        r.cifras = largo;
    return r;
}

std::vector<std::optional<QString>> AplicarSerie(std::vector<CabezaPtr>& cabezas, const ParametrosSerie& p,
                                                 const RangosSerie& rangos,
                                                 const std::function<QString()>& calcularMacro) {
    // One slot per head, all empty when the ranges carry an error, so the result can always be
    // indexed by head.
    std::vector<std::optional<QString>> nuevas(cabezas.size());
    if (!rangos.error.isEmpty())
        return nuevas;
    // Stops at the shorter of the head list and the range list.
    for (size_t i = 0; i < cabezas.size() && i < rangos.rangos.size(); ++i) {
        ClsCabezas* h = cabezas[i].get();
        if (!h)
            continue;
        const auto& rango = rangos.rangos[i];
        // In block mode the copies head still takes the texts, fill and digit count; only its
        // range and list line stay.
        if (!rango && !p.bloques)
            continue; // the same range leaves the copies head alone
        if (rango) {
            h->setMin(rango->first);
            h->setMax(rango->second);
        }
        h->setTexAntesMacro(p.serie1);
        h->setTextDespuesMacro(p.serie2);
        h->setTexAntes(p.antes);
        h->setTextDespues(p.despues);
        // An empty calcularMacro leaves an empty series text.
        h->setTexMacro(calcularMacro ? calcularMacro() : QString());
        h->setReemplazo(p.relleno);
        h->setCifras(rangos.cifras);
        h->setSalto(0);
        if (rango)
            nuevas[i] = LineaCabeza(*h, p.serie1, p.serie2, p.colocacion);
    }
    return nuevas;
}
