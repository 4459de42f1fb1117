/*
 * Finds each listed button by name under the client area, plus the wizard bar's cancel button, and
 * marks each one destructive for access keys.
 */
#include "app/principal/BotonesDestructivos.h"

#include "app/principal/frmMain.h"
#include "platform/TeclasAcceso.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QPushButton>

void MarcarBotonesDestructivos(frmMain& ventana) {
    for (const char* nombre : {"btLimpiar", "btDel", "cmdCut", "cmdDelete", "Command3", "Command5"}) {
        TeclasAcceso::marcarDestructivo(controlRequerido<QPushButton>(ventana.cliente(), QString::fromLatin1(nombre)));
    }
    // The cancel button belongs to the bar named "ct".
    TeclasAcceso::marcarDestructivo(
        controlRequerido<ctAsitente>(ventana.cliente(), QStringLiteral("ct"))->btCancelar());
}
