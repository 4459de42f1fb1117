/*
 * Tests the update dialog. On construction it requests a version file from the local test server
 * and compares the file's first line, read day-month-year, with the program's own date. An equal
 * or earlier date gives the no-update message and unloads the dialog; a later one shows both
 * versions and the update button, which starts the updater and ends the program. The dialog emits
 * respuestaProcesada once the answer is handled. Transfer errors, bodies that are not version
 * files, oversized bodies and time-outs each end with one critical message and the default
 * pointer.
 */
#include "support/ServidorHttpPrueba.h"

#include "app/ventanas/VersionRemota.h"
#include "app/ventanas/frmUpdate.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "core/base/VersionPrograma.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "platform/Puntero.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Spanish texts expected for a body that is not a version file and for the time-out.
const QString kNoEsVersion =
    QStringLiteral("La respuesta del servidor no es un archivo de versión. Verifique su conexión a Internet");
const QString kTiempoAgotado =
    QStringLiteral("El servidor de actualizaciones no respondió a tiempo. Verifique su conexión a Internet");
const QString kRutaVersion = QStringLiteral("/programas/Orvelle/version.txt");

// Only the body is set; the other response fields keep their defaults.
ServidorHttpPrueba::Respuesta conCuerpo(const QByteArray& cuerpo) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = cuerpo;
    return r;
}

// A body that takes 20 s to come: 1000 writes, 20 ms apart.
ServidorHttpPrueba::Respuesta lento(const QByteArray& cuerpo, bool conLargo) {
    ServidorHttpPrueba::Respuesta r;
    r.cuerpo = cuerpo;
    // 1000 pieces make the answer drip for about 20 s. conLargo decides whether the answer
    // declares its length, so the caps are tested both ways.
    r.trozos = 1000;
    r.sinLargo = !conLargo;
    return r;
}

class frmUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        // The locale is restored to C in TearDown. TheDateIsDayMonthYearUnderAnEnglishLocale
        // switches it again to show the date format does not follow the locale.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        servidor.configurarComoServidor();
        // The pointer is set to busy first, so each test can see the dialog put the default
        // pointer back.
        setPunteroPantalla(vbArrowHourglass);
    }
    void TearDown() override {
        // TearDown also restores the 30 s maximum wait, which
        // AServerThatNeverFinishesEndsWithAMessageAtTheTimeOut expects as the default. The wait is
        // set through a static, and several tests shorten it.
        QLocale::setDefault(QLocale::c());
        setPunteroPantalla(vbDefault);
        ::frmUpdate::setEsperaMaxima(std::chrono::seconds(30));
    }

    // Opens the dialog and waits for the server's answer to be handled.
    std::unique_ptr<::frmUpdate> abrirConVersion(const QByteArray& cuerpo, int trozos = 1) {
        ServidorHttpPrueba::Respuesta r;
        r.cuerpo = cuerpo;
        r.trozos = trozos;
        servidor.responder(QStringLiteral("/programas/Orvelle/version.txt"), r);
        return abrir();
    }
    std::unique_ptr<::frmUpdate> abrir() {
        auto dlg = std::make_unique<::frmUpdate>();
        // The spy is attached before control returns to the event loop, so the signal cannot be
        // missed. Its 30 s wait matches the default maximum wait.
        QSignalSpy espera(dlg.get(), &::frmUpdate::respuestaProcesada);
        EXPECT_TRUE(espera.wait(30000));
        return dlg;
    }
    QString texto(::frmUpdate& dlg, const char* nombre) { return dlg.findChild<QLabel*>(nombre)->text(); }
    // Collects every shown text, so comparing whole lists also catches an extra message.
    QStringList textos() const {
        QStringList t;
        for (const auto& m : guion.mostrados()) {
            t << m.texto;
        }
        return t;
    }

    ServidorHttpPrueba servidor;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    ProcesoGrabado procesos;
};

