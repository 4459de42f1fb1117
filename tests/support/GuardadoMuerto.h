#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A save killed half-way: `guardar` runs in a child process and kills it (::raise(SIGKILL)) while its save is
// open, as a kill or a crash would. Returns the names the save left in each of `carpetas` (what is there after and
// was not before), in their folders' order; fails the test when the child was not killed.
QList<QStringList> GuardadoMuerto(const QStringList& carpetas, const std::function<void()>& guardar);

// Every name in a folder, hidden ones too, sorted.
QStringList TodoEn(const QString& carpeta);
