#include "app/paso1/PasoUnoCompleto.h"

#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/upDown/upDown.h"

bool PasoUnoCompleto(const EstadoTrabajo& estado) {
    // The count as its box takes it: a text that is no count is no head.
    const bool hayCabezas = estado.mConteoCabezas.valorHasta(upDown::kLimite) >= 1;
    switch (estado.mOrigen) {
    case OrigenTrabajo::Nuevo:
        return hayCabezas;
    case OrigenTrabajo::Existente:
        return estado.mProyectoAdoptado && hayCabezas;
    case OrigenTrabajo::Ninguno:
        break;
    }
    return false;
}
