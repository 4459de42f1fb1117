/*
 * Checks the about dialog under the Spanish language file: its caption, the version label, key
 * handling and opening of the licence. The fixture's MsgBoxGuion and ShellAbrirGrabado record
 * message boxes and shell opens instead of showing or launching them, so tests can assert on what
 * would have happened.
 */
#include "app/ventanas/frmAbout.h"
#include "app/ventanas/EntradasAyuda.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "core/base/VersionPrograma.h"
#include "platform/MsgBox.h"
#include "platform/ShellAbrir.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmAbout : public ::testing::Test {
protected:
    // The language file is set before any dialog is built, and the caption is read straight after
    // construction.
    void SetUp() override { setArchivoLenguaje(QStringLiteral("vqzEsp.ini")); }
    MsgBoxGuion guion;
    ShellAbrirGrabado shell;
};

TEST_F(frmAbout, CaptionComesFromTheMessages) {
    ::frmAbout v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Acerca de..."));
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(frmAbout, ActivationShowsTheRunningVersion) {
    ::frmAbout v;
    auto* version = v.findChild<QLabel*>(QStringLiteral("lbAboutVersion"));
    // Before activation the label holds a fixed text. Only a WindowActivate event replaces it with
    // the running version.
    EXPECT_EQ(version->text(), QStringLiteral("Versión 1.0.12"));
    QEvent activar(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&v, &activar);
    EXPECT_EQ(version->text(), QStringLiteral("Versión ") + VersionPrograma());
    // The running version has three dot-separated parts.
    EXPECT_EQ(VersionPrograma().count(u'.'), 2);
}

TEST_F(frmAbout, EscClosesOtherKeysDoNothing) {
    ::frmAbout v;
    v.show();
    // Return and ordinary keys must not close the dialog; only Esc does.
    QTest::keyClick(&v, Qt::Key_Return);
    QTest::keyClick(&v, Qt::Key_A);
    EXPECT_TRUE(v.isVisible());
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}

TEST_F(frmAbout, TheLicenceOpensFromTheButtonAndTheMenu) {
    ::frmAbout v;
    v.findChild<QPushButton*>(QStringLiteral("btLicencia"))->click();
    AbrirLicencia();
    const QString licencia = RutaPrograma(QStringLiteral("licencia.txt"));
    // The button and AbrirLicencia both open the same file in the program folder, so the recorder
    // holds it twice.
    EXPECT_EQ(shell.abiertos(), (QStringList{licencia, licencia}));
    EXPECT_TRUE(QFileInfo::exists(licencia));
}

} // namespace
