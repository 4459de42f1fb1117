#pragma once

struct EstadoTrabajo;

// Whether the job may go on from step 2. A dynamic-text job's table always may. A numeric job may when every
// head is assigned over the pages (the copies head once its copies are); an opened project's heads go on as
// the file or a series over them left them, until a manual Apply gives them ranges of the user's own.
bool PasoDosCompleto(const EstadoTrabajo& estado);
