#pragma once

#include "core/base/Look.h"

#include <cstdint>

// Colour arithmetic of the panel gradients, without any drawing.

// A rectangle record: left, top, right, bottom (the gradients read them as x, y, width, height).
struct RECT {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

struct CanalesColor {
    float rojo = 0;
    float verde = 0;
    float azul = 0;
};

CanalesColor CanalesDe(ColorWin color);

// The colour of line i of a gradient of n steps from inicio to fin: each channel is
// inicio + (fin - inicio) / n * i in single precision, rounded halves to even. n must not be 0.
ColorWin ColorDelPaso(const CanalesColor& inicio, const CanalesColor& fin, int32_t n, int32_t i);

// A 32-bit sum; leaving the range is an Overflow error.
int32_t SumaLng(int64_t a, int64_t b);
