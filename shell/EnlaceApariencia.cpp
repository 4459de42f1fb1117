#include "shell/EnlaceApariencia.h"

#include "shell/frmMain.h"

// The least the window needs until the look is complete: its colours and its start width.
void ConfigurarControles(frmMain& ventana) {
    ventana.EstablecerColores();
    // 10605 twips outer width.
    ventana.resize(10605 / 15 - (ventana.frameGeometry().width() - ventana.width()), ventana.height());
}

void AplicarSkin(frmMain& ventana) {
    (void)ventana;
}

void AplicarSkinBotones(frmMain& ventana) {
    (void)ventana;
}

void ColorearTextos(frmMain& ventana, ColorWin color) {
    (void)ventana;
    (void)color;
}

void AplicarTextosIdioma(frmMain& ventana) {
    (void)ventana;
}
