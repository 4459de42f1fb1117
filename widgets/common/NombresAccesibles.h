#pragma once

#include <QString>

class QWidget;

// Accessible names for the controls of a window that take input or act, so that a screen reader
// announces each one: a button by its caption, a box by the label that names it on screen, else by its
// hint text. The names follow the controls as the window moves them about; run it again whenever the
// window's texts change (a language switch). The names are worked out while an assistive technology
// listens (QAccessible's activation): one that starts listening later finds the windows named at that moment.
void PonerNombresAccesibles(QWidget* ventana);

// A caption as words: without mnemonic marks, without the spacing that draws letters apart
// ("     M A N U A L    " is "MANUAL") and without a trailing colon.
QString TextoPlano(const QString& caption);
