#pragma once

#include "core/trabajo/ClsCabezas.h"

#include <QString>
#include <cstdint>
#include <vector>

// Makes one head. Positions 1, 6 to 11 and 23 are accepted and ignored: a new head always has
// fill "0", digits "4", no name and zero position, rotation and step.
CabezaPtr NuevaCabeza(const void* objeto, const int32_t& min, const int32_t& max, const QString& texAntes,
                      const QString& textDespues, const QString& reemplazo, const QString& cifras,
                      const QString& nombre, const int32_t& posY, const int32_t& posX, const uint8_t& grados,
                      const QString& texAntesMacro, const QString& textDespuesMacro, const QString& texMacro,
                      const int32_t& color, const float& tamano, const QString& fuente, const int32_t& alineacionH,
                      const int32_t& alineacionV, const bool& imprimible, const bool& bold, const QString& especial,
                      const int32_t& salto);

// The head every caller makes: empty texts, zeros and false, then set through its properties.
CabezaPtr NuevaCabezaVacia();

// `cantidad` heads as NuevaCabezaVacia makes them. A project of 9,999 heads is read and copied at every
// open: the heads share one allocation, which lives while any of them does.
std::vector<CabezaPtr> NuevasCabezasVacias(int cantidad);
// A copy of each head (a missing one stays missing), in one allocation as above.
std::vector<CabezaPtr> CopiasCabezas(const std::vector<CabezaPtr>& cabezas);
