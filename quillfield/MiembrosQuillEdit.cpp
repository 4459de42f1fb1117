/*
 * Holds the control's type information as two constant tables, the 27 members and the 9 events,
 * each entry with its name, kind, data type, help text and dispatch id. The spans hand out views
 * of the static arrays, so entries and the pointers the lookups return live as long as the
 * program. The lookups search only the members, walking them in order and returning the first
 * match.
 */
#include "quillfield/MiembrosQuillEdit.h"

#include <array>

namespace QuillField {

namespace {

constexpr const char* kAyudaBackColor =
    "Devuelve o establece el color de fondo usado para mostrar texto y gráficos en un objeto.";
constexpr const char* kAyudaForeColor =
    "Devuelve o establece el color de primer plano usado para mostrar textos y gráficos en un objeto.";
constexpr const char* kAyudaFont = "Devuelve un objeto Font.";

using TM = TipoMiembro;
using TD = TipoDato;

// The order follows the dispatch ids: BackColor is 1 and SelLength 27, and Text sits in the
// eleventh slot with id 0, which is why kDispNumerico skips 11.
constexpr std::array<MiembroQuillEdit, 27> kMiembros = {{
    {"BackColor", TM::Propiedad, TD::Color, kAyudaBackColor, kDispBackColor},
    {"ForeColor", TM::Propiedad, TD::Color, kAyudaForeColor, kDispForeColor},
    {"Enabled", TM::Propiedad, TD::Booleano,
     "Devuelve o establece un valor que determina si un objeto puede responder a eventos generados por el "
     "usuario.",
     kDispEnabled},
    {"Font", TM::Propiedad, TD::Fuente, kAyudaFont, kDispFont},
    {"Appearance", TM::Propiedad, TD::Entero16,
     "Devuelve o establece si los objetos se dibujan en tiempo de ejecución con efectos 3D.", kDispAppearance},
    {"BackStyle", TM::Propiedad, TD::Entero16,
     "Indica si un control Label o el color de fondo de un control Shape es transparente u opaco.", kDispBackStyle},
    {"BorderStyle", TM::Propiedad, TD::Entero16, "Devuelve o establece el estilo del borde de un objeto.",
     kDispBorderStyle},
    {"Refresh", TM::Metodo, TD::Ninguno, "Obliga a volver a dibujar un objeto.", kDispRefresh},
    {"Alignment", TM::Propiedad, TD::Entero16,
     "Devuelve o establece la alineación de un control CheckBox u OptionButton, o el texto de un control.",
     kDispAlignment},
    {"Mayusculas", TM::Propiedad, TD::Booleano, "", kDispMayusculas},
    {"Text", TM::Propiedad, TD::Texto, "Devuelve o establece el texto contenido en el control.", kDispText},
    {"Numérico", TM::Propiedad, TD::Booleano, "", kDispNumerico},
    {"SeleccionarEntrar", TM::Propiedad, TD::Booleano,
     "Establece si se selecciona el texto al tomar el foco el control.", kDispSeleccionarEntrar},
    {"Monetario", TM::Propiedad, TD::Booleano, "Establece si se utilizará en formato monetario", kDispMonetario},
    {"Porcentaje", TM::Propiedad, TD::Booleano,
     "Devuelve o establece si el control muestra el sigo de porcentaje al perder el foco", kDispPorcentaje},
    {"Caption", TM::Propiedad, TD::Texto,
     "Devuelve o establece el texto mostrado en la barra de título de un objeto o bajo el icono de un objeto.",
     kDispCaption},
    {"CaptionBackColor", TM::Propiedad, TD::Color, kAyudaBackColor, kDispCaptionBackColor},
    {"CaptionFont", TM::Propiedad, TD::Fuente, kAyudaFont, kDispCaptionFont},
    {"CaptionForeColor", TM::Propiedad, TD::Color, kAyudaForeColor, kDispCaptionForeColor},
    {"MaxLength", TM::Propiedad, TD::Entero32,
     "Devuelve o establece el número máximo de caracteres que se puede escribir en un control.", kDispMaxLength},
    {"Locked", TM::Propiedad, TD::Booleano, "Determina si se puede modificar un control.", kDispLocked},
    {"BorderColor", TM::Propiedad, TD::Color, "Devuelve o establece el color del borde de un objeto.",
     kDispBorderColor},
    {"BorderWidth", TM::Propiedad, TD::Entero16, "Devuelve o establece el ancho del borde de un control.",
     kDispBorderWidth},
    {"Shape", TM::Propiedad, TD::Entero16, "Devuelve o establece un valor que indica la apariencia de un control.",
     kDispShape},
    {"SelText", TM::Propiedad, TD::Texto,
     "Devuelve o establece la cadena que contiene el texto seleccionado actualmente.", kDispSelText},
    {"SelStart", TM::Propiedad, TD::Entero32, "Devuelve o establece el punto inicial del texto seleccionado.",
     kDispSelStart},
    {"SelLength", TM::Propiedad, TD::Entero32, "Devuelve o establece el número de caracteres seleccionados.",
     kDispSelLength},
}};

// Events number themselves from 1 to 9, apart from the member ids, so an event id passed to
// MiembroPorDispId finds the member that shares it.
constexpr std::array<MiembroQuillEdit, 9> kEventos = {{
    {"Change", TM::Evento, TD::Ninguno, "", 1},
    {"Click", TM::Evento, TD::Ninguno,
     "Ocurre cuando el usuario presiona y libera un botón del mouse encima de un objeto.", 2},
    {"DblClick", TM::Evento, TD::Ninguno,
     "Ocurre cuando el usuario presiona y libera un botón del mouse y después lo vuelve a presionar y liberar "
     "sobre un objeto.",
     3},
    {"KeyDown", TM::Evento, TD::Ninguno,
     "Ocurre cuando el usuario presiona una tecla mientras un objeto tiene el "
     "enfoque.",
     4},
    {"KeyPress", TM::Evento, TD::Ninguno, "Ocurre cuando el usuario presiona y libera una tecla ANSI.", 5},
    {"KeyUp", TM::Evento, TD::Ninguno, "Ocurre cuando el usuario libera una tecla mientras un objeto tiene el enfoque.",
     6},
    {"MouseDown", TM::Evento, TD::Ninguno,
     "Ocurre cuando el usuario presiona el botón del mouse mientras un objeto tiene el enfoque.", 7},
    {"MouseMove", TM::Evento, TD::Ninguno, "Ocurre cuando el usuario mueve el mouse.", 8},
    {"MouseUp", TM::Evento, TD::Ninguno,
     "Ocurre cuando el usuario libera el botón del mouse mientras un objeto tiene el enfoque.", 9},
}};

} // namespace

std::span<const MiembroQuillEdit> MiembrosQuillEdit() {
    return kMiembros;
}

std::span<const MiembroQuillEdit> EventosQuillEdit() {
    return kEventos;
}

const MiembroQuillEdit* BuscarMiembro(const QString& nombre) {
    for (const MiembroQuillEdit& m : kMiembros) {
        // Each name is converted from UTF-8 before a case-insensitive comparison, so "Numérico" is
        // found only when the caller writes the accent, in either case, and "numerico" is not.
        if (QString::fromUtf8(m.nombre).compare(nombre, Qt::CaseInsensitive) == 0) {
            return &m;
        }
    }
    return nullptr;
}

// Ids are unique in the table, so at most one entry can match; an unknown id gives null.
const MiembroQuillEdit* MiembroPorDispId(int32_t dispId) {
    for (const MiembroQuillEdit& m : kMiembros) {
        if (m.dispId == dispId) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace QuillField