TEST_F(frmUpdate, SameDateAsTheProgramSaysThereIsNoUpdate) {
    // Same date as the program: exactly one information message, the dialog unloaded, and only the
    // version file requested.
    auto dlg = abrirConVersion("07-07-2007\r\nnotas\r\n1.0.13\r\n");
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("No hay actualizaciones disponible en este momento."));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbInformation);
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    EXPECT_EQ(servidor.pedidos(), QStringList{QStringLiteral("/programas/Orvelle/version.txt")});
}

TEST_F(frmUpdate, AnEarlierDateIsNoUpdateEither) {
    // Works with an empty notes line and no final line break.
    auto dlg = abrirConVersion("06-07-2007\r\n\r\n1.0.5");
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(dlg->descargado());
}

TEST_F(frmUpdate, ADayLaterShowsBothVersionsAndTheUpdateButton) {
    // List1 holds the body's four lines. Label7 shows the running version and Label6 the third
    // line.
    auto dlg = abrirConVersion("08-07-2007\r\nnotas\r\n1.1.0\r\nmas");
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_FALSE(dlg->descargado());
    EXPECT_EQ(texto(*dlg, "Label7"), VersionPrograma());
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("1.1.0"));
    auto* actualizar = dlg->findChild<QPushButton*>(QStringLiteral("Command2"));
    EXPECT_TRUE(actualizar->isEnabled());
    EXPECT_FALSE(actualizar->isHidden());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    EXPECT_EQ(dlg->List1().size(), 4);
}

TEST_F(frmUpdate, AVersionTextInTheWindowsCodePageReadsRight) {
    // The lone high byte is not valid UTF-8, and the expected text is its Windows code page
    // reading.
    auto dlg = abrirConVersion("08-07-2007\r\n\r\nVersi\xF3n 1.1");
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("Versión 1.1"));
}

TEST_F(frmUpdate, AFileOfTwoLinesShowsNoNewVersionText) {
    // With only two lines there is no version text, but the later date still counts as an update.
    auto dlg = abrirConVersion("08-07-2007\r\nnotas");
    EXPECT_FALSE(dlg->descargado());
    EXPECT_EQ(texto(*dlg, "Label6"), QString());
}

TEST_F(frmUpdate, ABodyInSeveralPiecesIsJoinedBeforeTheComparison) {
    // Four pieces are joined before the date is compared.
    auto dlg = abrirConVersion("08-07-2007\r\nuna linea bastante larga de notas\r\n2.0.0\r\n", 4);
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("2.0.0"));
}

TEST_F(frmUpdate, ATransferErrorGivesOneCriticalMessageAndCloses) {
    // No answer is set for the path, so the server replies 404. The message ends with the shared
    // connection suffix.
    auto dlg = abrir(); // nothing served: 404
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(guion.mostrados()[0].texto.endsWith(QStringLiteral(". Verifique su conexión a Internet")));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}

TEST_F(frmUpdate, AReplyThatIsNoVersionFileIsReportedNotTakenForNoUpdate) {
    // HTML and empty bodies are both rejected as non-version files rather than treated as "no
    // update". The recorder is cleared each round.
    for (const char* cuerpo : {"<html><body>Mantenimiento</body></html>", ""}) {
        guion.limpiar();
        auto dlg = abrirConVersion(cuerpo);
        EXPECT_EQ(textos(), QStringList{kNoEsVersion}) << cuerpo;
        EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
        EXPECT_TRUE(dlg->descargado());
        EXPECT_FALSE(dlg->isVisible());
    }
}

TEST_F(frmUpdate, EnglishTextsFollowTheLanguageFile) {
    // The English file is chosen before construction; the body holds only a date equal to the
    // program's.
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    auto dlg = abrirConVersion("07-07-2007");
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Update of Orvelle"));
    EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&Close"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("There are no updates available at this moment."));
}

