/*
 * Help menu actions. The about box and the tutorial list are centred on the primary screen and run
 * modal. The licence opens through the desktop. The update check waits for the server and runs its
 * dialog only when descargado() is false. Tutorials open only when their index file is found;
 * otherwise an information box explains.
 */
#include "shell/ventanas/EntradasAyuda.h"

#include "common/AppFolders.h"
#include "model/Lenguaje.h"
#include "platform/MsgBox.h"
#include "platform/Puntero.h"
#include "platform/ShellAbrir.h"
#include "shell/ventanas/ListaTutoriales.h"
#include "shell/ventanas/frmAbout.h"
#include "shell/ventanas/frmTuto.h"
#include "shell/ventanas/frmUpdate.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

void centrarEnPantalla(QWidget* ventana) {
    // Without a primary screen the window keeps its position.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect r = pantalla->availableGeometry();
        // For an available area of 1920 by 1040 at the origin, center() is (959, 519), so a 400 by
        // 300 window is moved to (759, 369).
        ventana->move(r.center() - QPoint(ventana->width() / 2, ventana->height() / 2));
    }
}

} // namespace

void MostrarAcercaDe(QWidget* parent) {
    frmAbout ventana(parent);
    centrarEnPantalla(&ventana);
    ventana.exec();
}

void AbrirLicencia() {
    ShellAbrir(RutaPrograma(QStringLiteral("licencia.txt")));
}

void VerificarActualizacion(QWidget* parent) {
    // The busy pointer is set before the dialog is created and the server is asked.
    setPunteroPantalla(vbArrowHourglass);
    frmUpdate ventana(parent);
    // The menu stays out of reach while the server is asked; the dialog shows only with a newer version.
    ventana.esperarRespuesta();
    if (!ventana.descargado()) {
        ventana.exec();
    }
}

bool ExistenTutoriales() {
    const QFileInfo info(RutaTutoriales());
    // The file name must be exactly "tutoriales.ini", matched case-sensitively; an existing file
    // under another name does not count.
    return info.isFile() && info.fileName() == QStringLiteral("tutoriales.ini");
}

void MostrarTutoriales(QWidget* parent) {
    if (!ExistenTutoriales()) {
        // The message shows and no dialog opens.
        MsgBox(MensajeO(QStringLiteral("Msg075"),
                        QStringLiteral("No se encontró información de tutoriales. Para más información póngase en "
                                       "contacto con su proveedor.")),
               vbInformation);
        return;
    }
    frmTuto ventana(parent);
    centrarEnPantalla(&ventana);
    ventana.exec();
}
