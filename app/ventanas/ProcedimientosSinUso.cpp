/*
 * Builds mail and web addresses from the Contacto section of the configuration file, falling back
 * to built-in defaults, and opens them through the shell. CambiarZoom only scales a factor the
 * caller keeps.
 */
#include "app/ventanas/ProcedimientosSinUso.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "platform/ShellAbrir.h"

namespace {

// The value is trimmed; an empty value or kVacio falls back to the default, so a blank entry
// cannot blank the address.
QString ajuste(const QString& clave, const QString& predeterminado) {
    const QString v = LeerINI(QStringLiteral("Contacto"), clave, RutaConfig()).trimmed();
    return (v.isEmpty() || v == kVacio) ? predeterminado : v;
}

void abrirEjemplo(const QString& ruta) {
    ShellAbrir(SitioTutoriales() + ruta);
}

} // namespace

QString CorreoContacto() {
    return ajuste(QStringLiteral("Correo"), QStringLiteral("contacto@brennix.com"));
}

QString SitioTutoriales() {
    QString sitio = ajuste(QStringLiteral("SitioTutoriales"), QStringLiteral("http://www.brennix.com"));
    // Every example path starts with '/', so all trailing slashes are removed: a configured site
    // ending in two slashes still gives exactly one slash before the path.
    while (sitio.endsWith(u'/')) {
        sitio.chop(1);
    }
    return sitio;
}

void EnviarComentario() {
    // The subject and body are fixed texts appended after the address as they are, without
    // encoding.
    ShellAbrir(QStringLiteral("mailto:") + CorreoContacto() + QStringLiteral("?subject=") +
               QStringLiteral("Contacto por Orvelle (V1.0.11)") + QStringLiteral("&body=") +
               QStringLiteral("Su comentario:"));
}

void AbrirEjemploNumerico1() {
    abrirEjemplo(QStringLiteral("/programas/Orvelle/tutoriales/Numericos/Ejemplo1.htm"));
}
void AbrirEjemploNumerico2() {
    abrirEjemplo(QStringLiteral("/programas/Orvelle/tutoriales/Numericos/Ejemplo2.htm"));
}
void AbrirEjemploNumerico3() {
    abrirEjemplo(QStringLiteral("/programas/Orvelle/tutoriales/Numericos/Ejemplo3.htm"));
}
void AbrirEjemploNumerico4() {
    abrirEjemplo(QStringLiteral("/programas/Orvelle/tutoriales/Numericos/Ejemplo4.htm"));
}
void AbrirEjemploTexto1() {
    abrirEjemplo(QStringLiteral("/programas/Orvelle/tutoriales/Texto/Ejemplo1.htm"));
}

void CambiarZoom(float& mZoom, const QString& caption) {
    if (caption == QStringLiteral("-")) {
        // The two factors undo each other: 1.0 becomes 1.25 after "-" and returns to 1.0 after
        // "+".
        mZoom *= 1.25F;
    } else if (caption == QStringLiteral("+")) {
        mZoom /= 1.25F;
    }
}
