/*
 * Forwards the wizard's step 1 and step 2 procedures to the window's head editors and step 2
 * editors. Both sets are reached through lookups that create them on the first call, so these
 * functions work in any order.
 */
#include "app/EnlaceAsistente.h"

#include "app/AyudaEstado.h"
#include "app/EnlaceCabezas.h"
#include "app/EnlaceEditoresPaso2.h"
#include "app/frmMain.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "app/paso2/tabla/EditorTablaTexto.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QPushButton>

namespace {

// Each call goes through EnlaceCabezas::de, which returns the window's existing link or makes and
// wires a new one.
EnlaceCabezas& cabezasDe(frmMain& ventana) {
    return EnlaceCabezas::de(&ventana, ventana.estado(), ventana.controles());
}

} // namespace

// The head editors reach the range and text editors only through these callbacks, and each
// callback is set only when its editor exists. The frame callback draws only on PictureBox panels.
void ConectarEditores(frmMain& ventana) {
    EditoresCabezas& cabezas = cabezasDe(ventana).editores();
    const EditoresPaso2 paso2 = ConectarEditoresPaso2(ventana);
    if (EditoresRango* rango = paso2.rango)
        cabezas.enlaces().ValidarRangoMinMax = [rango](bool habilitar) { rango->ValidarRangoMinMax(habilitar); };
    if (EditoresTextos* textos = paso2.textos)
        cabezas.enlaces().CalcularMacro = [textos] { return textos->CalcularMacro(); };
    if (QWidget* mas = ventana.controles().btMas) {
        ventana.filtroAyuda().setTextoCalculado(mas, [&cabezas] { return cabezas.textoAyudaBtMas(); });
    }
    cabezas.enlaces().DibujarMarco = [](QWidget* panel, const QString& caption, uint32_t color) {
        if (auto* p = qobject_cast<PictureBox*>(panel)) {
            DibujarMarco(*p, caption, color);
        }
    };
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

// ConectarEditoresPaso2 returns the table editor it made earlier, or builds all step 2 editors
// first.
void cmdSet_Click(frmMain& ventana) {
    ConectarEditoresPaso2(ventana).tabla->cmdSet_Click();
}
