// A project opened in the main window as the program assembles it and walked to step 4: whatever the
// file holds, the window answers with its messages and never ends the run with an error, a crash or a
// hang. Questions answer their first button; the end of the program stops the walk.
#include "EntornoFuzz.h"

#include "app/AplicacionOrvelle.h"
#include "app/principal/frmMain.h"
#include "core/base/AppFolders.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <dlfcn.h>
#include <memory>

namespace {

// The events the window queued: deferred refreshes, and the timer that completes the entry into step 2.
void procesar(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (reloj.elapsed() < milisegundos);
}

// A click as the user gives it, delivered through the application like any other event.
bool pulsar(QAbstractButton* boton) {
    if (!boton || !boton->isVisible() || !boton->isEnabled()) {
        return false;
    }
    const bool marca = qobject_cast<QRadioButton*>(boton) != nullptr;
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier,
                      marca ? QPoint(7, boton->height() / 2) : boton->rect().center());
    procesar(0);
    return true;
}

} // namespace

// The program's own application, with its last net for run-time errors.
QApplication* CrearAplicacionFuzz(int& argc, char** argv) {
    return new AplicacionOrvelle(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static const bool preparado = [] {
        // The window needs the program folder the build fills: language and design files, pictures and
        // the registration of the text-box library.
        setCarpetaPrograma(QCoreApplication::applicationDirPath());
        // The text-box library is loaded by each window and let go when it closes; its coverage counters
        // must outlive the window, so the run holds the library for its whole length.
        dlopen(QFile::encodeName(RutaPrograma(QStringLiteral("libQuillField.so"))).constData(),
               RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)preparado;
    const QByteArray bytes = BytesFuzz(datos, tamano);
    const bool texto = bytes.contains("Texto") || bytes.contains("texto");
    const QString ruta = EscribirArchivoFuzz(texto ? QStringLiteral("p.wqz") : QStringLiteral("p.vqz"), bytes);

    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    DialogoArchivoGuion dialogos;
    auto ventana = std::make_unique<frmMain>();
    ventana->Form_Initialize();
    ventana->show();
    procesar(0);

    auto* existente = buscarControl<QRadioButton>(ventana.get(), QStringLiteral("Option1"), 1);
    auto* carpeta = buscarControl<QPushButton>(ventana.get(), QStringLiteral("btFolder"));
    auto* ct = buscarControl<ctAsitente>(ventana.get(), QStringLiteral("ct"));
    pulsar(existente);
    dialogos.elegir(ruta);
    pulsar(carpeta);
    // Each Next either moves on or stays; a step repeated means the walk ends there.
    for (int intento = 0; intento < 6 && !fin.terminado() && ct->pasoActual() < 4; ++intento) {
        const int antes = ct->pasoActual();
        if (!pulsar(ct->btSiguiente())) {
            break;
        }
        procesar(ct->pasoActual() == 2 ? 70 : 0);
        if (ct->pasoActual() == antes && !ct->btSiguienteEnabled()) {
            break;
        }
    }
    ventana.reset();
    procesar(0);
    return 0;
}
