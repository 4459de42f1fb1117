#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>

// Layout measures of the windows and of most controls are twips; the screen has 15 twips to the pixel.
constexpr int kTwipsPorPixel = 15;

inline int aPixeles(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPorPixel));
}
inline double aTwips(int pixeles) {
    return static_cast<double>(pixeles) * kTwipsPorPixel;
}

// A rectangle given in twips as the widget geometry that shows it.
inline QRect rectPixeles(double izquierda, double arriba, double ancho, double alto) {
    const int x = aPixeles(izquierda);
    const int y = aPixeles(arriba);
    return QRect(x, y, aPixeles(izquierda + ancho) - x, aPixeles(arriba + alto) - y);
}
inline QRect rectPixeles(const QRectF& twips) {
    return rectPixeles(twips.left(), twips.top(), twips.width(), twips.height());
}

// A measure in twips that a widget keeps in pixels: the exact value survives as long as the pixel
// value it was rounded to is unchanged, so 580 twips read back as 580 and not as 39 x 15.
inline double medidaTwips(double recordada, int pixeles) {
    return aPixeles(recordada) == pixeles ? recordada : aTwips(pixeles);
}
