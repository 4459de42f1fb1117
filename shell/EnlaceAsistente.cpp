/*
 * Ties the head editors to the step-2 editors and to panel drawing, and forwards the main window's
 * head-list and button events to them. Every call reaches the head link through cabezasDe, keyed
 * on the window, its state and its controls. ConectarEditores fills callbacks in enlaces(), and
 * the other functions delegate.
 */
#include "shell/EnlaceAsistente.h"

#include "editors/cabezas/EditoresCabezas.h"
#include "editors/formato/EditoresTextos.h"
#include "editors/rango/EditoresRango.h"
#include "editors/tabla/EditorTablaTexto.h"
#include "shell/AyudaEstado.h"
#include "shell/Dibujo.h"
#include "shell/EnlaceCabezas.h"
#include "shell/EnlaceEditoresPaso2.h"
#include "shell/PictureBox.h"
#include "shell/frmMain.h"

#include <QPushButton>

namespace {

EnlaceCabezas& cabezasDe(frmMain& ventana) {
    return EnlaceCabezas::de(&ventana, ventana.estado(), ventana.controles());
}

} // namespace

void ConectarEditores(frmMain& ventana) {
    EditoresCabezas& cabezas = cabezasDe(ventana).editores();
    const EditoresPaso2 paso2 = ConectarEditoresPaso2(ventana);
    if (EditoresRango* rango = paso2.rango)
        cabezas.enlaces().ValidarRangoMinMax = [rango](bool habilitar) { rango->ValidarRangoMinMax(habilitar); };
    if (EditoresTextos* textos = paso2.textos)
        cabezas.enlaces().CalcularMacro = [textos] { return textos->CalcularMacro(); };
    if (QWidget* mas = ventana.controles().btMas) {
        // A function is passed rather than a text, so the help for btMas is computed from the
        // editors each time it is asked for.
        ventana.filtroAyuda().setTextoCalculado(mas, [&cabezas] { return cabezas.textoAyudaBtMas(); });
    }
    cabezas.enlaces().DibujarMarco = [](QWidget* panel, const QString& caption, uint32_t color) {
        // A panel that is not a PictureBox is not drawn.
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

void cmdSet_Click(frmMain& ventana) {
    // The table editor is reached by calling ConectarEditoresPaso2 again.
    ConectarEditoresPaso2(ventana).tabla->cmdSet_Click();
}
