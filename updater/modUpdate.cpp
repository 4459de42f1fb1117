/*
 * Takes the single-instance lock before anything else, so a second copy explains why and stops
 * before it reads its command line.
 */
#include "updater/modUpdate.h"

#include "core/base/RestosGuardado.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "updater/LineaComando.h"
#include "updater/frmUpdate.h"

namespace renovar {

std::unique_ptr<frmUpdate> Main(const QString& lineaComando, InstanciaUnica& instancia) {
    if (!instancia.adquirir()) {
        // A failure with a known problem shows that problem's text; with none, another running
        // copy holds the lock.
        MsgBox(instancia.problema() != InstanciaUnica::Problema::Ninguno
                   ? instancia.textoProblema()
                   : QStringLiteral("Ya existe una instancia de este programa en ejecución"),
               vbCritical);
        FinPrograma();
        return nullptr;
    }
    // Only Descargar opens a window. Salir and Invalido return null, so main exits without an
    // event loop.
    switch (InterpretarLineaComando(lineaComando)) {
    case OrdenRenovar::Salir:
        return nullptr;
    case OrdenRenovar::Invalido:
        MsgBox(QStringLiteral("Parametro Inválido!"), vbOKOnly);
        return nullptr;
    case OrdenRenovar::Descargar:
        break;
    }
    // The installers of earlier updates have run by now: the folders noted for them only take room.
    RestosGuardado::limpiar();
    auto ventana = std::make_unique<frmUpdate>();
    ventana->iniciarDescarga();
    // The caller owns the window and keeps it alive while the event loop runs.
    return ventana;
}

} // namespace renovar
