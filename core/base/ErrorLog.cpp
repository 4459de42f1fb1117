/*
 * Records a run-time error as an entry in error.sys in the data folder, keyed by window and
 * procedure.
 */
#include "core/base/ErrorLog.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"

QString RutaErrorLog() {
    return RutaDatos(QStringLiteral("error.sys"));
}

void RegistrarError(const QString& ventana, const QString& procedimiento, const ErrorEjecucion& error) {
    // The path is resolved on each call, so the data folder is created if it is missing.
    EscribirINI(ventana, procedimiento, error.textoLog(), RutaErrorLog());
}
