/*
 * Tests for the updater's download. Each case sets what the local test server answers for the
 * installer and its .sig file, scripts the reply of the message box, runs descargar() and then
 * checks the messages shown, the processes asked for, the calls to end the program and what is
 * left in the data folder. A verified installer leads to a Yes/No question, and on Yes the saved
 * file is started. A bad or missing signature, an older signed date, or a failed, cut-short or
 * oversized transfer is refused with one message and leaves nothing in the data folder.
 */
#include "RenovarPrueba.h"

namespace {

using renovar::frmUpdate;

// Renovar adds nothing to RenovarTest; it only gives the cases in this file their own suite name.
class Renovar : public RenovarTest {};

TEST_F(Renovar, AVerifiedInstallerIsWrittenIntoAFreshPrivateFolderAndThatFileStarted) {
    // The body is 3 * 1024 + 1 = 3073 bytes, and the file read back must equal it exactly, so no
    // trailing byte may be lost.
    const QByteArray instalador(3 * 1024 + 1, 'i');
    servirFirmado(instalador);
    guion.responder(vbYes);
    auto v = descargar();
    const QString ruta = v->rutaInstalador();
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_EQ(leerArchivo(ruta), instalador);
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("act_orvelle.exe"));
    const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
    // The installer sits in a folder whose parent is the data folder, not in the data folder
    // itself.
    EXPECT_EQ(carpeta.absolutePath(), QDir(CarpetaDatos()).absolutePath());
    EXPECT_TRUE(carpeta.fileName().startsWith(QStringLiteral("actualizacion-")));
    // lstat, unlike stat, does not follow a symbolic link, so the folder itself must be a real
    // directory. Masking with 07777 keeps the setuid, setgid and sticky bits, so the mode must be
    // exactly 0700 with none of them set.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(carpeta.absoluteFilePath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // The folder must belong to the user running the tests.
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_TRUE(QFileInfo(ruta).isExecutable());
    // The installer is asked for first and its .sig second, each only once.
    EXPECT_EQ(servidor.pedidos(), (QStringList{kRutaInstalador, kRutaInstalador + QStringLiteral(".sig")}));
    EXPECT_EQ(textos(), QStringList{kPregunta});
    // The question uses Yes/No buttons with the information icon.
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbInformation);
    ASSERT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(procesos.pedidos()[0].programa, ruta);
    // Once the installer is started, the program's end is asked for once.
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(v->lblStatus(), QStringLiteral("Transferencia Completa"));
    // After finishing, the bar is back to zero width and the button reads &Cerrar.
    EXPECT_EQ(v->anchoBarra(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
}

// Two runs in a row must each save to a distinct path and start exactly that file. The file the
// planted link points to must keep its text and gain no execute bit.
TEST_F(Renovar, EachRunStartsItsOwnFileWhateverLiesAtTheOldDownloadName) {
    // A link planted where the installer used to be saved, and a file left by an earlier run.
    CarpetaTemporal fuera;
    const QString victima = fuera.escribir(QStringLiteral("victima"), "intacto");
    // The link is made at the fixed name act_orvelle.exe in the data folder and points outside it.
    ASSERT_TRUE(QFile::link(victima, RutaDatos(QStringLiteral("act_orvelle.exe"))));
    QStringList iniciados;
    for (const QByteArray& instalador : {QByteArray("primero"), QByteArray("segundo")}) {
        servirFirmado(instalador);
        guion.responder(vbYes);
        auto v = descargar();
        ASSERT_FALSE(v->rutaInstalador().isEmpty());
        EXPECT_EQ(leerArchivo(v->rutaInstalador()), instalador);
        iniciados << v->rutaInstalador();
    }
    // The two runs must not reuse the same saved path.
    EXPECT_NE(iniciados[0], iniciados[1]);
    ASSERT_EQ(procesos.pedidos().size(), 2u);
    EXPECT_EQ(procesos.pedidos()[0].programa, iniciados[0]);
    EXPECT_EQ(procesos.pedidos()[1].programa, iniciados[1]);
    EXPECT_EQ(leerArchivo(victima), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(victima).isExecutable());
}

// Tracks the progress bar's width while a body arrives in pieces, instead of only checking the end
// state.
TEST_F(Renovar, TheBarGrowsWithTheBodyAndNeverPassesItsFrame) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = QByteArray(8 * 1024, 'i');
    r.tipo = "application/octet-stream";
    // Sending the body in 8 pieces gives the bar intermediate values to be sampled.
    r.trozos = 8;
    servidor.responder(kRutaInstalador, r);
    // Answering No keeps the run from starting any process.
    guion.responder(vbNo);
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    // Main is called directly with /U, not through descargar(), so the test can sample the bar
    // while the transfer runs.
    auto v = renovar::Main(QStringLiteral("/U"), instancia);
    ASSERT_TRUE(v);
    std::vector<double> anchos;
    QTimer muestreo;
    QObject::connect(&muestreo, &QTimer::timeout, [&] { anchos.push_back(v->anchoBarra()); });
    // Samples the bar width every 5 ms until terminado is emitted or 30 s pass.
    muestreo.start(5);
    QSignalSpy espera(v.get(), &frmUpdate::terminado);
    ASSERT_TRUE(espera.wait(30000));
    // At least one sample must lie strictly between empty and the full frame width.
    const bool intermedio =
        std::any_of(anchos.begin(), anchos.end(), [&](double a) { return a > 0 && a < v->anchoMarco(); });
    EXPECT_TRUE(intermedio);
    for (double a : anchos) {
        // The 1e-9 allowance absorbs floating rounding of the width, which is a double.
        EXPECT_LE(a, v->anchoMarco() + 1e-9);
    }
    // When the transfer is done the bar is reset to zero.
    EXPECT_EQ(v->anchoBarra(), 0);
}

