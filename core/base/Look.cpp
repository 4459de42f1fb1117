#include "core/base/Look.h"

#include <array>

namespace {

ColorWin g_claro = 0;
ColorWin g_medio = 0;
ColorWin g_oscuro = 0;

// The system colours of the classic standard light scheme, by index: the grey, navy and white the
// program's labels and borders were chosen against.
constexpr std::array<ColorWin, 31> kSistema = {
    RGBWin(192, 192, 192), // 0 scroll bar
    RGBWin(0, 128, 128),   // 1 desktop
    RGBWin(0, 0, 128),     // 2 active caption
    RGBWin(128, 128, 128), // 3 inactive caption
    RGBWin(192, 192, 192), // 4 menu
    RGBWin(255, 255, 255), // 5 window
    RGBWin(0, 0, 0),       // 6 window frame
    RGBWin(0, 0, 0),       // 7 menu text
    RGBWin(0, 0, 0),       // 8 window text
    RGBWin(255, 255, 255), // 9 caption text
    RGBWin(192, 192, 192), // 10 active border
    RGBWin(192, 192, 192), // 11 inactive border
    RGBWin(128, 128, 128), // 12 application workspace
    RGBWin(0, 0, 128),     // 13 highlight
    RGBWin(255, 255, 255), // 14 highlight text
    RGBWin(192, 192, 192), // 15 button face
    RGBWin(128, 128, 128), // 16 button shadow
    RGBWin(128, 128, 128), // 17 grey text
    RGBWin(0, 0, 0),       // 18 button text
    RGBWin(192, 192, 192), // 19 inactive caption text
    RGBWin(255, 255, 255), // 20 button highlight
    RGBWin(0, 0, 0),       // 21 3D dark shadow
    RGBWin(192, 192, 192), // 22 3D light
    RGBWin(0, 0, 0),       // 23 tooltip text
    RGBWin(255, 255, 225), // 24 tooltip background
    RGBWin(192, 192, 192), // 25 alternate button face
    RGBWin(0, 0, 128),     // 26 hot-tracked item
    RGBWin(16, 132, 208),  // 27 active caption gradient
    RGBWin(192, 192, 192), // 28 inactive caption gradient
    RGBWin(0, 0, 128),     // 29 menu highlight
    RGBWin(192, 192, 192), // 30 menu bar
};

} // namespace

ColorWin ColorClaro() {
    return g_claro;
}
ColorWin ColorMedio() {
    return g_medio;
}
ColorWin ColorOscuro() {
    return g_oscuro;
}

void setColoresLook(ColorWin claro, ColorWin medio, ColorWin oscuro) {
    g_claro = claro;
    g_medio = medio;
    g_oscuro = oscuro;
}

ColorWin traducirColor(ColorWin color) {
    if (color & 0x80000000u) {
        const ColorWin n = color & 0xFFFFu;
        return n < kSistema.size() ? kSistema[n] : 0;
    }
    return color & 0x00FFFFFFu;
}
