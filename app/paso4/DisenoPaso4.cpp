/*
 * Holds step 4's layout as a constant table of ElementoDiseno rows and hands it out as a span.
 * Each row names a control, its kind, its parent container, its position and size in pixels, and
 * its caption. Frame14 sits in panel fr at index 4, and the other controls nest under Frame14,
 * Frame15, Picture1 and Picture7. A parent is listed before the controls it holds.
 */
#include "app/paso4/DisenoPaso4.h"

namespace {

using T = TipoControl;

// Pixels inside each container (15 twips to the pixel), in the window's creation order.
// clang-format off
const ElementoDiseno kDiseno[] = {
    // Step 4: destination, comment and recent files.
    {"Frame14", -1, T::Panel, "fr", 4, 8, 5, 685, 420, ""},
    {"bxFrame14", -1, T::Banda, "Frame14", -1, 0, 0, 685, 22, "nada"},
    {"Frame15", -1, T::Panel, "Frame14", -1, 8, 28, 669, 112, ""},
    {"lbPic51", -1, T::Etiqueta, "Frame15", -1, 10, 20, 400, 16, "Guardar plantila de texto (*.txt) en:"},
    {"txPath", -1, T::Texto, "Frame15", -1, 10, 40, 560, 22, "", true, true, "lbPic51"},
    {"btCarpeta", -1, T::Boton, "Frame15", -1, 576, 38, 40, 26, "..."},
    {"btExaminar", -1, T::Boton, "Frame15", -1, 620, 38, 40, 26, "Ver"},
    {"Check3", -1, T::Casilla, "Frame15", -1, 10, 68, 400, 18, "Guardar archivo de configuración"},
    {"Check1", -1, T::Casilla, "Frame15", -1, 10, 88, 400, 18, "Guardar plantilla como Unicode (para XP)"},
    {"Picture1", -1, T::Panel, "Frame14", -1, 8, 146, 669, 80, ""},
    {"Text2", -1, T::Memo, "Picture1", -1, 6, 20, 657, 54, "Text2"},
    {"Picture7", -1, T::Panel, "Frame14", -1, 8, 232, 669, 182, ""},
    {"ListView1", -1, T::Informe, "Picture7", -1, 6, 20, 546, 156, ""},
    {"Command3", -1, T::Boton, "Picture7", -1, 558, 20, 106, 26, "&Eliminar Actual"},
    {"Command4", -1, T::Boton, "Picture7", -1, 558, 50, 106, 26, "&Ver Archivo"},
    {"Command5", -1, T::Boton, "Picture7", -1, 558, 80, 106, 26, "Eliminar Todo"},
};
// clang-format on

} // namespace

// The span covers the whole static array, so it never dangles, and a row added to kDiseno shows up
// with no other change.
std::span<const ElementoDiseno> DisenoPaso4() {
    return kDiseno;
}