// With No, nothing is started, the end is still asked for once, no installer path is kept and the
// data folder holds nothing left over.
TEST_F(Renovar, NoLeavesNothingOnDisk) {
    servirFirmado("instalador");
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_TRUE(procesos.pedidos().empty());
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_TRUE(v->rutaInstalador().isEmpty());
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(Renovar, AnUnverifiedInstallerIsRefusedBeforeAnyQuestionAndNothingStaysOnDisk) {
    ClavesPrueba otra;
    // tampered signs a different body; unsigned serves no .sig; another publisher signs with
    // another key; bare signature is claves.firmar over the right body, not a dated declaracion.
    const struct {
        const char* caso;
        QByteArray firma; // empty: none served
    } casos[] = {
        {"tampered", claves.declaracion("instalador original", kFechaNueva)},
        {"unsigned", QByteArray()},
        {"another publisher", otra.declaracion("instalador alterado", kFechaNueva)},
        {"bare signature", claves.firmar("instalador alterado")},
    };
    for (const auto& c : casos) {
        // Each case gets its own server, made the active one, so nothing served in one case
        // carries over to the next.
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        otro.responder(kRutaInstalador, "instalador alterado", "application/octet-stream");
        if (!c.firma.isEmpty()) {
            otro.responder(kRutaInstalador + QStringLiteral(".sig"), c.firma);
        }
        // A fresh MsgBoxGuion per case, so only that case's messages are counted. The refusal must
        // be the only message, so no question comes before it.
        MsgBoxGuion g;
        auto v = descargar();
        ASSERT_EQ(g.mostrados().size(), 1u) << c.caso;
        EXPECT_EQ(g.mostrados()[0].texto, kFirmaNoValida) << c.caso;
        EXPECT_EQ(g.mostrados()[0].estilo, vbExclamation);
        EXPECT_TRUE(procesos.pedidos().empty());
        EXPECT_EQ(restosEnDatos(), QStringList()) << c.caso;
    }
    // One end call per case, four in all.
    EXPECT_EQ(fin.llamadas(), 4);
}

// A correctly signed installer is still refused with kNoEsMasNueva when its signed date is one of
// these two, and nothing is started or kept.
TEST_F(Renovar, AnOlderSignedInstallerServedAgainIsRefused) {
    for (const char* fecha : {"07-07-2007", "01-06-2006"}) {
        servirFirmado("instalador viejo", fecha);
        MsgBoxGuion g;
        auto v = descargar();
        ASSERT_EQ(g.mostrados().size(), 1u) << fecha;
        EXPECT_EQ(g.mostrados()[0].texto, kNoEsMasNueva);
        EXPECT_TRUE(procesos.pedidos().empty());
        EXPECT_EQ(restosEnDatos(), QStringList());
    }
}

// Switching to the English language file changes the refusal text. servirInstalador serves no
// .sig, so the signature check fails.
TEST_F(Renovar, EnglishSignatureMessages) {
    lenguaje(QStringLiteral("vqzIng.ini"));
    servirInstalador("instalador");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("The update file does not carry a valid signature of its "
                                                   "publisher. It will not be executed.")});
}

