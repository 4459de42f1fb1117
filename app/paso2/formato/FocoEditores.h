#pragma once

#include <QString>

struct ControlesPaso2;
struct EstadoFoco;
class QWidget;

// The Enter moves between the step 2 editors, on the page's controls.

// Whether the automatic (series) tab is the selected one.
bool Automatico(const ControlesPaso2& c);
// What the Enter moves of the boxes depend on, as the controls are now.
EstadoFoco EstadoFocoDe(const ControlesPaso2& c);
// The control of a name the Enter moves use ("Option3(0)", "ct" ...), or null.
QWidget* ControlDeNombre(const ControlesPaso2& c, const QString& nombre);
// Enter in a box: moves the focus as the chain says; true when the key press is to be used up.
bool MoverConEnter(const ControlesPaso2& c, const QString& caja);
