/*
 * Sets up the application, its icon, the desktop keys and a single-instance guard, then lets
 * renovar::Main decide. The event loop runs only when Main returns a window; otherwise the program
 * exits with code 0.
 */
#include "core/base/LimiteTamano.h"
#include "platform/IconoPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/TeclasEscritorio.h"
#include "updater/LineaComando.h"
#include "updater/frmUpdate.h"
#include "updater/modUpdate.h"

#include <QApplication>

int main(int argc, char** argv) {
    IgnorarSenalLimiteTamano();
    QApplication app(argc, argv);
    PonerIconoPrograma();
    TeclasEscritorio::instalar();
    InstanciaUnica instancia(QStringLiteral("orvrenew"));
    auto ventana = renovar::Main(LineaComando(QApplication::arguments()), instancia);
    if (!ventana) {
        return 0;
    }
    return QApplication::exec();
}
