/*
 * Starts the application with an empty 640 by 480 window named frmMain, titled by TituloPrograma,
 * and runs the event loop.
 */
#include "common/AppFolders.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("frmMain"));
    ventana.setWindowTitle(TituloPrograma());
    ventana.resize(640, 480);
    ventana.show();
    return app.exec();
}
