/*
 * Loads one head's stored values into the editors' state and the series positions, as a click on
 * the head does. When the head holds no values, the editors are reset instead.
 */
#include "app/paso2/cabezas/CargaCabeza.h"

#include "core/base/Numeros.h"
#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/EditorCabeza.h"
#include "core/trabajo/SerieTrabajo.h"

#include <algorithm>
#include <cmath>

namespace {

// A position as its box shows it: two decimals at most, no trailing zeros.
QString textoPosicion(double valor) {
    // For example, 12.3456 becomes 1234.56, rounds to 1235 and shows as 12.35.
    return TextoNumero(std::round(valor * 100.0) / 100.0);
}

} // namespace

bool CargarCabezaEnEditor(const ClsCabezas& h, EditorCabeza& ed, SerieTrabajo& serie) {
    // Either bound being nonzero counts as holding values, so a range 0 to 5 still loads.
    if (h.max() != 0 || h.min() != 0) {
        ed.inicio.leer(QString::number(h.min()));
        // The stored digit count is clamped to 0..9999999 before the box reads it.
        ed.cifras.leer(QString::number(std::clamp<int32_t>(h.cifras(), 0, 9999999)));
        ed.textoAntes = h.texAntes();
        ed.textoDespues = h.textDespues();
        ed.relleno = h.reemplazo();
        serie.posX = textoPosicion(h.posX());
        serie.posY = textoPosicion(h.posY());
        ed.salto.leer(QString::number(h.salto()));
        return true;
    }
    ed.inicio.leer(QStringLiteral("0"));
    ed.fin.leer(QStringLiteral("0"));
    if (ed.relleno != QStringLiteral(" ")) {
        ed.relleno = QStringLiteral("0");
    }
    for (QString* posicion : {&serie.posX, &serie.posY, &serie.incX, &serie.incY}) {
        *posicion = QStringLiteral("0");
    }
    return false;
}
