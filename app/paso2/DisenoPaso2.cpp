/*
 * Holds step 2's layout as fixed tables. One table has a row per control to build: its name, array
 * index, kind, container and container index, rectangle, caption and, on some rows, trailing flags
 * and the name of the label beside it. The other two hold, per tab, placement rows that move the
 * editors the automatic and manual tabs share. DisenoPaso2 hands out the build table and
 * LugaresPestanaPaso2 one tab's placement rows. Both return views of static arrays, so the spans
 * stay valid for the whole run. Each container here appears before the rows placed in it.
 */
#include "app/paso2/DisenoPaso2.h"

namespace {

using T = TipoControl;

// Pixels inside each container (15 twips to the pixel).
// clang-format off
const ElementoDiseno kDisenoPaso2[] = {
    // Step 2: numeric heads.
    {"Frame7", -1, T::Panel, "fr", 2, 8, 5, 685, 420, ""},
    {"bxFrame7", -1, T::Banda, "Frame7", -1, 0, 0, 685, 22, "nada"},
    {"Frame8", -1, T::Panel, "Frame7", -1, 8, 24, 380, 393, ""},
    {"lbFrame8", -1, T::Etiqueta, "Frame8", -1, 10, 12, 240, 14, "LISTA DE CABEZALES"},
    {"lista2", -1, T::Lista, "Frame8", -1, 8, 27, 364, 287, "", true, true, "lbFrame8"},
    {"List", -1, T::ListaSimple, "Frame8", -1, 8, 24, 100, 100, "", false},
    {"btSel", -1, T::Boton, "Frame8", -1, 8, 320, 86, 24, "Todos"},
    {"btDes", -1, T::Boton, "Frame8", -1, 98, 320, 86, 24, "Ninguno"},
    {"btInv", -1, T::Boton, "Frame8", -1, 188, 320, 86, 24, "Invertir"},
    {"btLimpiar", -1, T::Boton, "Frame8", -1, 278, 320, 94, 24, "&Limpiar"},
    {"imgOk", -1, T::Imagen, "Frame8", -1, 8, 348, 16, 16, "", false},
    {"imgListo", -1, T::Imagen, "Frame8", -1, 28, 348, 16, 16, "", false},
    {"estado1", -1, T::Panel, "Frame8", -1, 0, 371, 376, 21, ""},
    {"lbEjemplo", -1, T::Etiqueta, "estado1", -1, 10, 4, 360, 14, ""},
    {"TabStrip1", -1, T::Pestanas, "Frame7", -1, 396, 36, 280, 376, ""},
    // The editors both tabs share are made where the manual tab, which the strip starts on, shows them; each tab's
    // rows below put them in place.
    {"Frame9", -1, T::Panel, "Frame7", -1, 398, 58, 276, 358, ""},
    {"lbInicio", -1, T::Etiqueta, "Frame9", -1, 10, 12, 60, 16, "Inicio:"},
    {"upMin", -1, T::Giro, "Frame9", -1, 74, 8, 80, 22, "", true, true, "lbInicio"},
    {"lbFin", -1, T::Etiqueta, "Frame9", -1, 10, 40, 60, 16, "Fin:"},
    {"upTope", -1, T::Giro, "Frame9", -1, 74, 36, 80, 22, "", true, true, "lbFin"},
    {"lbSalto", -1, T::Etiqueta, "Frame9", -1, 10, 68, 60, 16, "Salto:"},
    {"Text3", -1, T::Texto, "Frame9", -1, 74, 64, 80, 22, "", true, true, "lbSalto"},
    {"Frame10", -1, T::Panel, "Frame9", -1, 158, 64, 114, 72, ""},
    {"lbCifras", -1, T::Etiqueta, "Frame10", -1, 6, 20, 52, 14, "Cantidad:"},
    {"upcifras", -1, T::Giro, "Frame10", -1, 58, 16, 44, 20, "", true, false, "lbCifras"},
    {"chCifras", -1, T::Casilla, "Frame10", -1, 4, 40, 104, 30, "Autocompletar cifras"},
    {"lbReem", -1, T::Etiqueta, "Frame9", -1, 10, 96, 80, 16, "Reemplazo:"},
    {"txReemplazo", -1, T::Texto, "Frame9", -1, 100, 92, 40, 22, "", true, true, "lbReem"},
    {"lbTexAnt", -1, T::Etiqueta, "Frame9", -1, 10, 142, 200, 16, "Texto antes del número:"},
    {"txAntes", -1, T::Texto, "Frame9", -1, 180, 138, 86, 22, "", true, true, "lbTexAnt"},
    {"lbTexDes", -1, T::Etiqueta, "Frame9", -1, 10, 169, 200, 16, "Texto después del número:"},
    {"txDespues", -1, T::Texto, "Frame9", -1, 180, 165, 86, 22, "", true, true, "lbTexDes"},
    {"Frame11", -1, T::Panel, "Frame9", -1, 8, 192, 263, 65, ""},
    {"Label2", -1, T::Etiqueta, "Frame11", -1, 6, 18, 184, 16, "1º Cabeza Vertical (X)             :"},
    {"txPosX", -1, T::Texto, "Frame11", -1, 172, 16, 70, 20, "", true, true, "Label2"},
    {"Label8", -1, T::Etiqueta, "Frame11", -1, 6, 40, 184, 16, "1º Cabeza Horizontal (Y)         :"},
    {"txPosY", -1, T::Texto, "Frame11", -1, 172, 38, 70, 20, "", true, true, "Label8"},
    {"Label10", -1, T::Etiqueta, "Frame11", -1, 6, 62, 184, 16, "Incrementar siguientes (X)  en:"},
    {"txIncX", -1, T::Texto, "Frame11", -1, 172, 60, 70, 20, "", true, true, "Label10"},
    {"Label9", -1, T::Etiqueta, "Frame11", -1, 6, 84, 184, 16, "Incrementar siguientes (Y) en :"},
    {"txIncY", -1, T::Texto, "Frame11", -1, 172, 82, 70, 20, "", true, true, "Label9"},
    {"btAplicar", -1, T::Boton, "Frame9", -1, 180, 326, 90, 26, "&Aplicar"},
    {"Frame12", -1, T::Panel, "Frame7", -1, 398, 58, 276, 358, "", false},
    {"Frame18", -1, T::Panel, "Frame12", -1, 4, 142, 268, 122, ""},
    {"lbTipo", -1, T::Etiqueta, "Frame18", -1, 6, 16, 100, 16, "Tipo:"},
    {"cboTipo", -1, T::Combo, "Frame18", -1, 110, 14, 152, 20, "", true, true, "lbTipo"},
    {"lbIniciial", -1, T::Etiqueta, "Frame18", -1, 6, 38, 150, 16, "Valor inicial:"},
    {"txInic", -1, T::Texto, "Frame18", -1, 160, 36, 102, 20, "", true, true, "lbIniciial"},
    {"lbIncremento", -1, T::Etiqueta, "Frame18", -1, 6, 60, 150, 16, "Salto o incremento"},
    {"txSalto", -1, T::Texto, "Frame18", -1, 160, 58, 102, 20, "", true, true, "lbIncremento"},
    {"lbMacroA", -1, T::Etiqueta, "Frame18", -1, 6, 82, 150, 16, "Texto fijo antes de macro"},
    {"txSerie1", -1, T::Texto, "Frame18", -1, 160, 80, 102, 20, "", true, true, "lbMacroA"},
    {"lbMacroD", -1, T::Etiqueta, "Frame18", -1, 6, 104, 150, 16, "Texto fijo despues de macro"},
    {"txSerie2", -1, T::Texto, "Frame18", -1, 160, 100, 102, 20, "", true, true, "lbMacroD"},
    {"Frame17", -1, T::Panel, "Frame12", -1, 4, 128, 263, 190, ""},
    // Under the position panel that the automatic tab moves into Frame17 (top 20, height 117).
    {"Option3", 0, T::Opcion, "Frame17", -1, 10, 138, 240, 17, "Aplicar macro antes del número"},
    {"Option3", 1, T::Opcion, "Frame17", -1, 10, 155, 240, 17, "Aplicar macro después del número"},
    {"Option3", 2, T::Opcion, "Frame17", -1, 10, 172, 240, 17, "Aplicar macro antes y después"},
    {"btMas", -1, T::Boton, "Frame12", -1, 4, 324, 150, 26, "&Mostrar más Opciones"},
    {"btSeries", -1, T::Boton, "Frame12", -1, 180, 324, 90, 26, "&Aplicar"},
    {"picEspecial", -1, T::Panel, "Frame7", -1, 397, 36, 278, 380, "", false},
    {"bxFrame8", -1, T::Banda, "picEspecial", -1, 0, 0, 278, 22, "nada"},
    {"Option4", 0, T::Opcion, "picEspecial", -1, 8, 32, 118, 20, "ORIGINAL"},
    {"Option4", 1, T::Opcion, "picEspecial", -1, 8, 62, 118, 20, "DUPLICADO"},
    {"Option4", 2, T::Opcion, "picEspecial", -1, 8, 92, 118, 20, "TRIPLICADO"},
    {"Option4", 3, T::Opcion, "picEspecial", -1, 8, 122, 118, 20, "CUADRUPLICADO"},
    {"Option4", 4, T::Opcion, "picEspecial", -1, 8, 152, 118, 20, "QUINTUPLICADO"},
    {"Option4", 5, T::Opcion, "picEspecial", -1, 8, 182, 118, 20, "SEXTUPLICADO"},
    {"Option4", 6, T::Opcion, "picEspecial", -1, 8, 212, 118, 20, "SEPTUPLICADO"},
    {"Option4", 7, T::Opcion, "picEspecial", -1, 8, 242, 118, 20, "OCTUPLICADO"},
    {"Option4", 8, T::Opcion, "picEspecial", -1, 8, 272, 118, 20, "NONUPLICADO"},
    {"Option4", 9, T::Opcion, "picEspecial", -1, 8, 302, 118, 20, "DECUPLICADO"},
    {"Text1", 0, T::Texto, "picEspecial", -1, 130, 31, 140, 22, "", true, true, "Option4(0)"},
    {"Text1", 1, T::Texto, "picEspecial", -1, 130, 61, 140, 22, "", true, true, "Option4(1)"},
    {"Text1", 2, T::Texto, "picEspecial", -1, 130, 91, 140, 22, "", true, true, "Option4(2)"},
    {"Text1", 3, T::Texto, "picEspecial", -1, 130, 121, 140, 22, "", true, true, "Option4(3)"},
    {"Text1", 4, T::Texto, "picEspecial", -1, 130, 151, 140, 22, "", true, true, "Option4(4)"},
    {"Text1", 5, T::Texto, "picEspecial", -1, 130, 181, 140, 22, "", true, true, "Option4(5)"},
    {"Text1", 6, T::Texto, "picEspecial", -1, 130, 211, 140, 22, "", true, true, "Option4(6)"},
    {"Text1", 7, T::Texto, "picEspecial", -1, 130, 241, 140, 22, "", true, true, "Option4(7)"},
    {"Text1", 8, T::Texto, "picEspecial", -1, 130, 271, 140, 22, "", true, true, "Option4(8)"},
    {"Text1", 9, T::Texto, "picEspecial", -1, 130, 301, 140, 22, "", true, true, "Option4(9)"},
    {"Command1", -1, T::Boton, "picEspecial", -1, 180, 342, 90, 26, "Aplicar"},

    // Step 2: dynamic-text table.
    {"Frame19", -1, T::Panel, "fr", 2, 8, 5, 685, 420, "", false},
    {"bxTitulo1", -1, T::Banda, "Frame19", -1, 0, 0, 685, 22, "nada"},
    {"Frame20", -1, T::Panel, "Frame19", -1, 8, 28, 669, 386, ""},
    {"lbCol", -1, T::Etiqueta, "Frame20", -1, 8, 18, 60, 16, "Columnas:"},
    {"txtColumns", -1, T::Texto, "Frame20", -1, 70, 14, 50, 22, "", true, true, "lbCol"},
    {"lbRow", -1, T::Etiqueta, "Frame20", -1, 130, 18, 40, 16, "Filas:"},
    {"txtRows", -1, T::Texto, "Frame20", -1, 172, 14, 60, 22, "", true, true, "lbRow"},
    {"cmdSet", -1, T::Boton, "Frame20", -1, 240, 12, 80, 26, "&Asignar"},
    {"cmdCut", -1, T::Boton, "Frame20", -1, 340, 12, 60, 26, "Cortar"},
    {"cmdCopy", -1, T::Boton, "Frame20", -1, 404, 12, 60, 26, "Copiar"},
    {"cmdPaste", -1, T::Boton, "Frame20", -1, 468, 12, 60, 26, "Pegar"},
    {"cmdDelete", -1, T::Boton, "Frame20", -1, 532, 12, 60, 26, "Borrar"},
    {"cmdExcel", -1, T::Boton, "Frame20", -1, 596, 12, 64, 26, "Planilla"},
    {"Grid1", -1, T::Grilla, "Frame20", -1, 8, 46, 653, 332, ""},
    {"txtEdit", -1, T::Quill, "Frame20", -1, 8, 46, 100, 22, "", false},
};
// clang-format on

// Where the editors both assignment tabs share stand on each tab, applied in order whenever a tab is chosen:
// the range, the digits and the texts go to the tab's panel, the positions to the automatic tab's placement
// panel or under the manual tab's texts; the manual tab has no increments. A moved control goes to the top of its
// new panel, so a wide label comes before the box it runs under.
// clang-format off
const LugarDiseno kLugaresAutomatico[] = {
    {"upMin", -1, "Frame12", -1, 74, 8, 80, 22},
    {"upTope", -1, "Frame12", -1, 74, 36, 80, 22},
    {"txReemplazo", -1, "Frame12", -1, 100, 92, 40, 22},
    {"Text3", -1, "Frame12", -1, 74, 64, 80, 22},
    {"lbSalto", -1, "Frame12", -1, 10, 68, 60, 16},
    {"lbInicio", -1, "Frame12", -1, 10, 12, 60, 16},
    {"lbFin", -1, "Frame12", -1, 10, 40, 60, 16},
    {"lbReem", -1, "Frame12", -1, 10, 96, 80, 16},
    {"Frame10", -1, "Frame12", -1, 158, 64, 114, 72},
    {"Frame11", -1, "Frame17", -1, 8, 20, 245, 117},
    {"txPosX", -1, "Frame11", -1, 165, 16, 70, 20},
    {"txPosY", -1, "Frame11", -1, 165, 38, 70, 20},
    {"txIncX", -1, "Frame11", -1, 165, 60, 70, 20},
    {"txIncY", -1, "Frame11", -1, 165, 82, 70, 20},
    {"Label10", -1, "Frame11", -1, 6, 62, 184, 16},
    {"Label9", -1, "Frame11", -1, 6, 84, 184, 16},
    {"lbTexAnt", -1, "Frame12", -1, 10, 269, 200, 16},
    {"lbTexDes", -1, "Frame12", -1, 10, 296, 200, 16},
    {"txAntes", -1, "Frame12", -1, 184, 265, 86, 22},
    {"txDespues", -1, "Frame12", -1, 184, 292, 86, 22},
};
// Puts every shared editor back where the build table first made it. Each rectangle and container
// here equals its row in kDisenoPaso2, so choosing the manual tab after the automatic one restores
// the starting layout. The four rows ending in false are the increment boxes and their captions.
// Frame11 is 65 pixels high here: that fits the rows at 16 and 38, whose bottoms are 36 and 58,
// but not those at 60 and 82, whose bottoms reach 80 and 102. Both lists name the same 20 controls
// in the same order. Label2 and Label8 are in neither list and move with Frame11.
const LugarDiseno kLugaresManual[] = {
    {"upMin", -1, "Frame9", -1, 74, 8, 80, 22},
    {"upTope", -1, "Frame9", -1, 74, 36, 80, 22},
    {"txReemplazo", -1, "Frame9", -1, 100, 92, 40, 22},
    {"Text3", -1, "Frame9", -1, 74, 64, 80, 22},
    {"lbSalto", -1, "Frame9", -1, 10, 68, 60, 16},
    {"lbInicio", -1, "Frame9", -1, 10, 12, 60, 16},
    {"lbFin", -1, "Frame9", -1, 10, 40, 60, 16},
    {"lbReem", -1, "Frame9", -1, 10, 96, 80, 16},
    {"Frame10", -1, "Frame9", -1, 158, 64, 114, 72},
    {"Frame11", -1, "Frame9", -1, 8, 192, 263, 65},
    {"txPosX", -1, "Frame11", -1, 172, 16, 70, 20},
    {"txPosY", -1, "Frame11", -1, 172, 38, 70, 20},
    {"txIncX", -1, "Frame11", -1, 172, 60, 70, 20, false},
    {"txIncY", -1, "Frame11", -1, 172, 82, 70, 20, false},
    {"Label10", -1, "Frame11", -1, 6, 62, 184, 16, false},
    {"Label9", -1, "Frame11", -1, 6, 84, 184, 16, false},
    {"lbTexAnt", -1, "Frame9", -1, 10, 142, 200, 16},
    {"lbTexDes", -1, "Frame9", -1, 10, 169, 200, 16},
    {"txAntes", -1, "Frame9", -1, 180, 138, 86, 22},
    {"txDespues", -1, "Frame9", -1, 180, 165, 86, 22},
};
// clang-format on

} // namespace

