#pragma once

#include <QString>
#include <cstdint>

struct EstadoTrabajo;

// What is known of the copies head: the icon of the head list's last line and whether the copies were applied.
struct MarcasCopias {
    int iconoUltimaLinea = 0;
    bool copiasAsignadas = false;
};

// Some head holds an end value above 0. An empty slot holds nothing.
bool HayValoresAsignados(const EstadoTrabajo& estado);
// Some head's range spans exactly the page count.
bool RangoCompletoAsignado(const EstadoTrabajo& estado, int32_t paginas);
// True while some head is not completely assigned (the job is incomplete). An error is logged under
// "ControlPaginas" and reports the job as incomplete.
bool ControlPaginas(const EstadoTrabajo& estado, int32_t paginas, const MarcasCopias& marcas);

// The count of numbers a range holds whichever way round it runs; Overflow (6) outside 32 bits.
int32_t TamanoRango(int32_t min, int32_t max);
