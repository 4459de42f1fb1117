/*
 * Holds the colour arithmetic behind the gradients. CanalesDe splits a colour into float channels,
 * and ColorDelPaso interpolates each channel to a given step and clamps it to 0..255. SumaLng adds
 * two values and throws Overflow when the sum leaves the 32-bit range.
 */
#include "widgets/PictureBox/Degradado.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

CanalesColor CanalesDe(ColorWin color) {
    const ColorWin c = traducirColor(color);
    CanalesColor canales;
    canales.rojo = float(c & 0xFF);
    canales.verde = float((c / 256) & 0xFF);
    // The mask leaves only the third byte, so dividing by 65536 gives a whole number 0..255.
    canales.azul = float(c & 0xFF0000) / 65536.0f;
    return canales;
}

namespace {
int canal(float inicio, float fin, int32_t n, int32_t i) {
    // The arithmetic is in float, and n of 0 divides by zero. For example, 0 to 255 over n=10 at
    // i=2 gives 51.
    const float d = (fin - inicio) / float(n);
    const float v = inicio + d * float(i);
    return std::clamp(int(CLng(double(v))), 0, 255);
}
} // namespace

ColorWin ColorDelPaso(const CanalesColor& inicio, const CanalesColor& fin, int32_t n, int32_t i) {
    return RGBWin(canal(inicio.rojo, fin.rojo, n, i), canal(inicio.verde, fin.verde, n, i),
                  canal(inicio.azul, fin.azul, n, i));
}

int32_t SumaLng(int64_t a, int64_t b) {
    const int64_t s = a + b;
    // The sum is taken in 64 bits and only then checked against the 32-bit limits.
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return int32_t(s);
}
