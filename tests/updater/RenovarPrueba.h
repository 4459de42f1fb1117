/*
 * Shared fixture for the update-program tests. Before each test it clears the data folder, makes
 * the loopback server the update server and stores the test key as the publisher key. Tests then
 * serve an installer and its statement, store a language or size limit, run "/U" through
 * `descargar` and check the recorded messages, process starts, program ends and leftover files.
 * The constants hold the messages the program is expected to show.
 */
#pragma once

#include "ClavesPrueba.h"
#include "support/ServidorHttpPrueba.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/ServidorActualizacion.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "support/CarpetaTemporal.h"
#include "updater/VigiaTransferencia.h"
#include "updater/frmUpdate.h"
#include "updater/modUpdate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Shown when the installer could not be downloaded, for example on a 404.
inline const QString kFallo = QStringLiteral("No se ha podido bajar el archivo de actualización");
// The question after a verified download, before anything is run.
inline const QString kPregunta = QStringLiteral("Transferencia Completada!. ¿Desea ejecutar la actualización ahora?.");
inline const QString kFirmaNoValida =
    QStringLiteral("El archivo de actualización no tiene una firma válida de su editor. No se ejecutará.");
inline const QString kNoEsMasNueva =
    QStringLiteral("La actualización descargada no es más nueva que el programa instalado. No se ejecutará.");
// The only message shown when a transfer stalls or drips past its time limits.
inline const QString kTiempoAgotado =
    QStringLiteral("No se ha podido bajar el archivo de actualización: el servidor no respondió a tiempo.");
inline const QString kPreguntaCancelar = QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?");
// A statement date that the tests expect the program to treat as newer than itself, since a
// download signed with it goes on to the run question.
inline const QByteArray kFechaNueva = "08-07-2007";

// What the update program left in the data folder besides the settings and the single-instance locks.
inline QStringList restosEnDatos() {
    // Lists only the top level of the data folder, so the entries inside `bloqueos` never appear.
    QStringList r = QDir(CarpetaDatos()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    r.removeAll(QStringLiteral("config.ini"));
    r.removeAll(QStringLiteral("bloqueos"));
    return r;
}

// A body too long to come in the time a test waits: 1000 writes, 20 ms apart.
inline ServidorHttpPrueba::Respuesta cuerpoInterminable(qint64 largo, bool conLargo) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = QByteArray(largo, 'i');
    r.tipo = "application/octet-stream";
    r.trozos = 1000;
    // With `conLargo` false the response is marked `sinLargo`. Either way the body holds `largo`
    // bytes of 'i'.
    r.sinLargo = !conLargo;
    return r;
}

// The update program run with "/U" against a loopback server, with its questions, the processes it starts and
// its end recorded.
class RenovarTest : public ::testing::Test {
protected:
    // The publisher key setting is set to the fixture's key, so statements from `claves` count as
    // genuine for the program under test.
    void SetUp() override {
        CarpetaTemporal::limpiarDatos();
        servidor.configurarComoServidor();
        EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), claves.publicaBase64(),
                    RutaConfig());
    }
    // Setting the limits back to empty after each test keeps shortened ones from reaching later
    // tests.
    void TearDown() override { VigiaTransferencia::setPlazos({}); }

    void servirInstalador(const QByteArray& cuerpo, const QByteArray& tipo = "application/octet-stream") {
        servidor.responder(kRutaInstalador, cuerpo, tipo);
    }
    void servirFirma(const QByteArray& firma) { servidor.responder(kRutaInstalador + QStringLiteral(".sig"), firma); }
    // Serves the installer together with a statement signed by the fixture key over those same
    // bytes.
    void servirFirmado(const QByteArray& instalador, const QByteArray& fecha = kFechaNueva) {
        servirInstalador(instalador);
        servirFirma(claves.declaracion(instalador, fecha));
    }
    // The language is read from the stored configuration, so each call changes the texts of
    // windows built afterwards.
    void lenguaje(const QString& archivo) {
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
    }

    // Runs "/U" until the program has nothing more to do.
    std::unique_ptr<renovar::frmUpdate> descargar() {
        InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
        // `renovar::Main` gives no window when the command line or the instance check ends the
        // run, so a null result fails the check here.
        auto v = renovar::Main(QStringLiteral("/U"), instancia);
        EXPECT_TRUE(v);
        if (v) {
            QSignalSpy espera(v.get(), &renovar::frmUpdate::terminado);
            // Waits up to 30 seconds for `terminado`, because the transfer and the checks run on
            // the event loop.
            EXPECT_TRUE(espera.wait(30000));
        }
        return v;
    }
    // Stores the installer size limit, in MiB, in the configuration.
    void limiteMiB(int mib) {
        EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("MaximoInstaladorMiB"), QString::number(mib),
                    RutaConfig());
    }
    QStringList textos() const { return textos(guion); }
    // The texts of the messages shown so far, in order, for comparing whole sequences.
    static QStringList textos(const MsgBoxGuion& g) {
        QStringList t;
        for (const auto& m : g.mostrados()) {
            t << m.texto;
        }
        return t;
    }

    // These members exist for the whole test. `guion` answers questions from its queue and records
    // what was shown, `fin` counts program ends and `procesos` records the processes asked for.
    ServidorHttpPrueba servidor;
    ClavesPrueba claves;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    ProcesoGrabado procesos;
};