// Frame9 and Frame12 share the rectangle 398,58 by 276x358. That is two pixels right of the
// strip's left edge at 396 and 22 below its top at 36, so each tab's panel fills the strip under
// its tab row. picEspecial covers 397,36 by 278x380, over the strip and its tabs alike. Frame19
// takes the same rectangle in fr(2) as Frame7. Each Text1(i) names Option4(i) as its label, tying
// every copy's label box to its radio button.
std::span<const ElementoDiseno> DisenoPaso2() {
    // The span views the static array itself, so a caller may keep it as long as it likes.
    return kDisenoPaso2;
}

// The placement rows are applied in order, so a later row in a list stacks above an earlier one in
// the same panel.
std::span<const LugarDiseno> LugaresPestanaPaso2(int pestana) {
    // Only 0 selects the automatic rows. Any other value, including -1 or 2, gets the manual ones,
    // so no tab number yields an empty list.
    if (pestana == 0) {
        // Frame12 covers the same rectangle as Frame9, so the range, digit and replacement editors
        // keep their coordinates. Frame11 moves into Frame17 at 8,20 as 245x117, so its boxes
        // shift left from 172 to 165: 165 plus 70 ends at 235, inside 245. Option3's rows at 138,
        // 155 and 172, each 17 high, start one pixel below Frame11's bottom at 137 and end at 189,
        // inside Frame17's 190. The texts drop to 265 and 292, just below Frame18's bottom edge
        // (142 plus 122, 264). lbTexAnt spans 10 to 210 and txAntes starts at 184, hence the label
        // is listed first.
        return kLugaresAutomatico;
    }
    // The manual rows, for tab 1 and for every value other than 0.
    return kLugaresManual;
}
