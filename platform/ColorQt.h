#pragma once

#include "core/base/Look.h"

#include <QColor>

// A colour value as Qt draws it; system colours come from a fixed table.
QColor aQColor(ColorWin color);
ColorWin desdeQColor(const QColor& color);
