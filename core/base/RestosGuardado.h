#pragma once

#include <QString>

// What saves killed half-way leave behind. The program notes each temporary file (or scratch folder) it makes
// in a record of its own, the folder `temporales` of the data folder (0700, one note of 0600 per file), and
// drops the note once the file has its final name or is gone. Only what a note names is ever removed, and
// only when the name still holds the very file noted, it is the user's own, unchanged for an hour and held by
// no writer: every save keeps a lock on its new file until the file has its name, so a save in progress in
// another process (or stopped there for hours) never loses its file. Nothing is judged by its name, and no
// folder is searched: a user's or another program's file stays whatever it is called. The update program notes
// the folder it starts an installer from and keeps the note: the folder goes at a start an hour later.
namespace RestosGuardado {

inline constexpr qint64 kEdadMinimaSegundos = 3600;

// Notes the file or folder just made at `ruta`, open as `fd`; returns the note, to drop with olvidar(). Empty
// when the record cannot be written: the file is then only left behind if its save is killed.
QString anotar(int fd, const QString& ruta);

// Drops a note once its file has its final name or was removed; the record's folder goes with its last note.
void olvidar(const QString& nota);

// Removes what killed saves left wherever it is, and the notes of files that are gone.
void limpiar();

// Takes the lock a save holds on its new file while it writes it; false when the file system has none.
bool marcarEnUso(int fd);

// The record's folder.
QString carpetaRegistro();

} // namespace RestosGuardado
