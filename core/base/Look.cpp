#include "core/base/Look.h"

#include <array>

namespace {

ColorWin g_claro = 0;
ColorWin g_medio = 0;
ColorWin g_oscuro = 0;

// The classic default system colours, by index.
constexpr std::array<ColorWin, 31> kSistema = {
    RGBWin(200, 200, 200), // 0 scroll bar
    RGBWin(0, 0, 0),       // 1 desktop
    RGBWin(153, 180, 209), // 2 active caption
    RGBWin(191, 205, 219), // 3 inactive caption
    RGBWin(240, 240, 240), // 4 menu
    RGBWin(255, 255, 255), // 5 window
    RGBWin(100, 100, 100), // 6 window frame
    RGBWin(0, 0, 0),       // 7 menu text
    RGBWin(0, 0, 0),       // 8 window text
    RGBWin(0, 0, 0),       // 9 caption text
    RGBWin(180, 180, 180), // 10 active border
    RGBWin(244, 247, 252), // 11 inactive border
    RGBWin(171, 171, 171), // 12 application workspace
    RGBWin(0, 120, 215),   // 13 highlight
    RGBWin(255, 255, 255), // 14 highlight text
    RGBWin(240, 240, 240), // 15 button face
    RGBWin(160, 160, 160), // 16 button shadow
    RGBWin(109, 109, 109), // 17 grey text
    RGBWin(0, 0, 0),       // 18 button text
    RGBWin(67, 78, 84),    // 19 inactive caption text
    RGBWin(255, 255, 255), // 20 button highlight
    RGBWin(105, 105, 105), // 21 3D dark shadow
    RGBWin(227, 227, 227), // 22 3D light
    RGBWin(0, 0, 0),       // 23 tooltip text
    RGBWin(255, 255, 225), // 24 tooltip background
    RGBWin(255, 255, 255), // 25 unused
    RGBWin(0, 102, 204),   // 26 hot-tracked item
    RGBWin(185, 209, 234), // 27 active caption gradient
    RGBWin(215, 228, 242), // 28 inactive caption gradient
    RGBWin(51, 153, 255),  // 29 menu highlight
    RGBWin(240, 240, 240), // 30 menu bar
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
