#pragma once

#include "core/base/Look.h"

#include <optional>

class frmMain;

// The look of the main window that goes through its pages: the skin of the buttons, the text colours and
// the title bands. The window's own set-up, skin and language texts are its members.
// Each page names its picture buttons' elements; the skin applies them, step by step.
void AplicarSkinBotones(frmMain& ventana);
// Without a colour, the texts turn black and the path box keeps its colour.
void ColorearTextos(frmMain& ventana, std::optional<ColorWin> color = std::nullopt);
// Widens the title bands whose captions are longer than their shapes.
void AjustarBandasATitulos(frmMain& ventana);
