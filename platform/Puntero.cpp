#include "platform/Puntero.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int g_puntero = vbDefault;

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
    const bool habia = g_puntero != vbDefault;
    g_puntero = puntero;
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
