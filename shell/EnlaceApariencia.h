#pragma once

#include "common/Look.h"

class frmMain;

// The look of the main window: control set-up at load, the skin of the buttons and panels, the text
// colours and the texts that depend on the language.
void ConfigurarControles(frmMain& ventana);
void AplicarSkin(frmMain& ventana);
void AplicarSkinBotones(frmMain& ventana);
void ColorearTextos(frmMain& ventana, ColorWin color);
void AplicarTextosIdioma(frmMain& ventana);
