#pragma once

#include <QByteArray>
#include <QString>

// Where the verified installer goes before it is started: a folder made for this run that only its owner
// can enter, and in it a file created anew, so no one can have put a link or another file in its place.

// The folders the update program starts installers from, in the data folder.
inline const QString kPrefijoCarpetaInstalador = QStringLiteral("actualizacion-");

// A folder made for one run, and its note in the program's record of what it made (RestosGuardado).
struct CarpetaPrivada {
    QString ruta;
    QString nota;
};

// Makes a new folder in `base` (created when missing) named `prefijo` plus six random characters, mode 0700,
// and notes it: a start an hour later removes it with the files in it, once the installer has run. Nothing is
// judged by its name, so a folder of the user's that looks the same stays. An empty path on failure.
CarpetaPrivada CrearCarpetaPrivada(const QString& base, const QString& prefijo);

// Removes a folder just made that was left empty, with its note.
void DescartarCarpetaPrivada(const CarpetaPrivada& carpeta);

// Writes `datos` as the new file `nombre` of `carpeta`, readable and executable by its owner only. A name
// already taken (a file or a link) is refused, a link in the way is never followed, and a failed write
// leaves nothing behind. Returns 0 or the error number.
int EscribirArchivoNuevo(const QString& carpeta, const QString& nombre, const QByteArray& datos);
