/*
 * Reads the background and text colours of a box from a rendered image, and compares colours
 * channel by channel with a tolerance.
 */
#include "support/ColoresDibujados.h"

#include <cstdlib>

ColoresDibujados LeerColores(const QImage& imagen, const QRect& caja) {
    // Clipped to the image so every pixel read below stays in range.
    const QRect dentro = caja.intersected(imagen.rect());
    ColoresDibujados c;
    // The background is sampled two pixels in from the right edge, at the vertical centre.
    c.fondo = imagen.pixelColor(dentro.right() - 2, dentro.center().y());
    c.texto = c.fondo;
    // A text cursor is drawn by inverting what is under it.
    const QColor cursor(255 - c.fondo.red(), 255 - c.fondo.green(), 255 - c.fondo.blue());
    // Starts at -1 so the first non-cursor pixel always replaces texto; if every pixel equals the
    // background, texto stays the background.
    int mayor = -1;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QColor p = imagen.pixelColor(x, y);
            if (p == cursor) {
                continue;
            }
            const int d = std::abs(p.red() - c.fondo.red()) + std::abs(p.green() - c.fondo.green()) +
                          std::abs(p.blue() - c.fondo.blue());
            if (d > mayor) {
                mayor = d;
                c.texto = p;
            }
        }
    }
    return c;
}

bool ColorCercano(const QColor& a, const QColor& b) {
    // Each channel may differ by up to 47: (100,100,100) is near (147,100,100) but not near
    // (148,100,100).
    return std::abs(a.red() - b.red()) < 48 && std::abs(a.green() - b.green()) < 48 &&
           std::abs(a.blue() - b.blue()) < 48;
}
