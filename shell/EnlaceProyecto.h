#pragma once

#include <QString>

class ListaReporte;
class frmMain;

// Opening and loading project files, and the destination step.

// True when the path box names a project file of a known kind.
void ValidarArchivoConfiguracion(frmMain& ventana, bool& resultado);
// The open-project button of step 1.
void btFolder_Click(frmMain& ventana);
// Loads a project file into the window.
void CargarConfiguracion(frmMain& ventana, const QString& archivo);
// Fills the destination controls of step 4 from the saved settings.
void CargarDestino(frmMain& ventana);
// Sets up and fills the recent-files list.
void PrepararListaRecientes(ListaReporte& lista, const QString& texto);
