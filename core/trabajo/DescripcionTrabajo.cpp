#include "core/trabajo/DescripcionTrabajo.h"

#include "core/trabajo/EstadoTrabajo.h"

bool DescripcionTrabajo::esTexto() const {
    return tipo.compare(kTipoTexto, Qt::CaseInsensitive) == 0;
}

bool DescripcionTrabajo::conEspecial() const {
    return !cabezas.empty() && cabezas.back() && cabezas.back()->nombre() == kNombreEspecial;
}

FormaProyecto ElegirFormaProyecto(bool opcionNumerica, bool opcionTexto, bool marcoTipoHabilitado,
                                  bool archivoExistente, const QString& tipoCargado) {
    const bool numerico = (opcionNumerica && marcoTipoHabilitado) ||
                          (archivoExistente && tipoCargado.compare(kTipoNumerico, Qt::CaseInsensitive) == 0);
    return FormaProyecto{numerico ? kTipoNumerico : kTipoTexto, !opcionTexto};
}
