/*
 * Decides whether step 2 may be left: a text job passes, then an opened project without manual
 * ranges, otherwise the heads must cover the page count.
 */
#include "app/paso2/PasoDosCompleto.h"

#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/upDown/upDown.h"

bool PasoDosCompleto(const EstadoTrabajo& estado) {
    if (TrabajoTexto(estado)) {
        return true;
    }
    if (estado.mOrigen == OrigenTrabajo::Existente && !estado.mRangosAMano) {
        return true;
    }
    return CabezasCubrenPaginas(estado, estado.mConteoPaginas.valorHasta(upDown::kLimite));
}
