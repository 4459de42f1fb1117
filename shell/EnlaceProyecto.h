#pragma once

#include <QString>

class frmMain;

// Opening and loading project files.

// True when the path box names a project file of a known kind.
void ValidarArchivoConfiguracion(frmMain& ventana, bool& resultado);
// The open-project button of step 1.
void btFolder_Click(frmMain& ventana);
// Loads a project file into the window.
void CargarConfiguracion(frmMain& ventana, const QString& archivo);
