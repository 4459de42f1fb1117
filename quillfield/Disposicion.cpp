/*
 * Places Label1, the text box and the two frame shapes inside the control's client area in twips,
 * choosing between the frame layout of border style 0 and the caption-over-text layout. Steps
 * whose size would be negative yield nullopt.
 */
#include "quillfield/Disposicion.h"

#include <cmath>

namespace {

std::optional<RectTwips> rect(int x, int y, int ancho, int alto) {
    if (ancho < 0 || alto < 0) {
        return std::nullopt;
    }
    return RectTwips{x, y, ancho, alto};
}

} // namespace

Disposicion CalcularDisposicion(int borderStyle, int ancho, int alto, bool captionVacio, int altoEtiqueta) {
    Disposicion d;
    if (borderStyle == 0) {
        d.modoMarco = true;
        d.vaciarCaption = true;
        d.etiquetaVisible = false;
        d.marcosVisibles = true;
        d.marcoExterior = rect(0, 0, ancho, alto);
        // The inner frame starts 20 twips in and the text 30: at 1000 by 300 the inner frame is
        // 970 by 270 at (20,20) and the text 940 by 240 at (30,30).
        d.marcoInterior = rect(20, 20, ancho - 30, alto - 30);
        d.texto = rect(30, 30, ancho - 60, alto - 60);
        return d;
    }
    if (!captionVacio) {
        d.etiqueta = rect(0, 0, ancho, altoEtiqueta);
        d.texto = rect(0, altoEtiqueta, ancho, alto - altoEtiqueta);
    } else {
        d.texto = rect(0, 0, ancho, alto);
    }
    d.marcosVisibles = false;
    d.etiquetaVisible = true;
    return d;
}

int TwipsAPixeles(int twips) {
    // Rounds to the nearest pixel: 22 twips give 1 and 23 give 2.
    return static_cast<int>(std::lround(twips / 15.0));
}
