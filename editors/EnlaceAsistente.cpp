#include "editors/EnlaceAsistente.h"

#include "editors/EnlaceEditoresPaso2.h"
#include "editors/tabla/EditorTablaTexto.h"

// The least the wizard needs until the editors are complete.

void ConectarEditores(frmMain& ventana) {
    (void)ventana;
}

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
    ConectarEditoresPaso2(ventana).tabla->cmdSet_Click();
}
