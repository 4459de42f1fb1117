/*
 * Wires the four Help menu entries to the side windows; the window is each connection's context,
 * so none of the lambdas that capture it run once it is destroyed.
 */
#include "app/principal/MenuAyuda.h"

#include "app/principal/ControlesMain.h"
#include "app/ventanas/EntradasAyuda.h"

#include <QAction>
#include <QWidget>

void ConectarMenuAyuda(ControlesMain& c, QWidget* ventana) {
    QObject::connect(c.mnututo, &QAction::triggered, ventana, [ventana] { MostrarTutoriales(ventana); });
    QObject::connect(c.mnuLicencia, &QAction::triggered, ventana, [] { AbrirLicencia(); });
    QObject::connect(c.mnuAct, &QAction::triggered, ventana, [ventana] { VerificarActualizacion(ventana); });
    QObject::connect(c.mnuacerca, &QAction::triggered, ventana, [ventana] { MostrarAcercaDe(ventana); });
}
