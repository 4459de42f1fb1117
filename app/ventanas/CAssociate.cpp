#include "app/ventanas/CAssociate.h"

#include "core/base/ErrorEjecucion.h"
#include "platform/Registro.h"

namespace {
const QString kRaiz = QStringLiteral("HKEY_CLASSES_ROOT/");
}

void CAssociate::Associate() const {
    if (AppTitle.isEmpty()) {
        throw ErrorEjecucion(922, QStringLiteral("Associate Class - Application title not specified"));
    }
    if (AppClassName.isEmpty()) {
        throw ErrorEjecucion(926, QStringLiteral("Associate Class - Application Class name not specified"));
    }
    if (CommandLine.isEmpty()) {
        throw ErrorEjecucion(930, QStringLiteral("Associate Class - Command line of the program not specified"));
    }
    // An empty name is the key's default value.
    EscribirRegistro(kRaiz + AppClassName, QString(), AppTitle);
    EscribirRegistro(kRaiz + FileExtension, QString(), AppClassName);
    // The file argument is quoted so a path with blanks reaches the program as one argument.
    EscribirRegistro(kRaiz + AppClassName + QStringLiteral("/shell/open/command"), QString(),
                     CommandLine + QStringLiteral(" \"%1\""));
    EscribirRegistro(kRaiz + AppClassName + QStringLiteral("/DefaultIcon"), QString(), IconPath);
}
