/*
 * Tests how the update window cancels and times out, and how the next run removes older update
 * folders. The fixture runs the program with "/U" against a loopback server and records every
 * question, process start and program end. A fresh server built inside a loop takes over as the
 * update server for that pass.
 */
#include "RenovarPrueba.h"

#include "core/base/RestosGuardado.h"

namespace {

using renovar::frmUpdate;

class RenovarCancelar : public RenovarTest {};

TEST_F(RenovarCancelar, CancellingAsksAndOnYesStopsTheDownloadAndEnds) {
    ServidorHttpPrueba::Respuesta r;
    // The server never answers, so the download stays open and the button keeps its Cancel
    // caption.
    r.sinRespuesta = true;
    servidor.responder(kRutaInstalador, r);
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    auto v = renovar::Main(QStringLiteral("/u"), instancia);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cancelar"));
    // A No answer keeps the download running and does not end the program. Only the later Yes ends
    // it, once.
    guion.responder(vbNo);
    v->Command1_Click();
    EXPECT_EQ(fin.llamadas(), 0);
    guion.responder(vbYes);
    v->Command1_Click();
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?"),
                                     QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?")}));
    // Cancelling leaves no partial installer or folder in the data folder.
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarCancelar, AServerThatStopsGivingEndsTheTransferWithAMessageAndLeavesNothing) {
    // Shortens the transfer time limits so each stalled case ends within seconds. TearDown sets
    // them back.
    VigiaTransferencia::setPlazos(
        {std::chrono::milliseconds(400), std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)});
    const QByteArray instalador(600, 'i');
    ServidorHttpPrueba::Respuesta silencio;
    silencio.sinRespuesta = true;
    // 600 bytes sent 100 ms apart take about a minute, far beyond the 1.5-second limits. Each gap
    // is still shorter than 400 ms.
    ServidorHttpPrueba::Respuesta goteo; // a byte every 100 ms: never idle, never done in time
    goteo.cuerpo = instalador;
    goteo.tipo = "application/octet-stream";
    goteo.trozos = static_cast<int>(instalador.size());
    goteo.pausa = 100;
    ServidorHttpPrueba::Respuesta cabeceras;
    // The header section never ends, so no body ever starts.
    cabeceras.cabecerasSinFin = true;
    cabeceras.pausa = 50;
    const QByteArray declaracion = claves.declaracion(instalador, kFechaNueva);
    ServidorHttpPrueba::Respuesta firmaDetenida; // headers and a first piece, then nothing
    firmaDetenida.cuerpo = declaracion;
    // The statement is split into four pieces, but only the first is ever sent.
    firmaDetenida.trozos = 4;
    firmaDetenida.trozosEnviados = 1;
    ServidorHttpPrueba::Respuesta entero;
    entero.cuerpo = instalador;
    entero.tipo = "application/octet-stream";
    ServidorHttpPrueba::Respuesta firmaGoteo = goteo;
    firmaGoteo.cuerpo = declaracion;
    firmaGoteo.trozos = static_cast<int>(declaracion.size());
    const struct {
        const char* caso;
        ServidorHttpPrueba::Respuesta instalador;
        std::optional<ServidorHttpPrueba::Respuesta> firma;
    } casos[] = {
        {"silent server", silencio, std::nullopt},    {"dripping installer", goteo, std::nullopt},
        {"endless headers", cabeceras, std::nullopt}, {"silent signature", entero, silencio},
        {"stalled signature", entero, firmaDetenida}, {"dripping signature", entero, firmaGoteo},
    };
    for (const auto& c : casos) {
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        otro.responder(kRutaInstalador, c.instalador);
        if (c.firma) {
            otro.responder(kRutaInstalador + QStringLiteral(".sig"), *c.firma);
        }
        MsgBoxGuion g;
        auto v = descargar();
        ASSERT_TRUE(v) << c.caso;
        // Every stall ends with the single timeout message. The window is left idle with an empty
        // status, a Close button and an empty bar, and nothing is run or left behind.
        EXPECT_EQ(textos(g), QStringList{kTiempoAgotado}) << c.caso;
        EXPECT_EQ(v->lblStatus(), QString()) << c.caso;
        EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar")) << c.caso;
        EXPECT_EQ(v->anchoBarra(), 0) << c.caso;
        EXPECT_TRUE(procesos.pedidos().empty()) << c.caso;
        EXPECT_EQ(restosEnDatos(), QStringList()) << c.caso;
    }
}

