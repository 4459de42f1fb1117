#pragma once

#include "core/base/Look.h"

#include <optional>

class frmMain;
struct ControlesMain;

// The look of the main window: control set-up at load, the skin of the buttons and panels, the text
// colours and the texts that depend on the language.
void ConfigurarControles(frmMain& ventana);
void AplicarSkin(frmMain& ventana);
void AplicarSkinBotones(frmMain& ventana);
// Without a colour, the texts turn black and the path box keeps its colour.
void ColorearTextos(frmMain& ventana, std::optional<ColorWin> color = std::nullopt);
void AplicarTextosIdioma(frmMain& ventana);
// Widens the title bands whose captions are longer than their shapes.
void AjustarBandasATitulos(frmMain& ventana);
