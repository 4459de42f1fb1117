#pragma once

#include "core/trabajo/DescripcionTrabajo.h"

struct EstadoTrabajo;
struct ListasPrevia;
class ModeloGrilla;

// The job as the project file keeps it: the heads and direction of the job state, the settings the
// editors hold, one check mark per record of the preview build, and the table rows of a text job.
DescripcionTrabajo DescribirTrabajo(const EstadoTrabajo& estado, const AjustesGenerales& ajustes,
                                    const FormaProyecto& forma, const ListasPrevia& listas, const ModeloGrilla* tabla);
