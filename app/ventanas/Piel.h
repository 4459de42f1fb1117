#pragma once

#include <functional>

class QWidget;

// The side windows take the program's skin from whoever holds it (the main window's skin holder),
// so this library does not depend on the shell that owns it. Without a holder nothing changes.
void setAplicadorPiel(std::function<void(QWidget*)> aplicador);
void AplicarPiel(QWidget* ventana);
