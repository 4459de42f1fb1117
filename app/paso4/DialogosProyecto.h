#pragma once

#include <QString>

class QWidget;
struct EstadoTrabajo;

// The open dialog for project files: true with the chosen existing file in `archivo`, false when the
// user cancels (then `archivo` and config.ini stay as they were). It opens in the folder it was last
// left in (config.ini, section Archivo, key Reciente) and remembers the chosen file's folder there.
bool ABrirArchivo(QWidget* dueno, QString& archivo, EstadoTrabajo& estado);

// The save dialog for the merge data file (.txt, then .csv), starting with the project's name: true with
// the chosen path in `archivo`, false on cancel. It asks nothing about replacing a file: the writers do.
bool SaveTextControl(QWidget* dueno, QString& archivo, EstadoTrabajo& estado);
