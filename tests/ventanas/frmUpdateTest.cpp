/*
 * Tests for the update-check dialog. Each case serves version.txt from the local test server,
 * builds the dialog and waits for respuestaProcesada, then checks the messages, labels, buttons,
 * screen pointer and processes started. A date equal to or earlier than 07-07-2007 closes the
 * dialog with an information message. A later date shows both versions and the update button, and
 * a failed transfer or an unreadable reply gives one critical message. The link label reacts to
 * mouse moves, presses and a timer that polls the cursor.
 */
#include "ServidorHttpPrueba.h"

#include "common/AppFolders.h"
#include "model/Lenguaje.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "platform/Puntero.h"
#include "shell/ventanas/VersionPrograma.h"
#include "shell/ventanas/frmUpdate.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture shared by every case: the test server, scripted message boxes, a recorder of program-end
// calls and a recorder of started processes.
class frmUpdateTest : public ::testing::Test {
protected:
    // The Argentine Spanish locale makes dates read day first. The pointer starts as an hourglass
    // so each case can see the dialog put it back to default.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        servidor.configurarComoServidor();
        setPunteroPantalla(vbArrowHourglass);
    }
    // Restores the global locale and pointer so later tests do not inherit them.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        setPunteroPantalla(vbDefault);
    }

    // Opens the dialog and waits for the server's answer to be handled.
    std::unique_ptr<frmUpdate> abrirConVersion(const QByteArray& cuerpo, int trozos = 1) {
        ServidorHttpPrueba::Respuesta r;
        r.cuerpo = cuerpo;
        r.trozos = trozos;
        servidor.responder(QStringLiteral("/programas/Orvelle/version.txt"), r);
        return abrir();
    }
    // The dialog starts its request when it is built. The wait uses EXPECT rather than ASSERT, so
    // a 5 s timeout is reported and the dialog is still returned.
    std::unique_ptr<frmUpdate> abrir() {
        auto dlg = std::make_unique<frmUpdate>();
        QSignalSpy espera(dlg.get(), &frmUpdate::respuestaProcesada);
        EXPECT_TRUE(espera.wait(5000));
        return dlg;
    }
    // Looks a label up by object name; the name must match exactly.
    QString texto(frmUpdate& dlg, const char* nombre) { return dlg.findChild<QLabel*>(nombre)->text(); }

    ServidorHttpPrueba servidor;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    ProcesoGrabado procesos;
};

// The same date as 07-07-2007 gives one information message, unloads the dialog and asks for
// version.txt only once.
TEST_F(frmUpdateTest, SameDateAsTheProgramSaysThereIsNoUpdate) {
    auto dlg = abrirConVersion("07-07-2007\r\nnotas\r\n1.0.13\r\n");
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("No hay actualizaciones disponible en este momento."));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbInformation);
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    EXPECT_EQ(servidor.pedidos(), QStringList{QStringLiteral("/programas/Orvelle/version.txt")});
}

TEST_F(frmUpdateTest, AnEarlierDateIsNoUpdateEither) {
    auto dlg = abrirConVersion("06-07-2007\r\n\r\n1.0.5");
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(dlg->descargado());
}

TEST_F(frmUpdateTest, ADayLaterShowsBothVersionsAndTheUpdateButton) {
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
    // List1 holds every CRLF line of the body, including the trailing mas.
    EXPECT_EQ(dlg->List1().size(), 4);
}

TEST_F(frmUpdateTest, AVersionTextInTheWindowsCodePageReadsRight) {
    // The single byte 0xF3 must be read in the Windows code page, where it is ó, not as UTF-8.
    auto dlg = abrirConVersion("08-07-2007\r\n\r\nVersi\xF3n 1.1");
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("Versión 1.1"));
}

TEST_F(frmUpdateTest, AFileOfTwoLinesShowsNoNewVersionText) {
    auto dlg = abrirConVersion("08-07-2007\r\nnotas");
    EXPECT_FALSE(dlg->descargado());
    EXPECT_EQ(texto(*dlg, "Label6"), QString());
}

TEST_F(frmUpdateTest, ABodyInSeveralPiecesIsJoinedBeforeTheComparison) {
    // Four pieces split the body mid-line, so the comparison must wait for the whole reply.
    auto dlg = abrirConVersion("08-07-2007\r\nuna linea bastante larga de notas\r\n2.0.0\r\n", 4);
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(texto(*dlg, "Label6"), QStringLiteral("2.0.0"));
}

