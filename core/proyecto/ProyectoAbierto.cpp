/*
 * Keeps one read of the job's project file in the job state. ProyectoLeido returns the kept read
 * when its path matches and otherwise reads the file, and OlvidarProyecto drops the read so the
 * next call reads again.
 */
#include "core/proyecto/ProyectoAbierto.h"

#include "core/proyecto/LectorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"

void AdoptarProyecto(EstadoTrabajo& estado, std::shared_ptr<const DescripcionTrabajo> proyecto) {
    estado.mArchivo = proyecto->lectura.ruta;
    estado.mProyecto = std::move(proyecto);
}

std::shared_ptr<const DescripcionTrabajo> ProyectoLeido(EstadoTrabajo& estado, const QString& ruta) {
    if (estado.mProyecto && estado.mProyecto->lectura.ruta == ruta) {
        return estado.mProyecto;
    }
    auto leido = std::make_shared<const DescripcionTrabajo>(LeerArchivoProyecto(ruta));
    // A read of any other path is returned but not kept, so the kept read stays the one of
    // mArchivo.
    if (ruta == estado.mArchivo) {
        estado.mProyecto = leido;
    }
    return leido;
}

const DescripcionTrabajo& ProyectoAbierto(EstadoTrabajo& estado) {
    return *ProyectoLeido(estado, estado.mArchivo);
}

void OlvidarProyecto(EstadoTrabajo& estado) {
    estado.mProyecto.reset();
}
