/*
 * Holds step 1's design as a fixed table of rows. Each row gives a name, its index within a
 * control array (-1 for none), its kind, its container and that container's index, its position
 * and size, its caption, and then optional settings. Each container's row comes before the rows
 * placed in it, and the two top panels, Frame2 and Frame6, sit in fr(1). Paso1 hands the table to
 * the window's builder and then looks its controls up by these names.
 */
#include "app/paso1/DisenoPaso1.h"

namespace {

using T = TipoControl;

// Pixels inside each container (15 twips to the pixel).
// clang-format off
const ElementoDiseno kDisenoPaso1[] = {
    // Step 1: source and kind.
    {"Frame2", -1, T::Panel, "fr", 1, 8, 5, 685, 140, ""},
    {"bxFrame2", -1, T::Banda, "Frame2", -1, 0, 0, 685, 22, "nada"},
    {"Frame3", -1, T::Panel, "Frame2", -1, 8, 30, 400, 104, ""},
    {"Option1", 0, T::Opcion, "Frame3", -1, 14, 22, 250, 20, "Crear uno nuevo"},
    {"Option1", 1, T::Opcion, "Frame3", -1, 14, 46, 250, 20, "Seleccionar un archivo existente"},
    {"txFolder", -1, T::Quill, "Frame3", -1, 14, 70, 340, 26, "", true, false},
    {"btFolder", -1, T::Boton, "Frame3", -1, 360, 70, 28, 26, "..."},
    {"Frame4", -1, T::Panel, "Frame2", -1, 416, 30, 261, 104, ""},
    {"Option2", 0, T::Opcion, "Frame4", -1, 14, 22, 235, 20, "Numérico incremental"},
    {"Option2", 1, T::Opcion, "Frame4", -1, 14, 46, 235, 20, "Campo de texto dinámico"},

    // Step 1: counts and field names.
    {"Frame6", -1, T::Panel, "fr", 1, 8, 150, 685, 282, "", false, false},
    {"bxFrame5", -1, T::Banda, "Frame6", -1, 0, 0, 250, 22, "nada"},
    {"lbPic11", -1, T::Etiqueta, "Frame6", -1, 10, 40, 130, 18, "Número de cabezas:", true, false},
    {"upCabezas", -1, T::Giro, "Frame6", -1, 145, 37, 90, 22, "", true, true, "lbPic11"},
    {"lbPic12", -1, T::Etiqueta, "Frame6", -1, 10, 72, 130, 18, "Números a imprimir:", true, false},
    {"upPag", -1, T::Giro, "Frame6", -1, 145, 69, 90, 22, "", true, true, "lbPic12"},
    {"Line1", -1, T::Linea, "Frame6", -1, 10, 104, 235, 1, ""},
    {"Line2", -1, T::Linea, "Frame6", -1, 10, 106, 235, 1, ""},
    {"Line3", -1, T::Linea, "Frame6", -1, 252, 26, 1, 248, ""},
    {"Line4", -1, T::Linea, "Frame6", -1, 254, 26, 1, 248, ""},
    {"bxFrame6", -1, T::Banda, "Frame6", -1, 258, 0, 427, 22, "nada"},
    {"lista", -1, T::Lista, "Frame6", -1, 266, 30, 220, 244, ""},
    {"txPred", -1, T::Quill, "Frame6", -1, 494, 30, 183, 44, "#", true, false},
    {"chPred", -1, T::Casilla, "Frame6", -1, 494, 78, 183, 20, "Usar este nombre de campo", true, false},
    {"chEspecial", -1, T::Casilla, "Frame6", -1, 494, 102, 183, 34, "Incluir cabezal <ESPECIAL> (Original/Duplicado)", true, false},
    {"Command2", -1, T::Boton, "Frame6", -1, 494, 140, 183, 24, "Agregar campo especial"},
    {"txEdit", -1, T::Quill, "Frame6", -1, 494, 172, 183, 44, "", true, false},
    {"btEdit", -1, T::Boton, "Frame6", -1, 494, 220, 183, 24, "Cambiar nombre"},
};
// clang-format on

} // namespace

// For example, Frame3 spans x 8 to 408 and Frame4 spans 416 to 677, which leaves 8 pixels on each
// side inside Frame2's 685. At 15 twips a pixel, that width is 10275 twips.
std::span<const ElementoDiseno> DisenoPaso1() {
    // The span views the static table itself, which lasts for the whole run, so callers may keep
    // it.
    return kDisenoPaso1;
}
