/*
 * Records runtime errors in error.sys in the data folder, under the window's section and the
 * procedure's key.
 */
#include "common/ErrorLog.h"

#include "common/AppFolders.h"
#include "common/ErrorEjecucion.h"
#include "common/INI.h"

QString RutaErrorLog() {
    return RutaDatos(QStringLiteral("error.sys"));
}

void RegistrarError(const QString& ventana, const QString& procedimiento, const ErrorEjecucion& error) {
    EscribirINI(ventana, procedimiento, error.textoLog(), RutaErrorLog());
}
