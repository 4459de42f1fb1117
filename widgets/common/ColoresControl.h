#pragma once

#include "core/base/Look.h"

class QWidget;

// Fore and back colours of a window's controls by their classic names. The program's own controls
// take them through their own properties; the standard widgets keep them in the properties
// "ForeColor" and "BackColor" and show them through their palette.

void setColorTexto(QWidget* control, ColorWin color);
// The fore colour last given, or the control's own default (black for a standard widget).
ColorWin ColorTexto(const QWidget* control);

// The window's rule for texts: every named label, option box, check box and report list under the root takes
// the colour (one that refuses it is skipped).
void ColorearTextosBajo(QWidget* raiz, ColorWin color);

void setColorFondo(QWidget* control, ColorWin color);
// The back colour last given; 0x8000000F (button face) for a standard widget that never got one.
ColorWin ColorFondo(const QWidget* control);
