#pragma once

#include <optional>

// Where the layout puts the constituents of the text-box control, in twips of its client area.
// A step whose size would be negative fails and is skipped (nullopt): that constituent stays put.
struct RectTwips {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    bool operator==(const RectTwips&) const = default;
};

struct Disposicion {
    bool modoMarco = false;       // border style 0: the two drawn lines around the text
    bool vaciarCaption = false;   // the frame mode always empties the caption
    bool etiquetaVisible = false; // Label1
    bool marcosVisibles = false;  // Sh and sh1
    std::optional<RectTwips> etiqueta;
    std::optional<RectTwips> marcoExterior; // Sh
    std::optional<RectTwips> marcoInterior; // sh1
    std::optional<RectTwips> texto;         // Text1
};

Disposicion CalcularDisposicion(int borderStyle, int ancho, int alto, bool captionVacio, int altoEtiqueta);

// 15 twips to the pixel.
int TwipsAPixeles(int twips);
