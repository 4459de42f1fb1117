#pragma once

#include "core/base/Look.h"

#include <cstdint>

class PictureBox;

// The drawing steps the pages of steps 3 and 4 share for their panels' look.

constexpr ColorWin kBlancoPaso = 0x00FFFFFF;

// A hollow outline over the panel's inner size, measured just before drawing.
void ContornoPanel(PictureBox& panel, int32_t top, ColorWin relleno);
// A frame caption is named in the language file by its panel's name.
void MarcoPanel(PictureBox& panel, const char* espanol, const char* ingles);
