#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What saves killed half-way leave behind. A leftover goes only when it is the user's own regular file,
// unchanged for an hour and held by no writer: every save keeps a lock on its new file until the file has its
// name, so a save in progress in another process (or stopped there for hours) never loses its file, and the
// hour covers the moment between a file's creation and its lock. Anything else (another user's file, a link,
// a folder) stays.
namespace RestosGuardado {

inline constexpr qint64 kEdadMinimaSegundos = 3600;

// The save routine's temporary name: "." + name + "." + letters + ".tmp". The routine writes seven letters
// (digits and lower case); earlier versions wrote from one to seven, which `corto` accepts too.
bool esTemporalGuardado(const QByteArray& nombre, bool corto = false);

// Removes the leftovers of `carpeta` whose names `esResto` accepts.
void barrer(const QString& carpeta, const std::function<bool(const QByteArray&)>& esResto);

// Takes the lock a save holds on its new file while it writes it; false when the file system has none.
bool marcarEnUso(int fd);

} // namespace RestosGuardado
