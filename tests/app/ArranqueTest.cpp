#include "app/frmSkin.h"
#include "app/frmSplash.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "platform/TraduccionesQt.h"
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

TEST(Startup, SecondInstanceIsRefusedInTheProgramsLanguageWithAdviceThatHoldsHere) {
    const struct {
        const char* archivo;
        const char* primeraLinea;
        const char* aceptar;
    } casos[] = {
        {"vqzEsp.ini", "Ya se est\u00E1 ejecutando una instancia de este programa en este sistema.", "Aceptar"},
        {"vqzIng.ini", "An instance of this program is already running on this system.", "OK"},
        {"vqzAle.ini", "Eine Instanz dieses Programms wird auf diesem System bereits ausgef\u00FChrt.", "OK"},
        {"vqzPor.ini", "J\u00E1 existe uma inst\u00E2ncia deste programa em execu\u00E7\u00E3o neste sistema.", "OK"},
    };
    // The toolkit starts in another language than the stored one, as a fresh process would.
    AplicarIdiomaPlataforma(QStringLiteral("vqzIng.ini"));
    for (const auto& caso : casos) {
        const QString archivo = QString::fromLatin1(caso.archivo);
        SCOPED_TRACE(caso.archivo);
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
        setArchivoLenguaje(archivo == QStringLiteral("vqzEsp.ini") ? QStringLiteral("vqzIng.ini")
                                                                   : QStringLiteral("vqzEsp.ini"));
        MsgBoxGuion guion;
        FinProgramaGrabado fin;
        InstanciaUnica primera(QStringLiteral("orvelle-prueba"));
        ASSERT_TRUE(primera.adquirir());
        InstanciaUnica segunda(QStringLiteral("orvelle-prueba"));
        int abiertas = 0;
        frmSplash splash([&abiertas] { ++abiertas; });
        EXPECT_FALSE(splash.Form_Load(segunda));
        ASSERT_EQ(guion.mostrados().size(), 1u);
        const MensajeMostrado& m = guion.mostrados()[0];
        const QStringList lineas = m.texto.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lineas.size(), 2) << m.texto.toStdString();
        EXPECT_EQ(lineas[0], QString::fromUtf8(caso.primeraLinea));
        // It sends the user to the open window; the key chord would end the session on many desktops.
        EXPECT_TRUE(lineas[1].contains(QStringLiteral("Orvelle"))) << m.texto.toStdString();
        EXPECT_FALSE(m.texto.contains(QStringLiteral("ALT"), Qt::CaseInsensitive)) << m.texto.toStdString();
        EXPECT_EQ(m.botones, QStringList{QString::fromLatin1(caso.aceptar)});
        EXPECT_EQ(m.estilo, vbInformation);
        EXPECT_TRUE(fin.terminado());
        EXPECT_EQ(abiertas, 0);
    }
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    AplicarIdiomaPlataforma(ArchivoLenguaje());
}

TEST(Startup, OnlyTheExactStaleFileIsDeleted) {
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

TEST(Startup, ActivationArmsTheHandOverAfterFourSeconds) {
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

TEST(Startup, AKeyOpensTheMainWindowAtOnce) {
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

TEST(Startup, SkinHolderLoadsOnceAndStaysHidden) {
    Skin& a = frmSkin::Skin1();
    Skin& b = frmSkin::Skin1();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(frmSkin::cargas(), 1);
    EXPECT_TRUE(frmSkin::instancia()->isHidden());
}
