#pragma once

#include "core/base/Look.h"
#include "widgets/PictureBox/Degradado.h"

#include <QString>
#include <cstdint>

class PictureBox;

// The look's drawing primitives. They draw on a panel's persistent image in pixels.

// The three look colours (light, middle, dark blue).
void EstablecerColoresLook();

void DibujarLineas(PictureBox& hdc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorWin color);
// Closed outline through (x, y), (x+w, y), (x+w, y+h), (x, y+h); a sum outside 32 bits is Overflow.
void DibujarRectangulo(PictureBox& hdc, int32_t x, int32_t y, int32_t w, int32_t h, ColorWin color);
// Top-to-bottom: y2 steps, lines from x1 to x2 at y1 + 1 .. y1 + y2 - 1.
// Left-to-right: x2 steps, columns x1 + 1 .. x1 + x2 - 1 from y1 to y2.
void DegradadoLineal(PictureBox& hdc, ColorWin inicio, ColorWin fin, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     bool arribaAbajo);
// Two mirrored bands meeting at about 1/factor of the size; a factor up to 1 counts as 1.01.
void DegradadoDiagonal(PictureBox& hdc, ColorWin color1, ColorWin color2, const RECT& r, bool arribaAbajo,
                       double factor);
// Style 0 top-to-bottom, 1 left-to-right, 2 and 3 diagonal; then the outline when asked.
void PintarDegradado(PictureBox& hdc, ColorWin color1, ColorWin color2, const RECT& r, int32_t estilo, bool borde,
                     ColorWin colorBorde, double factor);
// Back colour, then a top-to-bottom gradient from A to B, measured in pixels.
void PintarFondo(int32_t left, int32_t top, PictureBox& panel, ColorWin colorA, ColorWin colorB, ColorWin fondo);
void DibujarRoundRect(PictureBox& panel, bool redondeado, int32_t esquina, ColorWin relleno, ColorWin pluma,
                      const RECT& r, bool hueco);
void DibujarRectanguloRedondeado(int32_t left, int32_t top, PictureBox& panel, int16_t esquina, ColorWin relleno,
                                 ColorWin pluma, bool hueco, int32_t right, int32_t bottom);
// A rounded frame along the panel's edges with its caption set into the top line. The panel keeps
// measuring in pixels, and the frame becomes its background picture.
void DibujarMarco(PictureBox& panel, const QString& caption, ColorWin color);
