#pragma once

class frmMain;

// Marks the main window's buttons whose press loses work (clears the heads, deletes records, cells or
// recent entries, ends the program): access keys reach them last and only give them the focus.
void MarcarBotonesDestructivos(frmMain& ventana);
