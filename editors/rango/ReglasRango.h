#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Arithmetic of the range editors: the end value follows the start, the page count and the step; the
// status line tells how many numbers the range prints; the digit count can follow the end's length.

// The end of a head's range. With a step above 1 in the manual tab (conSalto) the numbers run
// inicio, inicio + salto, ... for one page each; otherwise one number per page. Raises Overflow (6)
// when the result, or pages × step, leaves the 32-bit range.
int32_t FinDelRango(int32_t inicio, int32_t paginas, int32_t salto, bool conSalto);

// How many numbers the range prints, or nothing when the status line is to stay as it is
// (start not below the end). With a step above 1 in the manual tab only every step-th number prints.
std::optional<int64_t> TotalNumeros(int32_t inicio, int32_t fin, int32_t salto, bool manual);

// The status line for a count of numbers.
QString TextoTotalNumeros(int64_t total);

// The digit count auto-completion gives for an end text.
int32_t CifrasDelFin(const QString& textoFin);
