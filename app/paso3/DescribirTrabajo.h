#pragma once

#include "core/trabajo/DescripcionTrabajo.h"

#include <QString>

struct EstadoTrabajo;
class ModeloGrilla;

// The job as the project file keeps it: the heads and direction of the job state, the settings the
// editors hold, the preview's check marks (one per record of its build), and the table rows of a text job.
DescripcionTrabajo DescribirTrabajo(const EstadoTrabajo& estado, const AjustesGenerales& ajustes,
                                    const FormaProyecto& forma, const QString& marcas, const ModeloGrilla* tabla);
