#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <QString>

class QWidget;
struct ControlesMain;

// Creates the window's own controls (panels, status strip, wizard bar, logo, picture list, timer) inside
// the client area, then fills the typed pointers; each step's page places its own slice in its panel.
// Controls of a kind that cannot be created are left out (their pointer stays null). A row placed twice in
// the window, or one whose container is not made, throws FilaDisenoInvalida naming the row.
void ConstruirDisenoMain(QWidget* cliente, ControlesMain& c);
// Fills the typed pointers from the controls found under the root.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c);
// Places the rows of a page's slice of the design inside its panel; throws FilaDisenoInvalida as above.
void ConstruirFilasDiseno(std::span<const ElementoDiseno> filas, QWidget* panel);
