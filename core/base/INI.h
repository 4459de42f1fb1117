#pragma once

#include <QString>
#include <QStringList>

// One-key access to INI files, for settings. A missing file, section or key reads as "Vacio"; code that
// must tell a missing key from a stored "Vacio" uses IniFile directly. A file that is there but cannot be
// read as settings (no permission, a failed read, no regular file, over LecturaSegura::kMaximoAjustes) reads as
// missing and is never written: a change to it fails and leaves it as it was.

inline const QString kVacio = QStringLiteral("Vacio");

QString LeerINI(const QString& seccion, const QString& clave, const QString& archivo);
// Writes one key; a CR or LF inside the value becomes a space so no value can add lines to the file.
// An empty path stands for config.ini in the data folder and is written back. False when the file could
// not be read or written.
bool EscribirINI(const QString& seccion, const QString& clave, const QString& valor, QString& archivo);
bool EscribirINI(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo);
// The section names in file order; empty for a missing file or one without sections.
// An empty path stands for config.inf in the data folder and is written back.
QStringList LeerSeccionesINI(QString& archivo);
QStringList LeerSeccionesINI(const QString& archivo);
bool BorrarSeccionINI(const QString& seccion, QString& archivo);
bool BorrarSeccionINI(const QString& seccion, const QString& archivo);
