// Writes a picture of every wizard panel of the main window, in Spanish and in English, drawn
// offscreen. Usage: orv_capturas [folder]  (default: screenshots in the working folder)

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/principal/frmMain.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The program's settings go to a folder of their own, so a run leaves the user's settings alone.
void entornoPropio(const QTemporaryDir& dir) {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
}

bool registrarControles() {
    QProcess p;
    p.start(RutaPrograma(QStringLiteral("quillreg")), {RutaPrograma(QStringLiteral("libQuillField.so"))});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool guardar(frmMain& ventana, const QDir& carpeta, const QString& nombre) {
    QApplication::processEvents();
    const QString ruta = carpeta.filePath(nombre + QStringLiteral(".png"));
    if (!ventana.grab().save(ruta)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(ruta));
    return true;
}

bool capturar(const QString& lenguaje, const QString& sufijo, const QDir& carpeta) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), lenguaje, RutaConfig());
    frmMain ventana;
    ventana.Form_Initialize();
    ventana.show();
    // A new job shows the counts and the field names of step 1.
    ventana.paso1().ElegirNuevo();
    bool bien = guardar(ventana, carpeta, QStringLiteral("paso1_") + sufijo);
    ventana.MostrarPanel(2);
    bien = guardar(ventana, carpeta, QStringLiteral("paso2_") + sufijo) && bien;
    // The other assignment tab moves the editors into its own panel.
    const int pestana = ventana.paso2().pestana();
    ventana.paso2().ElegirPestana(pestana == 0 ? 1 : 0);
    bien = guardar(ventana, carpeta, QStringLiteral("paso2_pestana2_") + sufijo) && bien;
    ventana.paso2().ElegirPestana(pestana);
    ventana.paso2().MostrarSoloTabla();
    bien = guardar(ventana, carpeta, QStringLiteral("paso2_texto_") + sufijo) && bien;
    ventana.paso2().MostrarSoloCabezas();
    ventana.MostrarPanel(3);
    bien = guardar(ventana, carpeta, QStringLiteral("paso3_") + sufijo) && bien;
    ventana.MostrarPanel(4);
    bien = guardar(ventana, carpeta, QStringLiteral("paso4_") + sufijo) && bien;
    return bien;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir datos;
    if (!datos.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    entornoPropio(datos);
    QApplication app(argc, argv);
    const QString destino = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir carpeta(destino);
    if (!QDir().mkpath(destino)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(destino));
        return 1;
    }
    if (!registrarControles()) {
        std::fprintf(stderr, "the text-box library could not be registered\n");
    }
    // No message box may wait for an answer and nothing may end the run early.
    MsgBoxGuion mensajes;
    FinProgramaGrabado fin;
    bool bien = capturar(QStringLiteral("vqzEsp.ini"), QStringLiteral("es"), carpeta);
    bien = capturar(QStringLiteral("vqzIng.ini"), QStringLiteral("en"), carpeta) && bien;
    for (const MensajeMostrado& m : mensajes.mostrados()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m.texto));
    }
    return bien ? 0 : 1;
}
