#pragma once

#include <cstdint>

// Windows colour values (0x00BBGGRR); 0x80000000 + n names system colour n.
using ColorWin = uint32_t;

// The three colours of the window look, black until the shell sets them at start-up.
ColorWin ColorClaro();
ColorWin ColorMedio();
ColorWin ColorOscuro();
void setColoresLook(ColorWin claro, ColorWin medio, ColorWin oscuro);

constexpr ColorWin RGBWin(int r, int g, int b) {
    return static_cast<ColorWin>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The colour value a system colour stands for, or the value itself.
ColorWin traducirColor(ColorWin color);
