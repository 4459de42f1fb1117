#pragma once

#include <QString>
#include <cstdint>

class frmMain;

// Opening a project file from step 1 and loading it into the window when step 2 is entered.

// Wires the folder button and the path box of step 1 to their handlers.
void ConectarProyecto(frmMain& ventana);

// The open-project button of step 1 (also the File menu's Open).
void btFolder_Click(frmMain& ventana);
// The path box: a path that names a project file of a known kind allows Next.
void txFolder_Change(frmMain& ventana);
// Enter moves on to the next control, as Tab does.
void txFolder_KeyPress(frmMain& ventana, int16_t& KeyAscii);
// True when the path box names an existing project file of a known kind; a file of another kind is
// refused with a message and the box is emptied.
void ValidarArchivoConfiguracion(frmMain& ventana, bool& resultado);

// Loads a project file into the window: the general settings, then the heads (numeric) or the table
// (dynamic text). A file of no known kind, or one whose values cannot be read, ends the program after
// its message.
void CargarConfiguracion(frmMain& ventana, const QString& archivo);
// The series settings and the heads of the numeric project file named by mArchivo, as read at its open;
// CargarConfiguracion sets the direction before.
void CargarCabezas(frmMain& ventana);
// The table of a dynamic-text project, sized from the counts.
void CargarGrilla(frmMain& ventana, int32_t& cabezas, int32_t& paginas, const QString& archivo);
