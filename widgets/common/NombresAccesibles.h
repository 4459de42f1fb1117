#pragma once

#include <QString>

class QObject;
class QWidget;

// Accessible names for the controls of a window that take input or act, so that a screen reader
// announces each one: a button by its caption, a box by the label its design pairs with it
// (NombrarConRotulo), else by its hint text. Run it again whenever the window's texts change (a language
// switch). The names are worked out while an assistive technology listens (QAccessible's activation): one
// that starts listening later finds the windows named at that moment.
void PonerNombresAccesibles(QWidget* ventana);

// The label (or option) whose caption names the control: the pairing its design row gives. The name is read
// from the label's text each time the window is named, so it follows the language.
void NombrarConRotulo(QWidget* control, QObject* rotulo);

// A caption as words: without mnemonic marks, without the spacing that draws letters apart
// ("     M A N U A L    " is "MANUAL") and without a trailing colon.
QString TextoPlano(const QString& caption);
