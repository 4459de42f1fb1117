/*
 * Keeps the current language file name in a function-local static that starts as "vqzEsp.ini",
 * checks names read from settings, and looks messages up in that file's MsgBox section, falling
 * back to built-in texts when the file has none.
 */
#include "model/Lenguaje.h"

#include "common/AppFolders.h"
#include "common/INI.h"
#include "model/MensajesIntegrados.h"

namespace {

// A function-local static exists from its first use, whatever order static objects are initialised
// in.
QString& archivoActual() {
    static QString archivo = QStringLiteral("vqzEsp.ini");
    return archivo;
}

} // namespace

const QString& ArchivoLenguaje() {
    return archivoActual();
}

void setArchivoLenguaje(const QString& archivo) {
    archivoActual() = archivo;
}

bool LenguajeIngles() {
    return archivoActual() == QStringLiteral("vqzIng.ini");
}

QString NombreLenguajeValido(const QString& nombre) {
    const QString n = nombre.trimmed();
    // Rejects any name that could leave the Language folder: " ../x.ini" fails on the slash, while
    // " vqzIng.ini " passes as "vqzIng.ini".
    if (n.isEmpty() || n == kVacio || n.contains(u'/') || n.contains(u'\\') || n == QStringLiteral(".") ||
        n == QStringLiteral("..")) {
        return QStringLiteral("vqzEsp.ini");
    }
    return n;
}

QString RutaLenguaje(const QString& archivo) {
    return RutaPrograma(QStringLiteral("Language/") + archivo);
}

QString Mensaje(const QString& clave) {
    const QString leido = LeerINI(QStringLiteral("MsgBox"), clave, RutaLenguaje(archivoActual()));
    if (!leido.isEmpty() && leido != kVacio) {
        return leido;
    }
    // LenguajeIngles chooses the built-in set, so every file but vqzIng.ini falls back to the same
    // built-in texts.
    if (auto integrado = MensajeIntegrado(clave, LenguajeIngles())) {
        return *integrado;
    }
    return leido;
}

QString MensajeO(const QString& clave, const QString& textoPropio) {
    const QString m = Mensaje(clave);
    return (m.isEmpty() || m == kVacio) ? textoPropio : m;
}
