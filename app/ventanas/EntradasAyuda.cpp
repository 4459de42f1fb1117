/*
 * Carries out the Help menu's entries. The About and tutorials windows are modal and centred on
 * the primary screen, and the license file is handed to the shell. The update check waits for the
 * server before deciding whether its dialog shows at all. The tutorials entry looks for the list
 * file first and shows a translated message (key Msg075) in place of an empty window.
 */
#include "app/ventanas/EntradasAyuda.h"

#include "app/ventanas/ListaTutoriales.h"
#include "app/ventanas/frmAbout.h"
#include "app/ventanas/frmTuto.h"
#include "app/ventanas/frmUpdate.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "platform/Puntero.h"
#include "platform/ShellAbrir.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Centres the window's current size on the primary screen's available area; with no primary screen
// the window keeps its place.
void centrarEnPantalla(QWidget* ventana) {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect r = pantalla->availableGeometry();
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
    // The pointer turns busy before the dialog is built, since the wait for the server comes next.
    setPunteroPantalla(vbArrowHourglass);
    frmUpdate ventana(parent);
    // The menu stays out of reach while the server is asked; the dialog shows only with a newer version.
    ventana.esperarRespuesta();
    // A dialog that unloaded itself during the wait is not shown.
    if (!ventana.descargado()) {
        ventana.exec();
    }
}

bool ExistenTutoriales() {
    const QFileInfo info(RutaTutoriales());
    // The path must be a regular file and its name exactly tutoriales.ini, so a folder of that
    // name does not count.
    return info.isFile() && info.fileName() == QStringLiteral("tutoriales.ini");
}

void MostrarTutoriales(QWidget* parent) {
    if (!ExistenTutoriales()) {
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
