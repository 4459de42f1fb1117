#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The colours a text box is drawn in, read from its pixels: its background (near the right edge, clear of a
// left-aligned text) and its text (the pixel that differs most from the background, a text cursor aside).
struct ColoresDibujados {
    QColor fondo;
    QColor texto;
};

ColoresDibujados LeerColores(const QImage& imagen, const QRect& caja);

// Antialiased glyphs reach their colour only in their stems: near enough to tell grey from a text colour.
bool ColorCercano(const QColor& a, const QColor& b);
