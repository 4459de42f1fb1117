#pragma once

#include <QString>
#include <functional>

class QSettings;

// Changes a settings store kept by QSettings (INI format) so that a failed save is seen and the old
// store stays as it was. QSettings saves its file itself and, with Qt 6.4, reports success after its
// last flush failed; so the change is made on a private copy, the copy is read back whole under a name
// never used before (QSettings keeps a cache per file name), and only then its bytes replace the store
// through the one save routine. False, with the reason in `error`, when any step failed.
bool CambiarAlmacen(const QString& ruta, const std::function<void(QSettings&)>& cambio, QString* error = nullptr);
