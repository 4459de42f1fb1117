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

namespace {

using renovar::frmUpdate;

const QString kFallo = QStringLiteral("No se ha podido bajar el archivo de actualización");
const QString kPregunta = QStringLiteral("Transferencia Completada!. ¿Desea ejecutar la actualización ahora?.");
const QString kFirmaNoValida =
    QStringLiteral("El archivo de actualización no tiene una firma válida de su editor. No se ejecutará.");
const QString kNoEsMasNueva =
    QStringLiteral("La actualización descargada no es más nueva que el programa instalado. No se ejecutará.");
const QString kTiempoAgotado =
    QStringLiteral("No se ha podido bajar el archivo de actualización: el servidor no respondió a tiempo.");
const QString kPreguntaCancelar = QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?");
const QByteArray kFechaNueva = "08-07-2007";

// What the update program left in the data folder besides the settings.
QStringList restosEnDatos() {
    QStringList r = QDir(CarpetaDatos()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    r.removeAll(QStringLiteral("config.ini"));
    return r;
}

// A body too long to come in the time a test waits: 1000 writes, 20 ms apart.
ServidorHttpPrueba::Respuesta cuerpoInterminable(qint64 largo, bool conLargo) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = QByteArray(largo, 'i');
    r.tipo = "application/octet-stream";
    r.trozos = 1000;
    r.sinLargo = !conLargo;
    return r;
}

class RenovarTest : public ::testing::Test {
protected:
    void SetUp() override {
        CarpetaTemporal::limpiarDatos();
        servidor.configurarComoServidor();
        EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), claves.publicaBase64(),
                    RutaConfig());
    }
    void TearDown() override { VigiaTransferencia::setPlazos({}); }

    void servirInstalador(const QByteArray& cuerpo, const QByteArray& tipo = "application/octet-stream") {
        servidor.responder(kRutaInstalador, cuerpo, tipo);
    }
    void servirFirma(const QByteArray& firma) { servidor.responder(kRutaInstalador + QStringLiteral(".sig"), firma); }
    void servirFirmado(const QByteArray& instalador, const QByteArray& fecha = kFechaNueva) {
        servirInstalador(instalador);
        servirFirma(claves.declaracion(instalador, fecha));
    }
    void lenguaje(const QString& archivo) {
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
    }

    // Runs "/U" until the program has nothing more to do.
    std::unique_ptr<frmUpdate> descargar() {
        InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
        auto v = renovar::Main(QStringLiteral("/U"), instancia);
        EXPECT_TRUE(v);
        if (v) {
            QSignalSpy espera(v.get(), &frmUpdate::terminado);
            EXPECT_TRUE(espera.wait(30000));
        }
        return v;
    }
    void limiteMiB(int mib) {
        EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("MaximoInstaladorMiB"), QString::number(mib),
                    RutaConfig());
    }
    QStringList textos() const { return textos(guion); }
    static QStringList textos(const MsgBoxGuion& g) {
        QStringList t;
        for (const auto& m : g.mostrados()) {
            t << m.texto;
        }
        return t;
    }

    ServidorHttpPrueba servidor;
    ClavesPrueba claves;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    ProcesoGrabado procesos;
};

