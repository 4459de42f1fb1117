#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <QString>

class QWidget;
struct ControlesMain;

// Creates every control of the main window's design inside the client area, then fills the typed
// pointers. Controls of a kind that cannot be created are left out (their pointer stays null).
void ConstruirDisenoMain(QWidget* cliente, ControlesMain& c);
// Fills the typed pointers from the controls found under the root.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c);