TEST_F(frmUpdate, UpdatingStartsTheUpdateProgramAndEndsWhenItStarted) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // The update button starts the updater from the program folder with /U, calls program end
    // once, and hides the dialog.
    dlg->Command2_Click();
    ASSERT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(procesos.pedidos()[0].programa, RutaPrograma(QStringLiteral("orvrenew")));
    EXPECT_EQ(procesos.pedidos()[0].argumentos, QStringList{QStringLiteral("/U")});
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(frmUpdate, AFailedStartKeepsTheDialogAndSaysSo) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // Makes the recorded start fail. The link click then behaves like the update button: the
    // program does not end, the dialog stays and a warning is shown.
    procesos.setResultado(false);
    dlg->Label4_Click();
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbExclamation);
}

TEST_F(frmUpdate, ClosingUnloadsWithoutEndingTheProgram) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // Command1 closes the dialog without starting anything.
    dlg->Command1_Click();
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(fin.llamadas(), 0);
}

TEST_F(frmUpdate, TheLinkLosesItsUnderlineOnceTheMouseLeavesIt) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    auto* enlace = dlg->findChild<QLabel*>(QStringLiteral("Label4"));
    // The timer polls the cursor every 100 ms to find out when it leaves the link.
    EXPECT_EQ(dlg->Timer1()->interval(), 100);
    EXPECT_TRUE(dlg->Timer1()->isActive());

    QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), enlace->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &mover);
    EXPECT_TRUE(enlace->font().underline());
    EXPECT_TRUE(dlg->enlaceResaltado());

    // The bottom-right edge still counts as inside.
    const QPoint borde = enlace->mapToGlobal(QPoint(enlace->width(), enlace->height()));
    // setPosicionCursor replaces the cursor source, so Timer1_Timer can be driven without moving
    // the real mouse. The corner at (width, height) is inside, and one pixel to the right is
    // outside.
    dlg->setPosicionCursor([borde] { return borde; });
    dlg->Timer1_Timer();
    EXPECT_TRUE(enlace->font().underline());

    dlg->setPosicionCursor([borde] { return borde + QPoint(1, 0); });
    dlg->Timer1_Timer();
    EXPECT_FALSE(enlace->font().underline());
    EXPECT_FALSE(dlg->enlaceResaltado());
}

TEST_F(frmUpdate, PressingTheLinkColoursItAndReleasingInsideHandsOver) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    auto* enlace = dlg->findChild<QLabel*>(QStringLiteral("Label4"));
    QMouseEvent pulsar(QEvent::MouseButtonPress, QPointF(3, 3), enlace->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &pulsar);
    // Pressing sets the pressed colour. Releasing inside restores black and starts the update just
    // as Command2 does.
    EXPECT_EQ(enlace->palette().color(QPalette::WindowText), QColor(0, 160, 160));
    QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(3, 3), enlace->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &soltar);
    EXPECT_EQ(enlace->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(fin.llamadas(), 1);
}

TEST_F(frmUpdate, WhileWaitingTheDialogIsHiddenNotPlacedOffScreen) {
    ServidorHttpPrueba::Respuesta r;
    // The server never replies, so the dialog stays waiting while events are pumped for 200 ms.
    r.sinRespuesta = true;
    servidor.responder(kRutaVersion, r);
    auto dlg = std::make_unique<::frmUpdate>();
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(dlg->esperando());
    EXPECT_FALSE(dlg->isVisible());
    // While waiting, the dialog is hidden rather than moved off-screen, so its y stays
    // non-negative.
    EXPECT_GE(dlg->y(), 0);
    EXPECT_EQ(texto(*dlg, "Label6"), QString());
    EXPECT_EQ(texto(*dlg, "Label7"), QString());
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(frmUpdate, AServerThatNeverFinishesEndsWithAMessageAtTheTimeOut) {
    // The default wait is 30 s. The test shortens it to 300 ms so both cases time out quickly.
    EXPECT_EQ(::frmUpdate::esperaMaxima(), std::chrono::seconds(30));
    ::frmUpdate::setEsperaMaxima(std::chrono::milliseconds(300));
    ServidorHttpPrueba::Respuesta mudo;
    mudo.sinRespuesta = true;
    const struct {
        const char* caso;
        ServidorHttpPrueba::Respuesta respuesta;
    } casos[] = {
        {"silent", mudo},
        {"drip by drip", lento(QByteArray("08-07-2007\r\n\r\n1.1.0\r\n") + QByteArray(20000, 'x'), true)},
    };
    // The drip case sends data the whole time yet still times out, so the wait covers the whole
    // answer, not the gap between pieces.
    for (const auto& c : casos) {
        servidor.responder(kRutaVersion, c.respuesta);
        guion.limpiar();
        setPunteroPantalla(vbArrowHourglass);
        auto dlg = abrir();
        EXPECT_EQ(textos(), QStringList{kTiempoAgotado}) << c.caso;
        EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
        EXPECT_TRUE(dlg->descargado());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(dlg->esperando());
        EXPECT_EQ(PunteroPantalla(), vbDefault) << c.caso;
    }
}

TEST_F(frmUpdate, TheTimeOutMessageIsEnglishUnderEnglish) {
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    ::frmUpdate::setEsperaMaxima(std::chrono::milliseconds(100));
    ServidorHttpPrueba::Respuesta mudo;
    mudo.sinRespuesta = true;
    servidor.responder(kRutaVersion, mudo);
    auto dlg = abrir();
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "The update server did not answer in time. Verify its connection to Internet")});
}

