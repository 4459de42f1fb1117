/*
 * Opens a path with the desktop's default program, or hands it to the innermost installed
 * AperturaGrabada instead.
 */
#include "platform/Escritorio.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
AperturaGrabada* g_grabada = nullptr;
}

bool AbrirConEscritorio(const QString& ruta) {
    if (g_grabada) {
        return g_grabada->registrar(ruta);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

AperturaGrabada::AperturaGrabada() : m_anterior(g_grabada) {
    g_grabada = this;
}

// Restores the recorder this one replaced, so recorders must end in reverse order of creation.
AperturaGrabada::~AperturaGrabada() {
    g_grabada = m_anterior;
}
