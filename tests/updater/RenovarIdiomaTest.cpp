/*
 * Tests the texts of the update window. The button and question follow the stored language file,
 * German keeps the design texts, and later messages are Spanish. It also tests that the command
 * line and the single-instance check are settled before any window opens. Each case sets the
 * language or command line and then reads the captions, the status and the recorded messages.
 */
#include "RenovarPrueba.h"

namespace {

using renovar::frmUpdate;

class RenovarIdioma : public RenovarTest {};

TEST_F(RenovarIdioma, TheButtonSpeaksTheWindowsLanguageWhileTransferringAndAfter) {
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
        // A silent server keeps the transfer open, so the caption read while transferring is the
        // Cancel one.
        servidor.responder(kRutaInstalador, silencio);
        MsgBoxGuion g;
        // The first Cancel is answered No and the second Yes. The caption stays Cancel after No
        // and turns to Close after Yes.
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
    // One program end for each of the three cases, each from its Yes.
    EXPECT_EQ(fin.llamadas(), 3);
}

TEST_F(RenovarIdioma, TextsFollowTheStoredLanguage) {
    // An empty installer is served, so building the window below does not wait on the network.
    servirInstalador(QByteArray());
    lenguaje(QStringLiteral("vqzIng.ini"));
    {
        // The window is built directly, without `renovar::Main`, to read the texts it shows when
        // it opens.
        frmUpdate v;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Update of Orvelle"));
        EXPECT_EQ(v.captionCommand1(), QStringLiteral("&Close"));
        EXPECT_EQ(v.lblStatus(), QStringLiteral("Transferring update from ") + servidor.direccion());
    }
    for (const char* archivo : {"vqzAle.ini", "vqzPor.ini"}) {
        lenguaje(QString::fromLatin1(archivo));
        frmUpdate v;
        // For German and Portuguese the status is "Conectando..." without the address, while the
        // caption and title are Spanish.
        EXPECT_EQ(v.lblStatus(), QStringLiteral("Conectando...")) << archivo;
        EXPECT_EQ(v.captionCommand1(), QStringLiteral("&Cerrar"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Actualización de Orvelle"));
    }
    // With the data cleared no language is stored, so the window falls back to `vqzEsp.ini` and
    // the Spanish status with the server address.
    CarpetaTemporal::limpiarDatos();
    servidor.configurarComoServidor();
    frmUpdate v;
    EXPECT_EQ(v.lenguaje(), QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(v.lblStatus(), QStringLiteral("Transfiriendo actualización desde ") + servidor.direccion());
}

TEST_F(RenovarIdioma, GermanKeepsDesignTextsAndLaterMessagesAreSpanish) {
    lenguaje(QStringLiteral("vqzAle.ini"));
    // Nothing is served, so the download fails, and the failure message is still in Spanish under
    // German.
    auto v = descargar(); // 404
    EXPECT_EQ(textos(), QStringList{kFallo});
}

TEST_F(RenovarIdioma, TheCommandLineDecidesBeforeAnyWindow) {
    InstanciaUnica instancia(QStringLiteral("orvrenew-prueba"));
    // An empty line and "/G" in either case end quietly with no window and no message.
    for (const char* linea : {"", "/G", "/g"}) {
        EXPECT_FALSE(renovar::Main(QString::fromLatin1(linea), instancia)) << linea;
    }
    EXPECT_TRUE(guion.mostrados().empty());
    for (const char* linea : {"x", "/X"}) {
        EXPECT_FALSE(renovar::Main(QString::fromLatin1(linea), instancia)) << linea;
    }
    // Each invalid line shows one message box. The first is checked for its text and OK-only
    // style. No program end is called and the server gets no request.
    ASSERT_EQ(guion.mostrados().size(), 2u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Parametro Inválido!"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbOKOnly);
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_TRUE(servidor.pedidos().empty());
}

TEST_F(RenovarIdioma, ASecondInstanceIsRefused) {
    InstanciaUnica primera(QStringLiteral("orvrenew-prueba"));
    // The first instance holds the name, so the second run is refused with one critical message
    // and the program ends once.
    ASSERT_TRUE(primera.adquirir());
    InstanciaUnica segunda(QStringLiteral("orvrenew-prueba"));
    EXPECT_FALSE(renovar::Main(QStringLiteral("/U"), segunda));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Ya existe una instancia de este programa en ejecución"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    EXPECT_EQ(fin.llamadas(), 1);
}

} // namespace
