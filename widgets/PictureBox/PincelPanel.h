#pragma once

#include "core/base/Look.h"

#include <cstdint>

class PictureBox;
class QWidget;

// The drawing steps the wizard panels share for their look.

constexpr ColorWin kBlancoPaso = 0x00FFFFFF;

// A hollow outline over the panel's inner size, measured just before drawing.
void ContornoPanel(PictureBox& panel, int32_t top, ColorWin relleno);
// A captioned panel starts from its bare back colour: its last frame, kept as the background picture,
// would otherwise show through above the gradient and blend the smoothed caption darker at every resize.
void SinMarcoAnterior(PictureBox& panel);
// A frame caption is named in the language file by its panel's name.
void MarcoPanel(PictureBox& panel, const char* espanol, const char* ingles);

// The same steps for the look's tables, which skip a panel the window or a page does not have.
void FondoPanel(QWidget* panel, int32_t left, int32_t top, ColorWin colorA, ColorWin colorB, ColorWin fondo);
void ContornoPanel(QWidget* panel, int32_t top, ColorWin relleno);
void SinMarcoAnterior(QWidget* panel);
void MarcoPanel(QWidget* panel, const char* espanol, const char* ingles);
