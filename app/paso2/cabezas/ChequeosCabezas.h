#pragma once

#include <QString>
#include <cstdint>

struct EstadoTrabajo;

// Some head holds an end value above 0. An empty slot holds nothing.
bool HayValoresAsignados(const EstadoTrabajo& estado);
// Some head's range spans exactly the page count.
bool RangoCompletoAsignado(const EstadoTrabajo& estado, int32_t paginas);
// True while some head is not completely assigned (the job is incomplete); the copies head counts as
// assigned once its copies are (mCopiasAsignadas). An error is logged under "ControlPaginas" and reports the
// job as incomplete.
bool ControlPaginas(const EstadoTrabajo& estado, int32_t paginas);
// The opposite answer, asked as often as the wizard asks the page: every head is assigned completely. A head
// without values (0 to 0) is not, even for one page; a head missing or a range beyond 32 bits makes the job
// incomplete without a word in the log.
bool CabezasCubrenPaginas(const EstadoTrabajo& estado, int32_t paginas);

// The count of numbers a range holds whichever way round it runs; Overflow (6) outside 32 bits.
int32_t TamanoRango(int32_t min, int32_t max);
