#pragma once

#include <QString>

class frmMain;

// The four entries of the Language menu. Spanish and English ask to restart the program; German and
// Portuguese switch the window's texts at once. The choice is stored in config.ini as a bare file
// name, only when that language file exists.
void mnuEsp_Click(frmMain& ventana);
void mnuIng_Click(frmMain& ventana);
void mnuAle_Click(frmMain& ventana);
void mnuPor_Click(frmMain& ventana);
