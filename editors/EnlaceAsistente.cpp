#include "editors/EnlaceAsistente.h"

// The least the wizard needs until the editors are complete.

void LlenarListaCabezas(frmMain& ventana) {
    (void)ventana;
}

void CargarListaCabezales(frmMain& ventana) {
    (void)ventana;
}

void lista2_Click(frmMain& ventana) {
    (void)ventana;
}

void cmdSet_Click(frmMain& ventana) {
    (void)ventana;
}
