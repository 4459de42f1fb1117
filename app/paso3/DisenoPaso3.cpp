/*
 * Keeps step 3's controls in a static table of layout entries and hands it out as a span. Each
 * entry gives a control's name, index, type, container, position and size, with a text last. The
 * array has static storage, so the span stays valid for the whole run.
 */
#include "app/paso3/DisenoPaso3.h"

namespace {

using T = TipoControl;

// Pixels inside each container (15 twips to the pixel), in the window's creation order.
// clang-format off
const ElementoDiseno kDiseno[] = {
    // Step 3: preview.
    {"LBCOLOR", 0, T::Etiqueta, "fr", 3, 0, 0, 8, 8, "", false},
    {"LBCOLOR", 1, T::Etiqueta, "fr", 3, 0, 0, 8, 8, "", false},
    {"Frame13", -1, T::Panel, "fr", 3, 8, 5, 684, 420, ""},
    {"bxFrame13", -1, T::Banda, "Frame13", -1, 0, 0, 684, 22, "nada"},
    {"LWPrevia", -1, T::Informe, "Frame13", -1, 8, 28, 556, 384, ""},
    {"LWPrevia1", -1, T::Informe, "Frame13", -1, 8, 28, 556, 384, "", false},
    {"Frame16", -1, T::Panel, "Frame13", -1, 570, 28, 106, 384, ""},
    {"btSel1", -1, T::Boton, "Frame16", -1, 8, 12, 90, 24, "Todos"},
    {"btDes1", -1, T::Boton, "Frame16", -1, 8, 40, 90, 24, "Ninguno"},
    {"btInv1", -1, T::Boton, "Frame16", -1, 8, 68, 90, 24, "Invertir"},
    {"Line5", -1, T::Linea, "Frame16", -1, 8, 98, 90, 1, ""},
    {"btSelPar", -1, T::Boton, "Frame16", -1, 8, 104, 90, 24, "Pares"},
    {"btSelImpar", -1, T::Boton, "Frame16", -1, 8, 132, 90, 24, "Impares"},
    {"btSelCada", -1, T::Boton, "Frame16", -1, 8, 160, 90, 24, "Cada"},
    {"txCada", -1, T::Texto, "Frame16", -1, 8, 188, 42, 22, "1"},
    {"txCada1", -1, T::Texto, "Frame16", -1, 56, 188, 42, 22, "1"},
    {"Line6", -1, T::Linea, "Frame16", -1, 8, 216, 90, 1, ""},
    {"btMed", -1, T::Boton, "Frame16", -1, 8, 222, 90, 24, "Medios", false},
    {"btDel", -1, T::Boton, "Frame16", -1, 8, 250, 90, 24, "Borrar"},
    {"Line7", -1, T::Linea, "Frame16", -1, 8, 280, 90, 1, ""},
    {"btVol", -1, T::Boton, "Frame16", -1, 8, 286, 90, 24, "Sentido"},
    {"Line8", -1, T::Linea, "Frame16", -1, 8, 316, 90, 1, ""},
    {"chSeleccion", -1, T::Casilla, "Frame16", -1, 8, 322, 94, 56, "Actuar sólo sobre selección"},
};
// clang-format on

} // namespace

// Each container comes before the controls placed in it: Frame13, then Frame16, then Frame16's
// buttons. The two LBCOLOR entries share a name and differ only by index 0 and 1, while the other
// entries carry -1.
std::span<const ElementoDiseno> DisenoPaso3() {
    // The right-hand column fits its container: Frame16 runs from x 570 to 676 in the 684-wide
    // Frame13, leaving 8 px on the right. Its buttons step down 28 px (24 high with a 4 px gap),
    // and LWPrevia and LWPrevia1 share one rectangle.
    return kDiseno;
}