TEST_F(RenovarCancelar, ADownloadThatFinishesWhileTheCancelQuestionIsOpenWaitsForTheAnswer) {
    const QByteArray instalador(3000, 'i');
    for (const int respuesta : {vbYes, vbNo}) {
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        ServidorHttpPrueba::Respuesta r; // the body comes after the user pressed Cancel
        r.cuerpo = instalador;
        r.tipo = "application/octet-stream";
        r.trozos = 2;
        // Two pieces 200 ms apart, so the transfer is still running when Cancel is pressed 50 ms
        // after the start.
        r.pausa = 200;
        otro.responder(kRutaInstalador, r);
        otro.responder(kRutaInstalador + QStringLiteral(".sig"), claves.declaracion(instalador, kFechaNueva));
        MsgBoxGuion g;
        bool terminadaConPreguntaAbierta = false;
        // The answer is delayed until the server has seen a second request, meaning the installer
        // finished and the statement was asked for, or until 1.5 seconds pass. This way the
        // download ends while the question is still open.
        g.responderCon([&] {
            // The box stays open until the whole transfer had its time to end.
            (void)QTest::qWaitFor([&] { return otro.pedidos().size() > 1; }, 1500);
            terminadaConPreguntaAbierta = true;
            return respuesta;
        });
        // Queued for the run question that follows a No.
        g.responder(vbYes); // the run question, if it comes
        InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
        auto v = renovar::Main(QStringLiteral("/U"), instancia);
        ASSERT_TRUE(v);
        QTest::qWait(50);
        QSignalSpy espera(v.get(), &frmUpdate::terminado);
        v->Command1_Click();
        ASSERT_TRUE(terminadaConPreguntaAbierta);
        // `terminado` may already have fired during the waits inside the question, so the count is
        // checked before waiting again.
        ASSERT_TRUE(espera.count() > 0 || espera.wait(30000)) << respuesta;
        if (respuesta == vbYes) {
            EXPECT_EQ(textos(g), QStringList{kPreguntaCancelar});
            // After Yes, the statement is never requested, nothing is run and nothing is left,
            // even though the installer had arrived.
            EXPECT_EQ(otro.pedidos(), QStringList{kRutaInstalador});
            EXPECT_TRUE(procesos.pedidos().empty());
            EXPECT_EQ(restosEnDatos(), QStringList());
        } else {
            // After No, the finished download goes on to the run question, starts one process and
            // keeps the installer's exact bytes.
            EXPECT_EQ(textos(g), (QStringList{kPreguntaCancelar, kPregunta}));
            ASSERT_EQ(procesos.pedidos().size(), 1u);
            EXPECT_EQ(leerArchivo(v->rutaInstalador()), instalador);
        }
    }
    // Each pass ends the program once: by cancelling in the Yes pass, and after starting the
    // installer in the No pass.
    EXPECT_EQ(fin.llamadas(), 2);
}