TEST_F(frmUpdateTest, ATransferErrorGivesOneCriticalMessageAndCloses) {
    // Nothing is served, so the request gets a 404.
    auto dlg = abrir(); // nothing served: 404
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(guion.mostrados()[0].texto.endsWith(QStringLiteral(". Verifique su conexión a Internet")));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}

TEST_F(frmUpdateTest, AReplyThatIsNoVersionFileIsReportedNotTakenForNoUpdate) {
    // An HTML page is reported as a critical error and not taken as "no update".
    auto dlg = abrirConVersion("<html><body>Mantenimiento</body></html>");
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    EXPECT_TRUE(dlg->descargado());
}

TEST_F(frmUpdateTest, EnglishTextsFollowTheLanguageFile) {
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    auto dlg = abrirConVersion("07-07-2007");
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Update of Orvelle"));
    EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&Close"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("There are no updates available at this moment."));
}

TEST_F(frmUpdateTest, UpdatingStartsTheUpdateProgramAndEndsWhenItStarted) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // Updating starts orvrenew with /U, ends the program once and hides the dialog.
    dlg->Command2_Click();
    ASSERT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(procesos.pedidos()[0].programa, RutaPrograma(QStringLiteral("orvrenew")));
    EXPECT_EQ(procesos.pedidos()[0].argumentos, QStringList{QStringLiteral("/U")});
    EXPECT_EQ(fin.llamadas(), 1);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(frmUpdateTest, AFailedStartKeepsTheDialogAndSaysSo) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // Makes the next process start fail.
    procesos.setResultado(false);
    // Clicking the link label also tries the start; on failure there is no end, the dialog stays
    // open and an exclamation message is shown.
    dlg->Label4_Click();
    EXPECT_EQ(fin.llamadas(), 0);
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbExclamation);
}

TEST_F(frmUpdateTest, ClosingUnloadsWithoutEndingTheProgram) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    // Closing unloads the dialog without asking for the program's end.
    dlg->Command1_Click();
    EXPECT_TRUE(dlg->descargado());
    EXPECT_EQ(fin.llamadas(), 0);
}

TEST_F(frmUpdateTest, TheLinkLosesItsUnderlineOnceTheMouseLeavesIt) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    auto* enlace = dlg->findChild<QLabel*>(QStringLiteral("Label4"));
    // Timer1 polls the cursor every 100 ms while the dialog is open.
    EXPECT_EQ(dlg->Timer1()->interval(), 100);
    EXPECT_TRUE(dlg->Timer1()->isActive());

    QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), enlace->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &mover);
    EXPECT_TRUE(enlace->font().underline());
    EXPECT_TRUE(dlg->enlaceResaltado());

    // The bottom-right edge still counts as inside.
    const QPoint borde = enlace->mapToGlobal(QPoint(enlace->width(), enlace->height()));
    // Replacing the cursor source lets the test drive Timer1_Timer with a chosen position.
    dlg->setPosicionCursor([borde] { return borde; });
    dlg->Timer1_Timer();
    EXPECT_TRUE(enlace->font().underline());

    // One pixel right of the edge is outside, so the underline and highlight are dropped.
    dlg->setPosicionCursor([borde] { return borde + QPoint(1, 0); });
    dlg->Timer1_Timer();
    EXPECT_FALSE(enlace->font().underline());
    EXPECT_FALSE(dlg->enlaceResaltado());
}

TEST_F(frmUpdateTest, PressingTheLinkColoursItAndReleasingInsideHandsOver) {
    auto dlg = abrirConVersion("08-07-2007\r\n\r\n1.1.0");
    auto* enlace = dlg->findChild<QLabel*>(QStringLiteral("Label4"));
    QMouseEvent pulsar(QEvent::MouseButtonPress, QPointF(3, 3), enlace->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &pulsar);
    // Pressing colours the link teal (0, 160, 160).
    EXPECT_EQ(enlace->palette().color(QPalette::WindowText), QColor(0, 160, 160));
    QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(3, 3), enlace->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(enlace, &soltar);
    // Releasing inside restores black, starts the update once and ends the program once.
    EXPECT_EQ(enlace->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_EQ(fin.llamadas(), 1);
}

} // namespace
