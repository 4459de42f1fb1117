/*
 * Holds the tables that rhythm steps index into (keys, starting points, menu entries), generates
 * steps from a seeded std::mt19937 and turns a step into a readable line. GenerarRitmo puts one
 * Inicio step first and then calls GenerarPaso for each further step. Every step draws from the
 * one generator in a fixed order, so a seed gives the same sequence on the same standard library.
 * describir takes each index modulo its table's size.
 */
#include "pantalla/PasoRitmo.h"

#include <Qt>
#include <X11/keysym.h>
#include <sstream>

// A Tecla step's n indexes this table; the keysym and modifiers are what is pressed, the name is
// what describir prints.
const std::vector<TeclaRitmo> kTeclas = {
    {XK_Return, Qt::NoModifier, "Enter"},
    {XK_Tab, Qt::NoModifier, "Tab"},
    {XK_Tab, Qt::ShiftModifier, "Shift+Tab"},
    {XK_Up, Qt::NoModifier, "Up"},
    {XK_Down, Qt::NoModifier, "Down"},
    {XK_Left, Qt::NoModifier, "Left"},
    {XK_Right, Qt::NoModifier, "Right"},
    {XK_Escape, Qt::NoModifier, "Escape"},
    {XK_F2, Qt::NoModifier, "F2"},
    {XK_space, Qt::NoModifier, "Space"},
    {XK_BackSpace, Qt::NoModifier, "Backspace"},
    {XK_Delete, Qt::NoModifier, "Delete"},
    {XK_Home, Qt::NoModifier, "Home"},
    {XK_End, Qt::NoModifier, "End"},
    {XK_c, Qt::ControlModifier, "Ctrl+C"},
    {XK_v, Qt::ControlModifier, "Ctrl+V"},
    {XK_a, Qt::ControlModifier, "Ctrl+A"},
    {XK_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {XK_Page_Down, Qt::NoModifier, "PageDown"},
    {XK_s, Qt::AltModifier, "Alt+S"},
    {XK_a, Qt::AltModifier, "Alt+A"},
};

// These strings only describe the starting points here; an Inicio step's n is an index into this
// order.
const std::vector<const char*> kInicios = {
    "step 1 of a new window",
    "numeric job 2 heads x 3 pages at step 2",
    "numeric job 2 heads x 3 pages at its preview",
    "text job 3 fields x 5 pages at its table",
    "numeric job 2 heads x 3 pages at step 4",
    "text job 2 fields x 3 pages, filled, at its preview",
};

const std::vector<const char*> kMenus = {
    "Archivo > Abrir (cancelled)",
    "Archivo > Abrir numerico.vqz",
    "Archivo > Nuevo > Numerico",
    "Archivo > Nuevo > Texto",
};

namespace {

// Length is 1 to 5, replaced by 22 on about one draw in twelve, and about one word in ten gets a
// non-ASCII letter appended, so a word has 1 to 6 or 22 to 23 characters.
QString palabra(std::mt19937& azar) {
    static const QString letras = QStringLiteral("abcdelmnosxyz0123456789");
    std::uniform_int_distribution<int> largo(1, 5);
    int n = largo(azar);
    if (azar() % 12 == 0) {
        n = 22; // wider than a list
    }
    QString t;
    for (int i = 0; i < n; ++i) {
        t += letras[static_cast<int>(azar() % letras.size())];
    }
    if (azar() % 10 == 0) {
        t += azar() % 2 ? QStringLiteral("ñ") : QStringLiteral("€");
    }
    return t;
}

// Returns 50 to 949 per mille, keeping clicks at least 5% inside the control's edges.
int pormil(std::mt19937& azar) {
    return static_cast<int>(50 + azar() % 900);
}

} // namespace

PasoRitmo GenerarPaso(std::mt19937& azar) {
    using T = PasoRitmo::Tipo;
    PasoRitmo p;
    // Drawn first for every step, Inicio included, so the answer draw never shifts the draws of
    // the step's kind.
    p.respuesta = static_cast<int>(azar() % 3);
    // Weights: keys and clicks most, the rare ones rarely.
    const int tirada = static_cast<int>(azar() % 100);
    if (tirada < 20) {
        p.tipo = T::Texto;
        p.texto = palabra(azar);
    } else if (tirada < 50) {
        p.tipo = T::Tecla;
        p.n = static_cast<int>(azar() % kTeclas.size());
    } else if (tirada < 72) {
        p.tipo = T::Clic;
        // n is drawn from 0 to 999, not bounded here by how many controls show.
        p.n = static_cast<int>(azar() % 1000);
        p.x = pormil(azar);
        p.y = pormil(azar);
        p.doble = azar() % 8 == 0;
    } else if (tirada < 84) {
        p.tipo = T::ClicCelda;
        // Columns 0 to 3 and rows 0 to 5, where row 0 holds the field names.
        p.x = static_cast<int>(azar() % 4);
        p.y = static_cast<int>(azar() % 6);
    } else if (tirada < 87) {
        p.tipo = T::Arrastre;
        p.x = static_cast<int>(azar() % 4);
        // Drag rows start at 1, so a drag never begins or ends on the field-name row.
        p.y = static_cast<int>(1 + azar() % 5);
        p.x2 = static_cast<int>(azar() % 4);
        p.y2 = static_cast<int>(1 + azar() % 5);
    } else if (tirada < 89) {
        p.tipo = T::Rueda;
        p.n = static_cast<int>(azar() % 1000);
        // Three notches down or up, each with even odds.
        p.x = azar() % 2 ? 3 : -3;
    } else if (tirada < 91) {
        p.tipo = T::Reposo;
        p.n = static_cast<int>(azar() % 1000);
        p.x = pormil(azar);
        p.y = pormil(azar);
    } else if (tirada < 94) {
        p.tipo = T::Menu;
        p.n = static_cast<int>(azar() % kMenus.size());
    } else if (tirada < 95) {
        // Cierre and Finalizar take no further draws beyond the kind and the answer.
        p.tipo = T::Cierre;
    } else {
        p.tipo = T::Finalizar;
    }
    return p;
}

// Returns pasos + 1 steps; a pasos of zero or less leaves only the start.
std::vector<PasoRitmo> GenerarRitmo(std::mt19937& azar, int pasos) {
    std::vector<PasoRitmo> r;
    PasoRitmo inicio;
    inicio.tipo = PasoRitmo::Tipo::Inicio;
    inicio.n = static_cast<int>(azar() % kInicios.size());
    r.push_back(inicio);
    for (int i = 0; i < pasos; ++i) {
        r.push_back(GenerarPaso(azar));
    }
    return r;
}

std::string PasoRitmo::describir() const {
    std::ostringstream o;
    // Indexed by respuesta modulo 3, so any answer value prints one of these names.
    const char* respuestas[] = {"first", "second", "third"};
    switch (tipo) {
    case Tipo::Inicio:
        // The modulo keeps an out-of-range n printable instead of reading past the table.
        o << "start: " << kInicios[static_cast<size_t>(n) % kInicios.size()];
        break;
    case Tipo::Texto:
        o << "type \"" << texto.toStdString() << '"';
        break;
    case Tipo::Tecla:
        o << "key " << kTeclas[static_cast<size_t>(n) % kTeclas.size()].nombre;
        break;
    case Tipo::Clic:
        o << (doble ? "double click" : "click") << " on showing control #" << n << " at (" << x << "," << y << ")/1000";
        break;
    case Tipo::ClicCelda:
        o << "click on table cell row " << y << " column " << x;
        break;
    case Tipo::Arrastre:
        o << "drag in the table from row " << y << " column " << x << " to row " << y2 << " column " << x2;
        break;
    case Tipo::Rueda:
        o << "wheel " << x << " notches over showing list #" << n;
        break;
    case Tipo::Reposo:
        o << "rest the pointer on showing control #" << n << " at (" << x << "," << y << ")/1000";
        break;
    case Tipo::Menu:
        o << "menu " << kMenus[static_cast<size_t>(n) % kMenus.size()];
        break;
    case Tipo::Cierre:
        o << "the window's close box";
        break;
    case Tipo::Finalizar:
        o << "a new destination file, then click Final";
        break;
    }
    // The start step asks no question, so its answer is not printed.
    if (tipo != Tipo::Inicio) {
        o << " [questions: " << respuestas[respuesta % 3] << " button]";
    }
    return o.str();
}
