#include "../ventanas/ServidorHttpPrueba.h"
#include "ClavesPrueba.h"

#include "common/AppFolders.h"
#include "common/INI.h"
#include "common/ServidorActualizacion.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "support/CarpetaTemporal.h"
#include "updater/frmUpdate.h"
#include "updater/modUpdate.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using renovar::frmUpdate;

const QString kFallo = QStringLiteral("No se ha podido bajar el archivo de actualización");
const QString kPregunta = QStringLiteral("Transferencia Completada!. ¿Desea ejecutar la actualización ahora?.");

class RenovarTest : public ::testing::Test {
protected:
    void SetUp() override {
        servidor.configurarComoServidor();
        EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), claves.publicaBase64(),
                    RutaConfig());
    }

    void servirInstalador(const QByteArray& cuerpo, const QByteArray& tipo = "application/octet-stream") {
        servidor.responder(kRutaInstalador, cuerpo, tipo);
    }
    void servirFirma(const QByteArray& firma) { servidor.responder(kRutaInstalador + QStringLiteral(".sig"), firma); }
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
            EXPECT_TRUE(espera.wait(5000));
        }
        return v;
    }
    QStringList textos() const {
        QStringList t;
        for (const auto& m : guion.mostrados()) {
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

TEST_F(RenovarTest, ASignedInstallerIsSavedWholeAndStartedOnYes) {
    const QByteArray instalador(3 * 1024 + 1, 'i');
    servirInstalador(instalador);
    servirFirma(claves.firmar(instalador));
    guion.responder(vbYes);
    auto v = descargar();
    EXPECT_EQ(leerArchivo(v->rutaDestino()), instalador);
    EXPECT_EQ(v->rutaDestino(), RutaDatos(QStringLiteral("act_orvelle.exe")));
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbInformation);
    ASSERT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(procesos.pedidos()[0].programa, v->rutaDestino());
    EXPECT_TRUE(QFileInfo(v->rutaDestino()).isExecutable());
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_EQ(v->lblStatus(), QStringLiteral("Transferencia Completa"));
    EXPECT_EQ(v->anchoBarra(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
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
    ASSERT_TRUE(espera.wait(5000));
    const bool intermedio =
        std::any_of(anchos.begin(), anchos.end(), [&](double a) { return a > 0 && a < v->anchoMarco(); });
    EXPECT_TRUE(intermedio);
    for (double a : anchos) {
        EXPECT_LE(a, v->anchoMarco() + 1e-9);
    }
    EXPECT_EQ(v->anchoBarra(), 0);
}

TEST_F(RenovarTest, NoLeavesTheInstallerUnstarted) {
    servirInstalador("instalador");
    servirFirma(claves.firmar("instalador"));
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_TRUE(procesos.pedidos().empty());
    EXPECT_EQ(fin.llamadas(), 1);
}

TEST_F(RenovarTest, ATamperedOrUnsignedInstallerIsNeverStarted) {
    for (const bool conFirma : {true, false}) {
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        otro.responder(kRutaInstalador, "instalador alterado", "application/octet-stream");
        if (conFirma) {
            otro.responder(kRutaInstalador + QStringLiteral(".sig"), claves.firmar("instalador original"));
        }
        MsgBoxGuion g;
        g.responder(vbYes);
        auto v = descargar();
        ASSERT_EQ(g.mostrados().size(), 2u) << conFirma;
        EXPECT_EQ(g.mostrados()[1].texto, kFallo);
        EXPECT_EQ(g.mostrados()[1].estilo, vbExclamation);
        EXPECT_TRUE(procesos.pedidos().empty());
    }
    EXPECT_EQ(fin.llamadas(), 2);
}

TEST_F(RenovarTest, ASmallHtmlReplyIsAnErrorPageAndNothingIsSaved) {
    servirInstalador(QByteArray(1635, 'h'), "text/html");
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_FALSE(QFileInfo::exists(v->rutaDestino()));
}

TEST_F(RenovarTest, ALargerHtmlReplyIsSavedAndThenFailsTheCheck) {
    servirInstalador(QByteArray(1636, 'h'), "text/html");
    guion.responder(vbYes);
    auto v = descargar();
    EXPECT_EQ(textos(), (QStringList{kPregunta, kFallo}));
    EXPECT_EQ(QFileInfo(v->rutaDestino()).size(), 1636);
    EXPECT_TRUE(procesos.pedidos().empty());
}

TEST_F(RenovarTest, TheHtmlTypeMustMatchExactly) {
    servirInstalador(QByteArray(100, 'h'), "text/html; charset=utf-8");
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kPregunta});
}

TEST_F(RenovarTest, AnOlderLongerFileIsReplacedByExactlyTheNewBytes) {
    QFile viejo(RutaDatos(QStringLiteral("act_orvelle.exe")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write(QByteArray(5000, 'v'));
    viejo.close();
    servirInstalador("nuevo");
    guion.responder(vbNo);
    auto v = descargar();
    EXPECT_EQ(leerArchivo(v->rutaDestino()), QByteArray("nuevo"));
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

TEST_F(RenovarTest, AFailedTransferIsReportedAndTheUserCloses) {
    auto v = descargar(); // nothing served: 404
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_EQ(v->captionCommand1(), QStringLiteral("&Cerrar"));
    EXPECT_FALSE(QFileInfo::exists(v->rutaDestino()));
}

TEST_F(RenovarTest, AReplyWithoutLengthFails) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = "sin largo";
    r.tipo = "application/octet-stream";
    r.sinLargo = true;
    servidor.responder(kRutaInstalador, r);
    auto v = descargar();
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_EQ(fin.llamadas(), 1);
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
    EXPECT_FALSE(QFileInfo::exists(v->rutaDestino()));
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
