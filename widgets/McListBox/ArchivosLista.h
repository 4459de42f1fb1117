#pragma once

#include <QString>
#include <QStringList>

// The file system as the owner-drawn list's listing modes see it: mounted volumes as drives, and
// folder listings with the hidden and system rules.

// The roots of the mounted volumes that hold files, the root folder "/" first; no other root ends in "/".
QStringList ListDrives();

// The text shown for a drive root: its volume name with each word capitalised, "Local Disc" when it
// has none, "CD Drive" for an optical drive that cannot be read, empty when the root is no volume.
QString DriveLabel(const QString& raiz);
// "Datos Del Cliente" from "DATOS DEL CLIENTE".
QString CapitalizarPalabras(const QString& texto);

// Lists the entries of a folder that match the pattern (a file-name pattern, without regard to case;
// "*.*" stands for every name), in name order. Hidden entries (names starting with ".") are left out unless
// mostrarOcultos; system entries (devices, pipes, sockets, broken links) unless mostrarSistema. False when the folder
// cannot be read or nothing matched; the lists are then left as they were.
bool ListDirectory(const QString& carpeta, QStringList& archivos, QStringList& carpetas, const QString& patron,
                   bool mostrarOcultos, bool mostrarSistema);

// The key under which files share an icon: the lower-case extension of the last path component;
// "default" for folders, "" for files without an extension.
QString ClaveTipoArchivo(const QString& ruta);
