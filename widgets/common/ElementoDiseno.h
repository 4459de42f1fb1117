#pragma once

#include <functional>
#include <span>

class QWidget;

// The kinds of control a window's design places.
enum class TipoControl {
    Panel,
    Etiqueta,
    Opcion,
    Boton,
    Casilla,
    Texto,
    Memo,
    Combo,
    Pestanas,
    ListaSimple,
    Imagen,
    Linea,
    Reloj,
    // The program's own controls and the outside components.
    Barra,
    Giro,
    Lista,
    Banda,
    Quill,
    Informe,
    Grilla,
    Imagenes,
};

// One placed control: name (and index in its array, -1 for none), kind, container, pixel geometry
// inside the container, design caption (the text of a QuillEdit box), state, and the row of the label that
// names it for a screen reader ("lbInicio", "Option4(0)"; none: its caption, else its hint).
struct ElementoDiseno {
    const char* nombre;
    int indice;
    TipoControl tipo;
    const char* contenedor; // "" for the window's client area
    int contenedorIndice;
    int x, y, w, h;
    const char* caption;
    bool visible = true;
    bool enabled = true;
    const char* rotulo = nullptr;
};

// Where a control the design placed stands in one view of its page (an assignment tab): its container,
// pixel geometry inside it and whether it shows. The rows of a view are applied in order.
struct LugarDiseno {
    const char* nombre;
    int indice;
    const char* contenedor;
    int contenedorIndice;
    int x, y, w, h;
    bool visible = true;
};

// Places the rows of a design slice inside a panel the window already made: a row names the panel, or a
// container placed by an earlier row of the slice, as its container; a row naming any other container, or
// a control the window holds already, fails the construction (FilaDisenoInvalida). The window gives it to
// each page.
using ConstructorDiseno = std::function<void(std::span<const ElementoDiseno> filas, QWidget* panel)>;
