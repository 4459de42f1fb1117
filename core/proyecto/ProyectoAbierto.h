#pragma once

#include <QString>
#include <memory>

struct DescripcionTrabajo;
struct EstadoTrabajo;

// The project file a job works from is read once, when it is opened, and kept in the job state: the
// field list, the counts, the heads or the table and the preview's check marks all come from that read.

// Keeps a file just read as the job's project (mArchivo becomes its path).
void AdoptarProyecto(EstadoTrabajo& estado, std::shared_ptr<const DescripcionTrabajo> proyecto);

// The file `ruta` as it was read at its open. A file nobody opened (the project was saved since, or a
// caller names it directly) is read now, and kept when it is mArchivo.
std::shared_ptr<const DescripcionTrabajo> ProyectoLeido(EstadoTrabajo& estado, const QString& ruta);
// The same for mArchivo.
const DescripcionTrabajo& ProyectoAbierto(EstadoTrabajo& estado);

// The file on disk changed (it was saved): the next use reads it again.
void OlvidarProyecto(EstadoTrabajo& estado);
