#pragma once

#include <QRectF>

// Where the spin box puts its parts, in twips inside its border, for an inner size and a border
// style: the arrows at the right edge, the text box left of them (50 twips inside the outline when
// the box has no border of its own).
struct DisposicionUpDown {
    QRectF texto;
    QRectF arriba;
    QRectF abajo;
    QRectF contorno;
};

constexpr double kAnchoFlecha = 240;
constexpr double kAltoFlecha = 150;
constexpr double kAltoMinimoUpDown = 285;

DisposicionUpDown disponerUpDown(double ancho, double alto, int estiloBorde);
