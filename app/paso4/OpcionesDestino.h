#pragma once

#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;
class QWidget;
struct DestinoTrabajo;
struct EstadoTrabajo;

// Step 4: the destination box txPath, its buttons and the two options (Unicode output, save the project
// file). The check boxes run Check1_Click / Check3_Click when their value changes, also from code.

// The maker's area of the registry settings and the program's section in it.
QString AppFabricante();
QString SeccionPrograma();

// Fills the destination and the options when step 4 is entered. `proyectoNuevo`: the new-project option
// of step 1 is selected (else the destination comes from the opened project file).
void CargarDestino(EstadoTrabajo& estado, QLineEdit* txPath, QCheckBox* Check3, QCheckBox* Check1, bool proyectoNuevo);

void btExaminar_Click(QWidget* dueno, EstadoTrabajo& estado, QLineEdit* txPath);
// Opens the destination (a file or a folder) with the desktop when it exists; else nothing happens. When the
// desktop has no program for it, the user is told.
void btCarpeta_Click(const QLineEdit* txPath);
// Unicode output ("1" / "0" in config.ini); false when config.ini did not keep it.
bool Check1_Click(const QCheckBox* Check1);
// Save the project file ("si" / "no" in the registry); the comment panel is usable only while it is on.
// False when the registry did not keep it.
bool Check3_Click(const QCheckBox* Check3, QWidget* Picture1, QWidget* Text2);
// The job's destination takes the box's path, afresh: nothing is written to it yet.
void txPath_Change(const QLineEdit* txPath, DestinoTrabajo& destino);
// Enter moves on to the next control, as Tab does.
void txPath_KeyPress(QWidget* txPath, int& KeyAscii);
// The comment stays on one line: Enter and Tab are dropped.
void Text2_KeyPress(int& KeyAscii);
