/*
 * Tells a job's kind and whether its last head is the copies head, and picks a save's forms from
 * the state's extension: a text job writes heads without every key.
 */
#include "core/trabajo/DescripcionTrabajo.h"

#include "core/trabajo/EstadoTrabajo.h"

bool DescripcionTrabajo::esTexto() const {
    return tipo.compare(kTipoTexto, Qt::CaseInsensitive) == 0;
}

bool DescripcionTrabajo::conEspecial() const {
    // A null last head counts as no copies head.
    return !cabezas.empty() && cabezas.back() && cabezas.back()->nombre() == kNombreEspecial;
}

FormaProyecto ElegirFormaProyecto(const EstadoTrabajo& estado) {
    const bool texto = TrabajoTexto(estado);
    return FormaProyecto{texto ? kTipoTexto : kTipoNumerico, !texto};
}
