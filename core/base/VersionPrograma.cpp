/*
 * Gives the version and the build date from macros fixed when the program is built.
 */
#include "core/base/VersionPrograma.h"

QString VersionPrograma() {
    return QStringLiteral(ORV_VERSION);
}

QString FechaVersionPrograma() {
    return QStringLiteral(ORV_FECHA_VERSION);
}
