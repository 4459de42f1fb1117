#include "app/frmSkin.h"
#include "app/frmSplash.h"
#include "core/base/AppFolders.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
void crear(const QString& nombre) {
    QFile f(QDir(CarpetaDatos()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
bool existe(const QString& nombre) {
    return QFile::exists(QDir(CarpetaDatos()).filePath(nombre));
}
} // namespace

TEST(Arranque, SecondInstanceIsRefusedWithTheThreeLineMessage) {
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    InstanciaUnica primera(QStringLiteral("orvelle-prueba"));
    ASSERT_TRUE(primera.adquirir());
    InstanciaUnica segunda(QStringLiteral("orvelle-prueba"));
    int abiertas = 0;
    frmSplash splash([&abiertas] { ++abiertas; });
    EXPECT_FALSE(splash.Form_Load(segunda));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto,
              QStringLiteral("Ya se está ejecutando una instancia de este programa en este sistema.\r\n"
                             "Presione CTRL + ALT + SUP, seleccione  Orvelle\r\n"
                             "de la lista y presione el botón 'Finalizar Tarea'."));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbInformation);
    EXPECT_TRUE(fin.terminado());
    EXPECT_EQ(abiertas, 0);
}

TEST(Arranque, OnlyTheExactStaleFileIsDeleted) {
    CarpetaTemporal::limpiarDatos();
    crear(QStringLiteral("test.exe"));
    crear(QStringLiteral("TEST.EXE"));
    crear(QStringLiteral("otro.exe"));
    InstanciaUnica instancia(QStringLiteral("orvelle-borrado"));
    frmSplash splash([] {});
    ASSERT_TRUE(splash.Form_Load(instancia));
    EXPECT_FALSE(existe(QStringLiteral("test.exe")));
    EXPECT_TRUE(existe(QStringLiteral("TEST.EXE")));
    EXPECT_TRUE(existe(QStringLiteral("otro.exe")));
    // Nothing to delete is no failure.
    frmSplash::BorrarArchivoPrueba();
}

TEST(Arranque, ActivationArmsTheHandOverAfterFourSeconds) {
    InstanciaUnica instancia(QStringLiteral("orvelle-reloj"));
    int abiertas = 0;
    frmSplash splash([&abiertas] { ++abiertas; });
    ASSERT_TRUE(splash.Form_Load(instancia));
    EXPECT_FALSE(splash.Timer1()->isActive());
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(&splash, &activar);
    EXPECT_TRUE(splash.Timer1()->isActive());
    EXPECT_EQ(splash.Timer1()->interval(), 4000);
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.Timer1()->isActive());
    EXPECT_EQ(abiertas, 1);
    EXPECT_TRUE(splash.isHidden());
    splash.Timer1_Timer();
    EXPECT_EQ(abiertas, 1);
}

TEST(Arranque, AKeyOpensTheMainWindowAtOnce) {
    FinProgramaGrabado fin;
    InstanciaUnica instancia(QStringLiteral("orvelle-tecla"));
    int abiertas = 0;
    frmSplash splash([&abiertas] { ++abiertas; });
    ASSERT_TRUE(splash.Form_Load(instancia));
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&splash, &tecla);
    EXPECT_EQ(abiertas, 1);
    EXPECT_FALSE(fin.terminado());
}

TEST(Arranque, SkinHolderLoadsOnceAndStaysHidden) {
    Skin& a = frmSkin::Skin1();
    Skin& b = frmSkin::Skin1();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(frmSkin::cargas(), 1);
    EXPECT_TRUE(frmSkin::instancia()->isHidden());
}
