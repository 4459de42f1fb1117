/*
 * Keeps the screen pointer number in one global and mirrors it onto the Qt application's override
 * cursor. Each set is also reported to the innermost live PunterosGrabados. Recorders nest through
 * g_grabados and each one's m_anterior, so they must be destroyed in the reverse order of their
 * construction.
 */
#include "platform/Puntero.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int g_puntero = vbDefault;
PunterosGrabados* g_grabados = nullptr;

Qt::CursorShape forma(int puntero) {
    switch (puntero) {
    case vbIbeam:
        return Qt::IBeamCursor;
    case vbHourglass:
        return Qt::WaitCursor;
    case vbArrowHourglass:
        return Qt::BusyCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

int PunteroPantalla() {
    return g_puntero;
}

void setPunteroPantalla(int puntero) {
    // habia tells whether an override cursor is already pushed, so a change replaces it instead of
    // stacking a second one. For example 0 to 11 pushes WaitCursor, then 11 to 0 restores it.
    const bool habia = g_puntero != vbDefault;
    g_puntero = puntero;
    if (g_grabados) {
        g_grabados->registrar(puntero);
    }
    // Without a GUI application, only the number and the recording change.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (puntero == vbDefault) {
        if (habia) {
            QGuiApplication::restoreOverrideCursor();
        }
    } else if (habia) {
        QGuiApplication::changeOverrideCursor(QCursor(forma(puntero)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(forma(puntero)));
    }
}

PunterosGrabados::PunterosGrabados() : m_anterior(g_grabados) {
    g_grabados = this;
}

PunterosGrabados::~PunterosGrabados() {
    g_grabados = m_anterior;
}
