#pragma once

#include <QString>
#include <cstdint>

class frmMain;

// Loading a project file into the window when step 2 is entered.

// The open-project button of step 1, as the File menu's Open and the tests press it.
void btFolder_Click(frmMain& ventana);

// Loads a project file into the window: the general settings, then the heads (numeric) or the table
// (dynamic text). A file of no known kind, or one whose values cannot be read, ends the program after
// its message.
void CargarConfiguracion(frmMain& ventana, const QString& archivo);
// The series settings and the heads of the numeric project file named by mArchivo, as read at its open;
// CargarConfiguracion sets the direction before.
void CargarCabezas(frmMain& ventana);
// The table of a dynamic-text project, sized from the counts.
void CargarGrilla(frmMain& ventana, int32_t& cabezas, int32_t& paginas, const QString& archivo);