// Only the folders earlier updates made go at the next start, once an hour has passed; anything of the user's
// named like them stays whole, however old: folders, a link, a file, and a folder the user put under the very
// name of one the program made.
TEST_F(RenovarCancelar, OnlyTheFoldersEarlierUpdatesMadeGoWhenTheNextOneStarts) {
    constexpr int kDosHoras = 2 * 3600;
    CarpetaTemporal fuera;
    const QString ajeno = fuera.escribir(QStringLiteral("ajeno"), "intacto");
    // Three earlier updates: the first ran two hours ago, the second a moment ago, and the third's folder was
    // removed since and the user made one of the same name.
    QStringList anteriores;
    // Each signed download makes its own update folder. The folder holding each installer is
    // recorded.
    for (const QByteArray& instalador : {QByteArray("primero"), QByteArray("segundo"), QByteArray("tercero")}) {
        servirFirmado(instalador);
        guion.responder(vbYes);
        auto v = descargar();
        ASSERT_FALSE(v->rutaInstalador().isEmpty());
        anteriores << QFileInfo(v->rutaInstalador()).absolutePath();
    }
    // The third program-made folder is removed, so the same name can be taken over by the user
    // below.
    ASSERT_TRUE(QDir(anteriores[2]).removeRecursively());
    // Builds a user folder with a file, a subfolder and a link to a folder outside, then makes it
    // two hours old. The user folders look as old as the stale update folder, so only the record
    // of what the program made can tell them apart.
    const auto carpetaDelUsuario = [&](const QString& ruta) {
        ASSERT_TRUE(QDir().mkpath(ruta + QStringLiteral("/sub")));
        QFile f(ruta + QStringLiteral("/act_orvelle.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("del usuario");
        f.close();
        // A link inside is never followed.
        ASSERT_TRUE(QFile::link(fuera.ruta(), ruta + QStringLiteral("/sub/enlace")));
        envejecer(ruta, kDosHoras);
    };
    // The first name is exactly the removed program folder's. The other two only follow the naming
    // pattern.
    const QStringList delUsuario{anteriores[2], RutaDatos(QStringLiteral("actualizacion-a1B2c3")),
                                 RutaDatos(QStringLiteral("actualizacion-zzzzzz"))};
    for (const QString& ruta : delUsuario) {
        ASSERT_NO_FATAL_FAILURE(carpetaDelUsuario(ruta));
    }
    ASSERT_TRUE(QFile::link(fuera.ruta(), RutaDatos(QStringLiteral("actualizacion-enlace"))));
    QFile archivo(RutaDatos(QStringLiteral("actualizacion-nota12")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // Only the first program folder is past the one-hour mark. The second is minutes old, so it
    // has to stay.
    envejecer(anteriores[0], kDosHoras);

    // The fourth download triggers the clean-up when it starts.
    servirFirmado("nuevo");
    guion.responder(vbYes);
    auto v = descargar();
    ASSERT_FALSE(v->rutaInstalador().isEmpty());
    // Everything stays except the first program folder: the user's entries, the young second
    // folder, the user's folder under the third name and the new folder.
    QStringList esperados{QStringLiteral("actualizacion-a1B2c3"),
                          QStringLiteral("actualizacion-zzzzzz"),
                          QStringLiteral("actualizacion-enlace"),
                          QStringLiteral("actualizacion-nota12"),
                          QFileInfo(anteriores[1]).fileName(),
                          QFileInfo(anteriores[2]).fileName(),
                          QFileInfo(QFileInfo(v->rutaInstalador()).absolutePath()).fileName()};
    esperados.sort();
    QStringList quedan = restosEnDatos();
    // The folder where `RestosGuardado` keeps its records also sits in the data folder, so it is
    // left out of the comparison.
    quedan.removeAll(QFileInfo(RestosGuardado::carpetaRegistro()).fileName());
    quedan.sort();
    // Compared as joined text so a failure prints both lists in full.
    EXPECT_EQ(quedan.join(u' ').toStdString(), esperados.join(u' ').toStdString());
    for (const QString& ruta : delUsuario) {
        EXPECT_EQ(leerArchivo(ruta + QStringLiteral("/act_orvelle.exe")), QByteArray("del usuario"))
            << ruta.toStdString();
        EXPECT_TRUE(QFileInfo(ruta + QStringLiteral("/sub/enlace")).isSymLink()) << ruta.toStdString();
    }
    EXPECT_EQ(leerArchivo(anteriores[1] + QStringLiteral("/act_orvelle.exe")), QByteArray("segundo"));
    EXPECT_EQ(leerArchivo(ajeno), QByteArray("intacto"));
}

} // namespace
