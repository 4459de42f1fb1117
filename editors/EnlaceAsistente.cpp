#include "editors/EnlaceAsistente.h"

#include "editors/cabezas/EditoresCabezas.h"
#include "editors/cabezas/EnlaceCabezas.h"
#include "shell/frmMain.h"

namespace {

EnlaceCabezas& cabezasDe(frmMain& ventana) {
    return EnlaceCabezas::de(&ventana, ventana.estado(), ventana.controles());
}

} // namespace

void ConectarEditores(frmMain& ventana) {
    (void)ventana;
}

void LlenarListaCabezas(frmMain& ventana) {
    cabezasDe(ventana).editores().LlenarListaCabezas();
}

void CargarListaCabezales(frmMain& ventana) {
    EnlaceCabezas& enlace = cabezasDe(ventana);
    enlace.editores().CargarListaCabezales(enlace.lista2());
}

void lista2_Click(frmMain& ventana) {
    cabezasDe(ventana).editores().lista2_Click();
}

void cmdSet_Click(frmMain& ventana) {
    (void)ventana;
}
