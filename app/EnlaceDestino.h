#pragma once

class ListaRecientes;
class frmMain;
struct AjustesGenerales;

// Step 4 of the main window: the destination and its options, the recent-files list and Finish.

// Connects the step-4 controls and the wizard bar's Finish to their procedures.
void ConectarDestino(frmMain& ventana, ListaRecientes& recientes);
// The window's settings as the project file keeps them.
AjustesGenerales AjustesDeVentana(frmMain& ventana);
// Finish: writes the merge data file and, when asked, the project file.
void FinalizarTrabajo(frmMain& ventana, ListaRecientes& recientes);
