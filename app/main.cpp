/*
 * Starts the program. It sets up the application, its name and icon, and a single-instance guard,
 * then shows the splash, whose callback later builds, initializes and shows the main window.
 */
#include "app/AplicacionOrvelle.h"
#include "app/frmSplash.h"
#include "app/principal/frmMain.h"
#include "core/base/AppFolders.h"
#include "core/base/LimiteTamano.h"
#include "platform/IconoPrograma.h"
#include "platform/InstanciaUnica.h"

#include <memory>

int main(int argc, char* argv[]) {
    IgnorarSenalLimiteTamano();
    AplicacionOrvelle app(argc, argv);
    QApplication::setApplicationName(TituloPrograma());
    PonerIconoPrograma();
    InstanciaUnica instancia(QStringLiteral("orvelle"));
    std::unique_ptr<frmMain> principal;
    frmSplash splash([&principal] {
        principal = std::make_unique<frmMain>();
        principal->Form_Initialize();
        principal->show();
    });
    // A false load ends the program with code 0 before the event loop starts, and no main window
    // is built.
    if (!splash.Form_Load(instancia)) {
        return 0;
    }
    splash.show();
    return app.exec();
}