TEST_F(RenovarTest, AVerifiedInstallerIsWrittenIntoAFreshPrivateFolderAndThatFileStarted) {
    const QByteArray instalador(3 * 1024 + 1, 'i');
    servirFirmado(instalador);
    guion.responder(vbYes);
    auto v = descargar();
    const QString ruta = v->rutaInstalador();
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_EQ(leerArchivo(ruta), instalador);
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("act_orvelle.exe"));
    const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
    EXPECT_EQ(carpeta.absolutePath(), QDir(CarpetaDatos()).absolutePath());
    EXPECT_TRUE(carpeta.fileName().startsWith(QStringLiteral("actualizacion-")));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(carpeta.absoluteFilePath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_TRUE(QFileInfo(ruta).isExecutable());
    EXPECT_EQ(servidor.pedidos(), (QStringList{kRutaInstalador, kRutaInstalador + QStringLiteral(".sig")}));
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbInformation);
    ASSERT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(procesos.pedidos()[0].programa, ruta);
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(v->lblStatus(), QStringLiteral("Transferencia Completa"));
    EXPECT_EQ(v->anchoBarra(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
}

TEST_F(RenovarTest, EachRunStartsItsOwnFileWhateverLiesAtTheOldDownloadName) {
    // A link planted where the installer used to be saved, and a file left by an earlier run.
    CarpetaTemporal fuera;
    const QString victima = fuera.escribir(QStringLiteral("victima"), "intacto");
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
    EXPECT_NE(iniciados[0], iniciados[1]);
    ASSERT_EQ(procesos.pedidos().size(), 2u);
    EXPECT_EQ(procesos.pedidos()[0].programa, iniciados[0]);
    EXPECT_EQ(procesos.pedidos()[1].programa, iniciados[1]);
    EXPECT_EQ(leerArchivo(victima), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(victima).isExecutable());
}

TEST_F(RenovarTest, TheBarGrowsWithTheBodyAndNeverPassesItsFrame) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = QByteArray(8 * 1024, 'i');
    r.tipo = "application/octet-stream";
    r.trozos = 8;
    servidor.responder(kRutaInstalador, r);
    guion.responder(vbNo);
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    auto v = renovar::Main(QStringLiteral("/U"), instancia);
    ASSERT_TRUE(v);
    std::vector<double> anchos;
    QTimer muestreo;
    QObject::connect(&muestreo, &QTimer::timeout, [&] { anchos.push_back(v->anchoBarra()); });
    muestreo.start(5);
    QSignalSpy espera(v.get(), &frmUpdate::terminado);
    ASSERT_TRUE(espera.wait(30000));
    const bool intermedio =
        std::any_of(anchos.begin(), anchos.end(), [&](double a) { return a > 0 && a < v->anchoMarco(); });
    EXPECT_TRUE(intermedio);
    for (double a : anchos) {
        EXPECT_LE(a, v->anchoMarco() + 1e-9);
    }
    EXPECT_EQ(v->anchoBarra(), 0);
}

TEST_F(RenovarTest, NoLeavesNothingOnDisk) {
    servirFirmado("instalador");
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_TRUE(procesos.pedidos().empty());
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_TRUE(v->rutaInstalador().isEmpty());
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarTest, AnUnverifiedInstallerIsRefusedBeforeAnyQuestionAndNothingStaysOnDisk) {
    ClavesPrueba otra;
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
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        otro.responder(kRutaInstalador, "instalador alterado", "application/octet-stream");
        if (!c.firma.isEmpty()) {
            otro.responder(kRutaInstalador + QStringLiteral(".sig"), c.firma);
        }
        MsgBoxGuion g;
        auto v = descargar();
        ASSERT_EQ(g.mostrados().size(), 1u) << c.caso;
        EXPECT_EQ(g.mostrados()[0].texto, kFirmaNoValida) << c.caso;
        EXPECT_EQ(g.mostrados()[0].estilo, vbExclamation);
        EXPECT_TRUE(procesos.pedidos().empty());
        EXPECT_EQ(restosEnDatos(), QStringList()) << c.caso;
    }
    EXPECT_EQ(fin.llamadas(), 4);
}

TEST_F(RenovarTest, AnOlderSignedInstallerServedAgainIsRefused) {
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

TEST_F(RenovarTest, EnglishSignatureMessages) {
    lenguaje(QStringLiteral("vqzIng.ini"));
    servirInstalador("instalador");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("The update file does not carry a valid signature of its "
                                                   "publisher. It will not be executed.")});
}

TEST_F(RenovarTest, ASmallHtmlReplyIsAnErrorPageAndNothingIsSaved) {
    servirInstalador(QByteArray(1635, 'h'), "text/html");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarTest, ALargerHtmlReplyIsTakenAndThenFailsTheCheck) {
    servirInstalador(QByteArray(1636, 'h'), "text/html");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFirmaNoValida});
    EXPECT_TRUE(procesos.pedidos().empty());
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarTest, TheHtmlTypeMustMatchExactly) {
    servirInstalador(QByteArray(100, 'h'), "text/html; charset=utf-8");
    servirFirma(claves.declaracion(QByteArray(100, 'h'), kFechaNueva));
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
}

