/*
 * Translates first, then unpacks red from the low byte, green next, then blue.
 */
#include "platform/ColorQt.h"

QColor aQColor(ColorWin color) {
    const ColorWin c = traducirColor(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

ColorWin desdeQColor(const QColor& color) {
    return RGBWin(color.red(), color.green(), color.blue());
}
