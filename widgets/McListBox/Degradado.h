#pragma once

#include "core/base/Look.h"

#include <QImage>

class QPainter;

// Colour mixing and the two-colour gradients of the owner-drawn list.

// The RGB value of a colour that may name a system colour; -1 when it names none.
qint64 TranslateColor(ColorWin color);
// Mixes two colours channel by channel; weight 0..255 is the share of colour1 (255 gives colour1).
ColorWin BlendColor(ColorWin color1, ColorWin color2, int peso);

// One gradient block of width x height pixels going from one colour to the other: style 1 left to right,
// 3 top to bottom, 5 top-left to bottom-right, 6 bottom-left to top-right; other styles give black.
// An empty image when either size is below 1.
QImage ImagenDegradado(int ancho, int alto, ColorWin desde, ColorWin hasta, int estilo);

// Fills a rectangle with a gradient: styles 1-6 (2 and 4 run out and back), 0 draws nothing, other
// values paint black. With reverse the gradient starts at colour2.
void DrawGradient(QPainter& pintor, int x, int y, int ancho, int alto, ColorWin color1, ColorWin color2, int estilo,
                  bool reverse);
