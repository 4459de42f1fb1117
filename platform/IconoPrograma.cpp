/*
 * Builds the program icon from whichever size files exist in the program folder and installs it
 * for every window.
 */
#include "platform/IconoPrograma.h"

#include "core/base/AppFolders.h"

#include <QFileInfo>
#include <QGuiApplication>

QIcon IconoPrograma() {
    QIcon icono;
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString archivo = RutaPrograma(QStringLiteral("iconos/orvelle-%1.png").arg(lado));
        // Missing sizes are skipped; with none present the icon stays empty.
        if (QFileInfo::exists(archivo)) {
            icono.addFile(archivo, QSize(lado, lado));
        }
    }
    return icono;
}

void PonerIconoPrograma() {
    QGuiApplication::setWindowIcon(IconoPrograma());
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvelle"));
}
