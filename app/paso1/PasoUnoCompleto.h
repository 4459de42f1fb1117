#pragma once

struct EstadoTrabajo;

// Whether the job may go on from step 1: a new job with one head or more, or an existing source whose project
// file was taken as the job's, with one head or more. No source chosen yet goes nowhere.
bool PasoUnoCompleto(const EstadoTrabajo& estado);
