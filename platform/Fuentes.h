#pragma once

#include <QFont>
#include <QString>

// The faces the windows ask for ("Tahoma", "MS Sans Serif", "Arial") are Windows faces that a Linux
// desktop seldom has; left to the desktop, they turn into its default sans face, which is far wider
// than the captions were laid out for. Each request therefore names, after the asked face, a face of
// like width that the program's packages install.
QFont FuentePrograma(const QString& familia, int puntos, bool negrita = false);
void setFamiliaPrograma(QFont& fuente, const QString& familia);
