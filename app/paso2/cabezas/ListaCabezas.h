#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct EstadoTrabajo;

// Icons of the head list.
inline constexpr int kIconoSinValores = 0;
inline constexpr int kIconoAsignado = 1;

// What building the head list from the field list has to do.
enum class AccionListaCabezales {
    Nada,                  // no field names: leave the heads alone
    SoloDeshabilitarAtras, // the assigned heads stay
    Reconstruir,           // new heads from the names, Next disabled
    ReconstruirTrasLimpiar // after a clear with one page: new named heads, wizard buttons untouched
};
AccionListaCabezales DecidirListaCabezales(const EstadoTrabajo& estado, int32_t paginas, int lineasLista,
                                           int camposLista);

// One new head per field name, named after it (the copies field included).
void ReconstruirCabezas(EstadoTrabajo& estado, const QStringList& nombres);
// Clears the values of every head (the clear button).
void LimpiarValoresCabezas(EstadoTrabajo& estado);

// Selection of all heads but the copies head.
std::vector<bool> SeleccionTodas(const QStringList& lineas);
// The selection the hidden mirror held, inverted; the copies head stays unselected.
std::vector<bool> SeleccionInvertida(const QStringList& lineas, const std::vector<bool>& espejo);