TEST_F(RenovarTest, AnEmptyBodyLeavesTheWindowOpenToBeClosed) {
    servirInstalador(QByteArray());
    auto v = descargar();
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
    v->Command1_Click();
    EXPECT_TRUE(v->descargada());
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(RenovarTest, AFailedTransferIsReportedClearsTheStatusAndTheUserCloses) {
    auto v = descargar(); // nothing served: 404
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(v->lblStatus(), QString());
    EXPECT_EQ(v->anchoBarra(), 0);
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarTest, ATransferCutShortIsAFailedTransfer) {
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

TEST_F(RenovarTest, AnInstallerWithoutLengthOrOverTheLimitIsRefusedBeforeItsBody) {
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

TEST_F(RenovarTest, AnInstallerAtTheLimitIsTaken) {
    limiteMiB(1);
    servirFirmado(QByteArray(1024 * 1024, 'i'));
    guion.responder(vbYes);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(QFileInfo(v->rutaInstalador()).size(), 1024 * 1024);
}

TEST_F(RenovarTest, ARedirectIsFollowedAndItsOwnHeadersDoNotCount) {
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

TEST_F(RenovarTest, TheInstallerLimitIsASettingOf512MiBByDefault) {
    EXPECT_EQ(frmUpdate::LimiteInstalador(), 512LL * 1024 * 1024);
    limiteMiB(3);
    EXPECT_EQ(frmUpdate::LimiteInstalador(), 3LL * 1024 * 1024);
    for (int malo : {0, -5}) {
        limiteMiB(malo);
        EXPECT_EQ(frmUpdate::LimiteInstalador(), 512LL * 1024 * 1024) << malo;
    }
}

TEST_F(RenovarTest, ASignatureReplyPastAFewKiBIsCutAndTheInstallerRefused) {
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

TEST_F(RenovarTest, CancellingAsksAndOnYesStopsTheDownloadAndEnds) {
    ServidorHttpPrueba::Respuesta r;
    r.sinRespuesta = true;
    servidor.responder(kRutaInstalador, r);
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    auto v = renovar::Main(QStringLiteral("/u"), instancia);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cancelar"));
    guion.responder(vbNo);
    v->Command1_Click();
    EXPECT_EQ(fin.llamadas(), 0);
    guion.responder(vbYes);
    v->Command1_Click();
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?"),
                                     QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?")}));
    EXPECT_EQ(restosEnDatos(), QStringList());
}

TEST_F(RenovarTest, AServerThatStopsGivingEndsTheTransferWithAMessageAndLeavesNothing) {
    VigiaTransferencia::setPlazos(
        {std::chrono::milliseconds(400), std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)});
    const QByteArray instalador(600, 'i');
    ServidorHttpPrueba::Respuesta silencio;
    silencio.sinRespuesta = true;
    ServidorHttpPrueba::Respuesta goteo; // a byte every 100 ms: never idle, never done in time
    goteo.cuerpo = instalador;
    goteo.tipo = "application/octet-stream";
    goteo.trozos = static_cast<int>(instalador.size());
    goteo.pausa = 100;
    ServidorHttpPrueba::Respuesta cabeceras;
    cabeceras.cabecerasSinFin = true;
    cabeceras.pausa = 50;
    const QByteArray declaracion = claves.declaracion(instalador, kFechaNueva);
    ServidorHttpPrueba::Respuesta firmaDetenida; // headers and a first piece, then nothing
    firmaDetenida.cuerpo = declaracion;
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
        EXPECT_EQ(textos(g), QStringList{kTiempoAgotado}) << c.caso;
        EXPECT_EQ(v->lblStatus(), QString()) << c.caso;
        EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar")) << c.caso;
        EXPECT_EQ(v->anchoBarra(), 0) << c.caso;
        EXPECT_TRUE(procesos.pedidos().empty()) << c.caso;
        EXPECT_EQ(restosEnDatos(), QStringList()) << c.caso;
    }
}

TEST_F(RenovarTest, ADownloadThatFinishesWhileTheCancelQuestionIsOpenWaitsForTheAnswer) {
    const QByteArray instalador(3000, 'i');
    for (const int respuesta : {vbYes, vbNo}) {
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        ServidorHttpPrueba::Respuesta r; // the body comes after the user pressed Cancel
        r.cuerpo = instalador;
        r.tipo = "application/octet-stream";
        r.trozos = 2;
        r.pausa = 200;
        otro.responder(kRutaInstalador, r);
        otro.responder(kRutaInstalador + QStringLiteral(".sig"), claves.declaracion(instalador, kFechaNueva));
        MsgBoxGuion g;
        bool terminadaConPreguntaAbierta = false;
        g.responderCon([&] {
            // The box stays open until the whole transfer had its time to end.
            (void)QTest::qWaitFor([&] { return otro.pedidos().size() > 1; }, 1500);
            terminadaConPreguntaAbierta = true;
            return respuesta;
        });
        g.responder(vbYes); // the run question, if it comes
        InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
        auto v = renovar::Main(QStringLiteral("/U"), instancia);
        ASSERT_TRUE(v);
        QTest::qWait(50);
        QSignalSpy espera(v.get(), &frmUpdate::terminado);
        v->Command1_Click();
        ASSERT_TRUE(terminadaConPreguntaAbierta);
        ASSERT_TRUE(espera.count() > 0 || espera.wait(30000)) << respuesta;
        if (respuesta == vbYes) {
            EXPECT_EQ(textos(g), QStringList{kPreguntaCancelar});
            EXPECT_EQ(otro.pedidos(), QStringList{kRutaInstalador});
            EXPECT_TRUE(procesos.pedidos().empty());
            EXPECT_EQ(restosEnDatos(), QStringList());
        } else {
            EXPECT_EQ(textos(g), (QStringList{kPreguntaCancelar, kPregunta}));
            ASSERT_EQ(procesos.pedidos().size(), 1u);
            EXPECT_EQ(leerArchivo(v->rutaInstalador()), instalador);
        }
    }
    EXPECT_EQ(fin.llamadas(), 2);
}

TEST_F(RenovarTest, TheFoldersOfEarlierUpdatesGoWhenTheNextOneStarts) {
    CarpetaTemporal fuera;
    const QString ajeno = fuera.escribir(QStringLiteral("ajeno"), "intacto");
    for (const char* anterior : {"actualizacion-a1B2c3", "actualizacion-zzzzzz"}) {
        ASSERT_TRUE(QDir().mkpath(RutaDatos(QString::fromLatin1(anterior)) + QStringLiteral("/sub")));
        QFile f(RutaDatos(QString::fromLatin1(anterior)) + QStringLiteral("/act_orvelle.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    // A link inside an old folder is removed, never followed.
    ASSERT_TRUE(QFile::link(fuera.ruta(), RutaDatos(QStringLiteral("actualizacion-a1B2c3/sub/enlace"))));
    // Not ours to remove: a link of that form, a file, and other names.
    ASSERT_TRUE(QFile::link(fuera.ruta(), RutaDatos(QStringLiteral("actualizacion-enlace"))));
    QFile archivo(RutaDatos(QStringLiteral("actualizacion-nota12")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    ASSERT_TRUE(QDir().mkpath(RutaDatos(QStringLiteral("actualizacion-largo1234"))));
    servirFirmado("nuevo");
    guion.responder(vbYes);
    auto v = descargar();
    ASSERT_FALSE(v->rutaInstalador().isEmpty());
    const QString nueva = QFileInfo(QFileInfo(v->rutaInstalador()).absolutePath()).fileName();
    QStringList esperados{QStringLiteral("actualizacion-enlace"), QStringLiteral("actualizacion-largo1234"),
                          QStringLiteral("actualizacion-nota12"), nueva};
    esperados.sort();
    QStringList quedan = restosEnDatos();
    quedan.sort();
    EXPECT_EQ(quedan, esperados);
    EXPECT_EQ(leerArchivo(ajeno), QByteArray("intacto"));
}

TEST_F(RenovarTest, TheButtonSpeaksTheWindowsLanguageWhileTransferringAndAfter) {
    const struct {
        const char* lenguaje;
        const char* cancelar;
        const char* cerrar;
        const char* pregunta;
    } casos[] = {
        {"vqzIng.ini", "&Cancel", "&Close", "This safe one that it wishes to cancel the unloading of the file?"},
        {"vqzEsp.ini", "&Cancelar", "&Cerrar", "¿Esta seguro que desea cancelar la descarga del archivo?"},
        {"vqzPor.ini", "&Cancelar", "&Cerrar", "¿Esta seguro que desea cancelar la descarga del archivo?"},
    };
    ServidorHttpPrueba::Respuesta silencio;
    silencio.sinRespuesta = true;
    for (const auto& c : casos) {
        lenguaje(QString::fromLatin1(c.lenguaje));
        servidor.responder(kRutaInstalador, silencio);
        MsgBoxGuion g;
        g.responder(vbNo);
        g.responder(vbYes);
        InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
        auto v = renovar::Main(QStringLiteral("/U"), instancia);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->captionCommand1(), QString::fromUtf8(c.cancelar)) << c.lenguaje;
        v->Command1_Click();
        EXPECT_EQ(v->captionCommand1(), QString::fromUtf8(c.cancelar)) << c.lenguaje;
        v->Command1_Click();
        EXPECT_EQ(v->captionCommand1(), QString::fromUtf8(c.cerrar)) << c.lenguaje;
        EXPECT_EQ(textos(g), QStringList(2, QString::fromUtf8(c.pregunta))) << c.lenguaje;
    }
    EXPECT_EQ(fin.llamadas(), 3);
}

TEST_F(RenovarTest, TextsFollowTheStoredLanguage) {
    servirInstalador(QByteArray());
    lenguaje(QStringLiteral("vqzIng.ini"));
    {
        frmUpdate v;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Update of Orvelle"));
        EXPECT_EQ(v.captionCommand1(), QStringLiteral("&Close"));
        EXPECT_EQ(v.lblStatus(), QStringLiteral("Transferring update from ") + servidor.direccion());
    }
    for (const char* archivo : {"vqzAle.ini", "vqzPor.ini"}) {
        lenguaje(QString::fromLatin1(archivo));
        frmUpdate v;
        EXPECT_EQ(v.lblStatus(), QStringLiteral("Conectando...")) << archivo;
        EXPECT_EQ(v.captionCommand1(), QStringLiteral("&Cerrar"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Actualización de Orvelle"));
    }
    CarpetaTemporal::limpiarDatos();
    servidor.configurarComoServidor();
    frmUpdate v;
    EXPECT_EQ(v.lenguaje(), QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(v.lblStatus(), QStringLiteral("Transfiriendo actualización desde ") + servidor.direccion());
}

TEST_F(RenovarTest, GermanKeepsDesignTextsAndLaterMessagesAreSpanish) {
    lenguaje(QStringLiteral("vqzAle.ini"));
    auto v = descargar(); // 404
    EXPECT_EQ(textos(), QStringList{kFallo});
}

TEST_F(RenovarTest, TheCommandLineDecidesBeforeAnyWindow) {
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    for (const char* linea : {"", "/G", "/g"}) {
        EXPECT_FALSE(renovar::Main(QString::fromLatin1(linea), instancia)) << linea;
    }
    EXPECT_TRUE(guion.mostrados().empty());
    for (const char* linea : {"x", "/X"}) {
        EXPECT_FALSE(renovar::Main(QString::fromLatin1(linea), instancia)) << linea;
    }
    ASSERT_EQ(guion.mostrados().size(), 2u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Parametro Inválido!"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbOKOnly);
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_TRUE(servidor.pedidos().empty());
}

TEST_F(RenovarTest, ASecondInstanceIsRefused) {
    InstanciaUnica primera(QStringLiteral("orvrenew-prueba"));
    ASSERT_TRUE(primera.adquirir());
    InstanciaUnica segunda(QStringLiteral("orvrenew-prueba"));
    EXPECT_FALSE(renovar::Main(QStringLiteral("/U"), segunda));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Ya existe una instancia de este programa en ejecución"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    EXPECT_EQ(fin.llamadas(), 1);
}

} // namespace
