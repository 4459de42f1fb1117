/*
 * Drives the help menu's update check on the assembled main window against a local HTTP server
 * that answers the version-file path. SetUp starts the server, opens the window and installs an
 * application-wide event filter that records each move of the update window. TearDown removes the
 * filter and puts back the 30-second wait, the C locale and the default pointer, so one test's
 * changes don't reach the next. verificar records what the update window showed, and each test
 * then checks the messages shown, the pointer and the recorded positions.
 */
#include "support/ServidorHttpPrueba.h"
#include "support/VentanaPrueba.h"

#include "app/ventanas/frmUpdate.h"
#include "platform/Puntero.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// Every test registers its reply on this one path, so the reply decides what the update check
// sees.
const QString kRutaVersion = QStringLiteral("/programas/Orvelle/version.txt");

// Help > "Verificar actualización" as the user chooses it from the assembled main window.
class Actualizacion : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        servidor.configurarComoServidor();
        abrir();
        // The filter is installed after abrir(), so it records only moves made once the window is
        // open.
        qApp->installEventFilter(&m_posiciones);
    }
    void TearDown() override {
        qApp->removeEventFilter(&m_posiciones);
        // A test that shortens the wait would otherwise leave a 300 ms limit for the tests after
        // it.
        frmUpdate::setEsperaMaxima(std::chrono::seconds(30));
        QLocale::setDefault(QLocale::c());
        setPunteroPantalla(vbDefault);
        VentanaPrueba::TearDown();
    }

    struct Vista {
        bool modal = false;
        QRect marco;
        QString nuevaVersion;
    };

    // Chooses the menu entry; when the update window comes up, notes what it shows and closes it.
    std::optional<Vista> verificar() {
        std::optional<Vista> vista;
        QTimer sondeo;
        // The timer fires while the menu action runs. It acts only once the update window is both
        // visible and the active modal widget, and then closes it through its own button, so the
        // action can return.
        QObject::connect(&sondeo, &QTimer::timeout, [&] {
            auto* dlg = ventana->findChild<frmUpdate*>();
            if (dlg && dlg->isVisible() && QApplication::activeModalWidget() == dlg) {
                vista = Vista{true, dlg->frameGeometry(), dlg->findChild<QLabel*>(QStringLiteral("Label6"))->text()};
                dlg->Command1_Click();
            }
        });
        sondeo.start(10);
        c<QAction>("mnuAct")->trigger();
        // Stays empty when the update window never became the active modal widget, as in the
        // failure cases.
        return vista;
    }
    QStringList textos() const {
        QStringList t;
        for (const auto& m : guion->mostrados()) {
            t << m.texto;
        }
        return t;
    }

    // Every place the update window was moved to, as the window system saw it.
    class Posiciones : public QObject {
    public:
        std::vector<QPoint> vistas;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Move && qobject_cast<frmUpdate*>(o)) {
                vistas.push_back(static_cast<QWidget*>(o)->pos());
            }
            // Returning false lets every move event still reach the update window; the filter only
            // observes.
            return false;
        }
    } m_posiciones;

    ServidorHttpPrueba servidor;
};

TEST_F(Actualizacion, ANewerVersionShowsOnScreenAndThePointerComesBack) {
    // The reply has three CR LF lines: a date, notes and the version shown in Label6.
    servidor.responder(kRutaVersion, "08-07-2007\r\nnotas\r\n1.1.0\r\n");
    const auto vista = verificar();
    ASSERT_TRUE(vista.has_value());
    EXPECT_EQ(vista->nuevaVersion, QStringLiteral("1.1.0"));
    // The window must lie inside the primary screen, and no recorded move may put it above the top
    // edge.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(vista->marco));
    for (const QPoint& p : m_posiciones.vistas) {
        EXPECT_GE(p.y(), 0);
    }
    EXPECT_TRUE(guion->mostrados().empty());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}

TEST_F(Actualizacion, ASilentServerEndsAtTheTimeOutWithAMessageAndTheWindowUsable) {
    // The wait drops to 300 ms, so a server that never answers ends the check quickly with the
    // timeout message.
    frmUpdate::setEsperaMaxima(std::chrono::milliseconds(300));
    ServidorHttpPrueba::Respuesta mudo;
    mudo.sinRespuesta = true;
    servidor.responder(kRutaVersion, mudo);
    EXPECT_FALSE(verificar().has_value());
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "El servidor de actualizaciones no respondió a tiempo. Verifique su conexión a Internet")});
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    // No move was recorded, so the update window never came up.
    EXPECT_TRUE(m_posiciones.vistas.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Actualizacion, AnOversizedReplyIsRefusedWithoutShowingTheWindow) {
    ServidorHttpPrueba::Respuesta enorme;
    // The body is 4 MiB after the date line. It is sent with no length and split into 1000 pieces,
    // so the size is known only by reading, and the reply is refused as not a version file.
    enorme.cuerpo = QByteArray("08-07-2007\r\n\r\n") + QByteArray(4 * 1024 * 1024, 'v');
    enorme.sinLargo = true;
    enorme.trozos = 1000;
    servidor.responder(kRutaVersion, enorme);
    EXPECT_FALSE(verificar().has_value());
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral(
                  "La respuesta del servidor no es un archivo de versión. Verifique su conexión a Internet")});
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}

TEST_F(Actualizacion, AVersionFileWithLfLineEndsIsCalledMalformedNotAConnectionFault) {
    // The same fields as the successful reply, but with LF-only line ends, which must produce the
    // malformed-file message rather than a connection message.
    servidor.responder(kRutaVersion, "08-07-2007\nnotas\n1.1.0\n");
    EXPECT_FALSE(verificar().has_value());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El archivo de versión del servidor de actualizaciones está mal "
                                                   "formado: sus líneas no terminan en CR LF. Póngase en contacto "
                                                   "con su proveedor.")});
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Actualizacion, TheReleaseDateReadsDayFirstUnderAnEnglishLocale) {
    // Under a US English locale, "06-08-2007" must still be accepted, and the window must open
    // showing 1.1.0.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    servidor.responder(kRutaVersion, "06-08-2007\r\n\r\n1.1.0");
    const auto vista = verificar();
    ASSERT_TRUE(vista.has_value()) << textos().join(u'|').toStdString();
    EXPECT_EQ(vista->nuevaVersion, QStringLiteral("1.1.0"));
}

} // namespace
