/*
 * ShellAbrir hands a target to the desktop, unless a ShellAbrirGrabado is installed, which then
 * answers it. Otherwise the trimmed text either opens as an address, when it has a scheme, or is
 * taken as a local path: made absolute from the program folder, and it must exist. Recorders stack
 * through g_grabado: each constructor puts itself on top and each destructor restores the one
 * before it, so they must end in reverse order.
 */
#include "platform/ShellAbrir.h"

#include "core/base/AppFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The newest living recorder; null sends requests to the desktop.
ShellAbrirGrabado* g_grabado = nullptr;

// "C:" and the like are drive letters of old paths, not schemes: a scheme has two letters or more.
bool tieneEsquema(const QString& destino) {
    // At least two characters before the colon, so "http:" matches and "C:" does not.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return esquema.match(destino).hasMatch();
}

} // namespace

int ShellAbrir(const QString& destino) {
    if (g_grabado) {
        return g_grabado->abrir(destino);
    }
    const QString texto = destino.trimmed();
    if (texto.isEmpty()) {
        return kShellNoEncontrado;
    }
    if (tieneEsquema(texto)) {
        const QUrl url(texto, QUrl::TolerantMode);
        return url.isValid() && QDesktopServices::openUrl(url) ? kShellAbierto : kShellSinAsociacion;
    }
    // "docs\a.txt" becomes "docs/a.txt" before the relative-path check.
    QString ruta = QDir::fromNativeSeparators(QString(texto).replace(u'\\', u'/'));
    if (QFileInfo(ruta).isRelative()) {
        ruta = RutaPrograma(ruta);
    }
    if (!QFileInfo::exists(ruta)) {
        return kShellNoEncontrado;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)) ? kShellAbierto : kShellSinAsociacion;
}

ShellAbrirGrabado::ShellAbrirGrabado() : m_anterior(g_grabado) {
    g_grabado = this;
}

ShellAbrirGrabado::~ShellAbrirGrabado() {
    g_grabado = m_anterior;
}

int ShellAbrirGrabado::abrir(const QString& destino) {
    m_abiertos.append(destino);
    if (m_respuestas.empty()) {
        return kShellAbierto;
    }
    const int r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}
