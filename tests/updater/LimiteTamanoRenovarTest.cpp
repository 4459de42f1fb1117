/*
 * Runs the whole update program in a child process under a file-size limit smaller than the
 * installer. The run must report an access error, start no process and leave no file behind. A
 * loopback server stands in as the update server, and the settings point at a test key. The child
 * prints the messages it saw, how many processes were started and what it left on disk to stderr,
 * and the death-test pattern checks that line.
 */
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
#include "updater/frmUpdate.h"
#include "updater/modUpdate.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

// The update program in a child process with the signal's default disposition and a real file-size limit
// smaller than the installer: the run ends with the access error, and no installer is left on disk. The
// child runs this test afresh up to here, so it reports what it sees.
TEST(LimiteTamanoRenovar, AnInstallerPastTheFileSizeLimitIsAFailedWriteNotADeadProgram) {
    // Setup runs again in the child, because the threadsafe style re-executes the binary up to
    // this test. So the server, key and settings are built again there.
    CarpetaTemporal::limpiarDatos();
    ServidorHttpPrueba servidor;
    ClavesPrueba claves;
    servidor.configurarComoServidor();
    EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), claves.publicaBase64(),
                RutaConfig());
    const QByteArray instalador(70000, 'i');
    servidor.responder(kRutaInstalador, instalador, "application/octet-stream");
    servidor.responder(kRutaInstalador + QStringLiteral(".sig"), claves.declaracion(instalador, "08-07-2007"));
    // The threadsafe style is what makes the child re-run the code above instead of forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MsgBoxGuion guion;
            FinProgramaGrabado fin;
            ProcesoGrabado procesos;
            guion.responder(vbYes);
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
            auto v = renovar::Main(QStringLiteral("/U"), instancia);
            if (v) {
                // Waits up to 30 seconds for the window to say it has finished, because the
                // download runs on the event loop.
                QSignalSpy espera(v.get(), &renovar::frmUpdate::terminado);
                espera.wait(30000);
            }
            QStringList textos;
            for (const auto& m : guion.mostrados()) {
                textos << m.texto;
            }
            QStringList restos;
            for (QDirIterator i(CarpetaDatos(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDirIterator::Subdirectories);
                 i.hasNext();) {
                // Collects every entry under the data folder, including hidden ones and entries
                // inside subfolders, as paths relative to that folder.
                restos << QDir(CarpetaDatos()).relativeFilePath(i.next());
            }
            restos.removeAll(QStringLiteral("config.ini"));
            restos.removeAll(QStringLiteral("bloqueos"));
            restos.removeAll(QStringLiteral("bloqueos/orvrenew-prueba.lock"));
            std::fprintf(stderr, "[%s] started %d, left [%s]\n", textos.join(u'|').toUtf8().constData(),
                         int(procesos.pedidos().size()), restos.join(u',').toUtf8().constData());
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "\\|Error Nº 75\\. Path/File access error\\] started 0, left \\[\\]");
}

} // namespace