TEST_F(frmUpdate, TheBusyPointerComesBackOnEveryPath) {
    ::frmUpdate::setEsperaMaxima(std::chrono::milliseconds(300));
    ServidorHttpPrueba::Respuesta mudo;
    mudo.sinRespuesta = true;
    // Respuesta waits for the handled answer, Cerrar rejects the dialog while it waits, and
    // Destruir lets the unique_ptr destroy it while it waits.
    enum class Fin { Respuesta, Cerrar, Destruir };
    const struct {
        const char* caso;
        std::optional<ServidorHttpPrueba::Respuesta> respuesta; // none: 404
        Fin fin;
    } casos[] = {
        {"newer", conCuerpo("08-07-2007\r\n\r\n1.1"), Fin::Respuesta},
        {"not newer", conCuerpo("07-07-2007"), Fin::Respuesta},
        {"not a version file", conCuerpo("<html>"), Fin::Respuesta},
        {"empty", conCuerpo(""), Fin::Respuesta},
        {"transfer error", std::nullopt, Fin::Respuesta},
        {"too long", lento(QByteArray(200000, 'x'), false), Fin::Respuesta},
        {"time-out", mudo, Fin::Respuesta},
        {"closed while waiting", mudo, Fin::Cerrar},
        {"gone while waiting", mudo, Fin::Destruir},
    };
    for (const auto& c : casos) {
        // Each round gets a fresh server, so answers set in an earlier round do not carry over.
        ServidorHttpPrueba otro;
        otro.configurarComoServidor();
        if (c.respuesta) {
            otro.responder(kRutaVersion, *c.respuesta);
        }
        setPunteroPantalla(vbArrowHourglass);
        if (c.fin == Fin::Respuesta) {
            auto dlg = abrir();
        } else {
            auto dlg = std::make_unique<::frmUpdate>();
            // After 50 ms of events the silent server has not answered, so the busy pointer is
            // still shown.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(PunteroPantalla(), vbArrowHourglass) << c.caso;
            if (c.fin == Fin::Cerrar) {
                // Rejecting while waiting unloads the dialog and stops the wait.
                dlg->reject();
                EXPECT_TRUE(dlg->descargado());
                EXPECT_FALSE(dlg->esperando());
            }
        }
        // In the Destruir case the dialog went out of scope before this line, so its destruction
        // alone must restore the pointer.
        EXPECT_EQ(PunteroPantalla(), vbDefault) << c.caso;
    }
}

