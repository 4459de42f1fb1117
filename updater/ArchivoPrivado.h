#pragma once

#include <QByteArray>
#include <QString>

// Where the verified installer goes before it is started: a folder made for this run that only its owner
// can enter, and in it a file created anew, so no one can have put a link or another file in its place.

// The folders the update program starts installers from, in the data folder.
inline const QString kPrefijoCarpetaInstalador = QStringLiteral("actualizacion-");

// Makes a new folder in `base` (created when missing) named `prefijo` plus six random characters, mode
// 0700. Empty on failure.
QString CrearCarpetaPrivada(const QString& base, const QString& prefijo);

// Removes the folders CrearCarpetaPrivada made in `base` with `prefijo` on earlier runs: only folders of
// the user's own, never what a link leads to, nothing else of that name.
void QuitarCarpetasPrivadas(const QString& base, const QString& prefijo);

// Writes `datos` as the new file `nombre` of `carpeta`, readable and executable by its owner only. A name
// already taken (a file or a link) is refused, a link in the way is never followed, and a failed write
// leaves nothing behind. Returns 0 or the error number.
int EscribirArchivoNuevo(const QString& carpeta, const QString& nombre, const QByteArray& datos);
