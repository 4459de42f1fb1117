#pragma once

// The kinds of control the main window's design places.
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
// inside the container, design caption (the text of a QuillEdit box) and state.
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
};