TEST_F(frmUpdate, ABodyPastItsCapIsCutOffAndReported) {
    // 200000 bytes with a declared length, dripping, so the declared size alone exceeds the cap.
    ServidorHttpPrueba::Respuesta declarado = lento(QByteArray(200000, 'x'), true);
    ServidorHttpPrueba::Respuesta bomba;
    // A few hundred bytes on the wire that unpack to a megabyte.
    const QByteArray grande = QByteArray("08-07-2007\r\n\r\n") + QByteArray(1024 * 1024, 'x');
    // qCompress puts a 4-byte size before the zlib stream. mid(4) leaves the bare stream, which is
    // served as deflate.
    bomba.cuerpo = qCompress(grande).mid(4);
    bomba.codificacion = "deflate";
    const struct {
        const char* caso;
        ServidorHttpPrueba::Respuesta respuesta;
    } casos[] = {
        {"no length, endless", lento(QByteArray("08-07-2007\r\n\r\n") + QByteArray(4000000, 'x'), false)},
        {"declared too long", declarado},
        {"unpacks too long", bomba},
    };
    for (const auto& c : casos) {
        servidor.responder(kRutaVersion, c.respuesta);
        guion.limpiar();
        QElapsedTimer reloj;
        reloj.start();
        auto dlg = abrir();
        // Finishing well under 5 s, while a full drip lasts 20 s, shows the cap stops the download
        // early.
        EXPECT_LT(reloj.elapsed(), 5000) << c.caso;
        EXPECT_EQ(textos(), QStringList{kNoEsVersion}) << c.caso;
        EXPECT_TRUE(dlg->descargado());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(PunteroPantalla(), vbDefault);
    }
}

TEST_F(frmUpdate, AVersionFileRightAtTheCapIsReadAndItsLongLinesCutForShow) {
    QByteArray cuerpo = "08-07-2007\r\n\r\n" + QByteArray(1000, 'v') + "\r\n";
    // Pads to exactly kLargoMaximoVersion: the lines before the padding take 12 + 2 + 1000 + 2 =
    // 1016 bytes, and 'n' fills the rest.
    cuerpo += QByteArray(::frmUpdate::kLargoMaximoVersion - cuerpo.size(), 'n');
    ASSERT_EQ(cuerpo.size(), ::frmUpdate::kLargoMaximoVersion);
    auto dlg = abrirConVersion(cuerpo, 3);
    EXPECT_TRUE(guion.mostrados().empty()) << textos().join(u'|').toStdString();
    EXPECT_TRUE(dlg->isVisible());
    const QString nueva = texto(*dlg, "Label6");
    // The 1000-character version line is shown cut to kLargoMaximoLinea.
    EXPECT_EQ(nueva.size(), kLargoMaximoLinea);
    EXPECT_TRUE(nueva.startsWith(QStringLiteral("vvvv")));
}

TEST_F(frmUpdate, ARedirectIsFollowedAndOnlyTheFinalAnswerIsHeldToTheCap) {
    ServidorHttpPrueba::Respuesta r;
    // The redirect's own 100 KiB HTML body does not count against the cap; only the final answer
    // at the mirror path does.
    r.estado = 302;
    r.ubicacion = "/espejo/version.txt";
    r.tipo = "text/html";
    r.cuerpo = QByteArray(100 * 1024, 'm');
    servidor.responder(kRutaVersion, r);
    servidor.responder(QStringLiteral("/espejo/version.txt"), "08-07-2007\r\n\r\n1.1.0");
    auto dlg = abrir();
    EXPECT_TRUE(guion.mostrados().empty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("1.1.0"));
}

TEST_F(frmUpdate, TheDateIsDayMonthYearUnderAnEnglishLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Read month first, the first date would have month 13, and the second would fall before the
    // program's date. Both must still count as newer.
    for (const char* fecha : {"13-07-2007", "06-08-2007"}) {
        guion.limpiar();
        auto dlg = abrirConVersion(QByteArray(fecha) + "\r\n\r\n1.1.0");
        EXPECT_TRUE(guion.mostrados().empty()) << fecha << ": " << textos().join(u'|').toStdString();
        EXPECT_TRUE(dlg->isVisible()) << fecha;
    }
    guion.limpiar();
    // Read day first, this date falls before the program's date, so there is no update even under
    // the English locale.
    auto dlg = abrirConVersion("08-06-2007\r\n\r\n1.1.0");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No hay actualizaciones disponible en este momento.")});
}

} // namespace