// A text/html reply of 1635 bytes is reported as a failed transfer. The next case shows that 1636
// bytes is kept and only then refused by the signature check, so the cut lies between these two
// sizes.
TEST_F(Renovar, ASmallHtmlReplyIsAnErrorPageAndNothingIsSaved) {
    servirInstalador(QByteArray(1635, 'h'), "text/html");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(Renovar, ALargerHtmlReplyIsTakenAndThenFailsTheCheck) {
    servirInstalador(QByteArray(1636, 'h'), "text/html");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFirmaNoValida});
    EXPECT_TRUE(procesos.pedidos().empty());
    EXPECT_EQ(restosEnDatos(), QStringList());
}

// Only the exact type text/html counts. With a charset parameter, the 100-byte body is handled as
// an installer and, being signed, reaches the question.
TEST_F(Renovar, TheHtmlTypeMustMatchExactly) {
    servirInstalador(QByteArray(100, 'h'), "text/html; charset=utf-8");
    servirFirma(claves.declaracion(QByteArray(100, 'h'), kFechaNueva));
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
}

// An empty body shows no message and does not end the program. The button turns to &Cerrar, and
// pressing it unloads the window without any further message.
TEST_F(Renovar, AnEmptyBodyLeavesTheWindowOpenToBeClosed) {
    servirInstalador(QByteArray());
    auto v = descargar();
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
    v->Command1_Click();
    EXPECT_TRUE(v->descargada());
    EXPECT_TRUE(guion.mostrados().empty());
}

// A 404 is reported with kFallo, the status text is cleared and the bar is emptied. The program is
// not ended; the user closes the window.
TEST_F(Renovar, AFailedTransferIsReportedClearsTheStatusAndTheUserCloses) {
    auto v = descargar(); // nothing served: 404
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(v->lblStatus(), QString());
    EXPECT_EQ(v->anchoBarra(), 0);
    EXPECT_EQ(restosEnDatos(), QStringList());
}

// 5000 bytes are sent against a declared length of 9000. This counts as a failed transfer, and the
// .sig is never asked for.
TEST_F(Renovar, ATransferCutShortIsAFailedTransfer) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = QByteArray(5000, 'i');
    r.largoDeclarado = 9000;
    r.tipo = "application/octet-stream";
    servidor.responder(kRutaInstalador, r);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(v->lblStatus(), QString());
    EXPECT_EQ(servidor.pedidos(), QStringList{kRutaInstalador});
    EXPECT_EQ(restosEnDatos(), QStringList());
}

