/*
 * ValidarArchivoConfiguracion reports whether the path box names an existing file whose
 * General/Tipo is one of the two known kinds. The other two functions change nothing.
 */
#include "shell/EnlaceProyecto.h"

#include "common/INI.h"
#include "model/EstadoTrabajo.h"
#include "shell/Paso1Propios.h"
#include "shell/frmMain.h"

#include <QFileInfo>

// The least the wizard needs until opening and loading project files are complete.

void ValidarArchivoConfiguracion(frmMain& ventana, bool& resultado) {
    const QString ruta = TextoCarpeta(ventana.controles());
    // Set to false first, so every early return reports false.
    resultado = false;
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        return;
    }
    const QString tipo = LeerINI(QStringLiteral("General"), QStringLiteral("Tipo"), ruta);
    // Any other Tipo value gives false.
    resultado = tipo == kTipoNumerico || tipo == kTipoTexto;
}

void btFolder_Click(frmMain& ventana) {
    (void)ventana;
}

void CargarConfiguracion(frmMain& ventana, const QString& archivo) {
    (void)ventana;
    (void)archivo;
}
