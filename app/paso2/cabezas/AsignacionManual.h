#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/trabajo/ConteoTrabajo.h"

class ClsCabezas;

// The end of a head's range: with a step above 1 in the manual tab, Paginas x Salto - (Salto - Inicio),
// else Paginas + Inicio - 1. Overflow (6) when any partial result leaves 32 bits.
int32_t FinDelRango(int32_t inicio, int32_t paginas, int32_t salto, bool manual);

// What the manual tab's editors hold at the moment of Apply.
struct ParametrosManual {
    ConteoTrabajo salto; // Text3
    int32_t inicio = 0;
    int32_t fin = 0;
    QString antes;      // txAntes
    QString despues;    // txDespues
    QString relleno;    // txReemplazo
    int32_t cifras = 0; // upcifras.Value
    QString posX;       // txPosX
    QString posY;       // txPosY
};

// One of several selected heads: texts only where the head has none, no position.
void AplicarManualVarias(ClsCabezas& cabeza, const ParametrosManual& p);
// The one current head: every field, and the position from boxes that hold a number.
void AplicarManualUna(ClsCabezas& cabeza, const ParametrosManual& p);

// The digit-count warning: the message to show when the count differs from the last manual apply's,
// none otherwise. `ultimas` takes the new count in every case. The message quotes both as their box
// showed them.
std::optional<QString> AvisoCambioCifras(std::optional<ConteoTrabajo>& ultimas, const ConteoTrabajo& cifras);
// The warning before numbers are cut to `cifras` digits, with `mayor` (the longest number) as written;
// none when it fits.
std::optional<QString> AvisoCifrasCortas(int64_t mayor, int32_t cifras);
