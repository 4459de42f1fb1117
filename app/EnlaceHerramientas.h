#pragma once

class frmMain;

// Wires the record tools of step 3 (check, uncheck, invert, parity, runs, delete, reverse, the
// selection option) to their handlers.
void ConectarHerramientas(frmMain& ventana);