// With a 1 MiB limit, a reply with no length and a reply one byte over the limit are both refused
// from their headers. The 5 s bound is far under the 20 s the body would take, and no .sig is
// asked for.
TEST_F(Renovar, AnInstallerWithoutLengthOrOverTheLimitIsRefusedBeforeItsBody) {
    limiteMiB(1);
    const struct {
        const char* caso;
        ServidorHttpPrueba::Respuesta respuesta;
    } casos[] = {
        {"no length", cuerpoInterminable(2 * 1024 * 1024, false)},
        {"over the limit", cuerpoInterminable(1024 * 1024 + 1, true)},
    };
    for (const auto& c : casos) {
        servidor.responder(kRutaInstalador, c.respuesta);
        MsgBoxGuion g;
        QElapsedTimer reloj;
        reloj.start();
        auto v = descargar(); // the body would take 20 s
        EXPECT_LT(reloj.elapsed(), 5000) << c.caso;
        ASSERT_EQ(g.mostrados().size(), 1u) << c.caso;
        EXPECT_EQ(g.mostrados()[0].texto, kFallo);
        EXPECT_EQ(servidor.pedidos().filter(QStringLiteral(".sig")), QStringList());
        EXPECT_EQ(restosEnDatos(), QStringList());
    }
    EXPECT_EQ(fin.llamadas(), 2);
}

// A body of exactly 1 MiB is accepted, so the limit itself is allowed.
TEST_F(Renovar, AnInstallerAtTheLimitIsTaken) {
    limiteMiB(1);
    servirFirmado(QByteArray(1024 * 1024, 'i'));
    guion.responder(vbYes);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(QFileInfo(v->rutaInstalador()).size(), 1024 * 1024);
}

// The 302 reply is text/html with a small body, which would count as an error page if its own
// headers were judged. Only the final reply from /espejo decides.
TEST_F(Renovar, ARedirectIsFollowedAndItsOwnHeadersDoNotCount) {
    ServidorHttpPrueba::Respuesta r;
    r.estado = 302;
    r.ubicacion = "/espejo/act_orvelle.exe";
    r.tipo = "text/html";
    r.cuerpo = "<html>movido</html>";
    servidor.responder(kRutaInstalador, r);
    servidor.responder(QStringLiteral("/espejo/act_orvelle.exe"), "instalador", "application/octet-stream");
    servirFirma(claves.declaracion("instalador", kFechaNueva));
    guion.responder(vbYes);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(leerArchivo(v->rutaInstalador()), QByteArray("instalador"));
}

// The default is 512 MiB. A positive setting in MiB replaces it, and 0 or a negative value falls
// back to the default.
TEST_F(Renovar, TheInstallerLimitIsASettingOf512MiBByDefault) {
    EXPECT_EQ(frmUpdate::LimiteInstalador(), 512LL * 1024 * 1024);
    limiteMiB(3);
    EXPECT_EQ(frmUpdate::LimiteInstalador(), 3LL * 1024 * 1024);
    for (int malo : {0, -5}) {
        limiteMiB(malo);
        EXPECT_EQ(frmUpdate::LimiteInstalador(), 512LL * 1024 * 1024) << malo;
    }
}

// A .sig reply of 400 KiB, with or without a declared length, is cut off well before the 20 s it
// would take, and the installer is refused as unsigned.
TEST_F(Renovar, ASignatureReplyPastAFewKiBIsCutAndTheInstallerRefused) {
    servirInstalador("instalador");
    for (const bool conLargo : {false, true}) {
        servidor.responder(kRutaInstalador + QStringLiteral(".sig"), cuerpoInterminable(400 * 1024, conLargo));
        MsgBoxGuion g;
        QElapsedTimer reloj;
        reloj.start();
        auto v = descargar(); // the reply would take 20 s
        EXPECT_LT(reloj.elapsed(), 5000) << conLargo;
        EXPECT_EQ(g.mostrados().size(), 1u);
        EXPECT_EQ(g.mostrados().back().texto, kFirmaNoValida);
        EXPECT_TRUE(procesos.pedidos().empty());
    }
}

} // namespace
