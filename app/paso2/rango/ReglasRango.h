#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The range editors' status line and digit rule. The end value itself is FinDelRango
// (editors/cabezas/AsignacionManual.h).

// How many numbers the range prints, or nothing when the status line is to stay as it is
// (start not below the end). With a step above 1 in the manual tab only every step-th number prints.
std::optional<int64_t> TotalNumeros(int32_t inicio, int32_t fin, int32_t salto, bool manual);

// The status line for a count of numbers.
QString TextoTotalNumeros(int64_t total);

// The digit count auto-completion gives for an end text.
int32_t CifrasDelFin(const QString& textoFin);
