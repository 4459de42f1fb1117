/*
 * Places the spin box's parts for an inner size in twips: 240 by 150 arrows at the top and bottom
 * of the right edge, and the text in the rest, inset 50 twips for style 0.
 */
#include "widgets/upDown/DisposicionUpDown.h"

DisposicionUpDown disponerUpDown(double ancho, double alto, int estiloBorde) {
    DisposicionUpDown d;
    d.arriba = QRectF(ancho - kAnchoFlecha, 0, kAnchoFlecha, kAltoFlecha);
    d.abajo = QRectF(d.arriba.left(), alto - kAltoFlecha, kAnchoFlecha, kAltoFlecha);
    d.contorno = QRectF(0, 0, ancho, alto);
    if (estiloBorde == 0) {
        d.texto = QRectF(50, 50, ancho - kAnchoFlecha - 100, alto - 100);
    } else {
        d.texto = QRectF(0, 0, ancho - kAnchoFlecha, alto);
    }
    return d;
}
