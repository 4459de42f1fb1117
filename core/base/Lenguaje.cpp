/*
 * Keeps the current language file name and looks texts up in it, with built-in texts behind it.
 * The name lives in one static string that starts as "vqzEsp.ini"; setArchivoLenguaje replaces it
 * and then tells the callback. Mensaje and TextoIdioma read the current file from the program's
 * Language folder each time they are called.
 */
#include "core/base/Lenguaje.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/MensajesIntegrados.h"

namespace {

QString& archivoActual() {
    // Held in a function-local static, so it is in place before any caller reads it.
    static QString archivo = QStringLiteral("vqzEsp.ini");
    return archivo;
}

void (*g_alCambiarLenguaje)(const QString&) = nullptr;

} // namespace

void setAlCambiarLenguaje(void (*aviso)(const QString& archivo)) {
    g_alCambiarLenguaje = aviso;
}

const QString& ArchivoLenguaje() {
    return archivoActual();
}

void setArchivoLenguaje(const QString& archivo) {
    archivoActual() = archivo;
    // The callback gets the new name only after the name is stored, and is skipped while none is
    // set.
    if (g_alCambiarLenguaje) {
        g_alCambiarLenguaje(archivo);
    }
}

bool LenguajeIngles() {
    // Exact, case-sensitive comparison: "VQZING.INI" does not count as English.
    return archivoActual() == QStringLiteral("vqzIng.ini");
}

QString NombreLenguajeValido(const QString& nombre) {
    const QString n = nombre.trimmed();
    // Rejects path separators and dot names, so RutaLenguaje always stays inside the Language
    // folder; surrounding blanks are trimmed away first.
    if (n.isEmpty() || n == kVacio || n.contains(u'/') || n.contains(u'\\') || n == QStringLiteral(".") ||
        n == QStringLiteral("..")) {
        return QStringLiteral("vqzEsp.ini");
    }
    return n;
}

QString PrefijoClaves(const QString& ventana) {
    return ventana.isEmpty() || ventana == QStringLiteral("frmMain") ? QString() : ventana + u'.';
}

QString RutaLenguaje(const QString& archivo) {
    return RutaPrograma(QStringLiteral("Language/") + archivo);
}

QString Mensaje(const QString& clave) {
    const QString leido = LeerINI(QStringLiteral("MsgBox"), clave, RutaLenguaje(archivoActual()));
    // An empty text or the kVacio marker falls through to the built-in text; when there is none,
    // the file's own text is returned, even if empty.
    if (!leido.isEmpty() && leido != kVacio) {
        return leido;
    }
    if (auto integrado = MensajeIntegrado(clave, LenguajeIngles())) {
        return *integrado;
    }
    return leido;
}

QString TextoIdioma(const QString& clave, const QString& espanol, const QString& ingles) {
    const QString leido = LeerINI(QStringLiteral("Strings"), clave, RutaLenguaje(archivoActual()));
    // Only kVacio falls back to the built-in text; an empty text from the file is returned as is.
    if (leido != kVacio) {
        return leido;
    }
    return LenguajeIngles() ? ingles : espanol;
}

QString MensajeO(const QString& clave, const QString& textoPropio) {
    const QString m = Mensaje(clave);
    return (m.isEmpty() || m == kVacio) ? textoPropio : m;
}

QString TextoCantidadCabezales(int cantidad) {
    // Plural only from 2 up, so 0 and 1 take the singular: 1 gives "1 cabezal en la lista".
    return QString::number(cantidad) +
           (cantidad >= 2 ? TextoIdioma(QStringLiteral("lbEstadoCabezales"), QStringLiteral(" cabezales en la lista"),
                                        QStringLiteral(" cabezales en la lista"))
                          : TextoIdioma(QStringLiteral("lbEstadoCabezal"), QStringLiteral(" cabezal en la lista"),
                                        QStringLiteral(" cabezal en la lista")));
}
