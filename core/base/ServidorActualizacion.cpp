/*
 * Builds the update addresses from the server named in the Actualizacion section of config.ini,
 * falling back to the built-in default, then appends the fixed version-file or installer path.
 */
#include "core/base/ServidorActualizacion.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"

namespace {
const QString kServidorPredeterminado = QStringLiteral("http://www.brennix.com");
}

QString ServidorActualizacion() {
    QString servidor = LeerINI(QStringLiteral("Actualizacion"), QStringLiteral("Servidor"), RutaConfig()).trimmed();
    if (servidor.isEmpty() || servidor == kVacio) {
        servidor = kServidorPredeterminado;
    }
    // Every trailing slash is removed, so appending a path that starts with "/" never gives a
    // doubled slash.
    while (servidor.endsWith(u'/')) {
        servidor.chop(1);
    }
    return servidor;
}

QString DireccionVersion() {
    return ServidorActualizacion() + kRutaVersion;
}

QString DireccionInstalador() {
    return ServidorActualizacion() + kRutaInstalador;
}
