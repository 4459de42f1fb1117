/*
 * Tests what frmSplash::Form_Load does with an InstanciaUnica. On success it returns true and
 * later calls the opener it was given. On refusal it shows one message, records the program's end
 * and returns false. The cases are a second holder of the same name, a plain file where the lock
 * folder belongs, look-alike and foreign files in the data folder, and leftovers of child
 * processes killed while saving. MsgBoxGuion and FinProgramaGrabado are created before each load,
 * so the message and the end are recorded. Tests that change the stored language or the data
 * folder set Spanish back or clean the folder before they finish.
 */
#include "app/frmSplash.h"
#include "app/look/frmSkin.h"
#include "core/base/AppFolders.h"
#include "core/base/GuardadoSeguro.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "platform/CambioAlmacen.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "platform/TraduccionesQt.h"
#include "support/CarpetaTemporal.h"
#include "support/ProcesoHijo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Creates an empty file in the data folder. A fatal assertion here returns only from this helper,
// so the calling test goes on unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
void crear(const QString& nombre) {
    QFile f(QDir(CarpetaDatos()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
bool existe(const QString& nombre) {
    return QFile::exists(QDir(CarpetaDatos()).filePath(nombre));
}
// Lists the dot-named entries of the data folder, files and folders alike, sorted by name. Two
// listings therefore compare equal when they hold the same leftovers.
QStringList ocultos() {
    return QDir(CarpetaDatos())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}
// The instance and the form live only for this call. This lets the killed-save test start twice
// under the same name with both loads succeeding.
void arrancar(const QString& nombreInstancia) {
    InstanciaUnica instancia(nombreInstancia);
    frmSplash splash([] {});
    ASSERT_TRUE(splash.Form_Load(instancia));
}
} // namespace

// Each case stores one language in the config but first loads a different one. The refusal must
// therefore come from the stored setting, not from the language already in effect.
TEST(Arranque, SecondInstanceIsRefusedInTheProgramsLanguageWithAdviceThatHoldsHere) {
    // One case per language file: the exact first line of the refusal and the caption of its
    // single button.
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
        // The Spanish case loads English and every other case loads Spanish, so the loaded
        // language never matches the stored one.
        setArchivoLenguaje(archivo == QStringLiteral("vqzEsp.ini") ? QStringLiteral("vqzIng.ini")
                                                                   : QStringLiteral("vqzEsp.ini"));
        MsgBoxGuion guion;
        FinProgramaGrabado fin;
        // The first instance holds the name, so the second one with the same name, handed to the
        // form, must be refused.
        InstanciaUnica primera(QStringLiteral("orvelle-prueba"));
        ASSERT_TRUE(primera.adquirir());
        InstanciaUnica segunda(QStringLiteral("orvelle-prueba"));
        int abiertas = 0;
        // Counts calls to the main-window opener; a refused start must leave it at 0.
        frmSplash splash([&abiertas] { ++abiertas; });
        EXPECT_FALSE(splash.Form_Load(segunda));
        ASSERT_EQ(guion.mostrados().size(), 1u);
        const MensajeMostrado& m = guion.mostrados()[0];
        // The message is exactly two CRLF-separated lines: the refusal, then advice that names the
        // program.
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
    // Sets Spanish back for the program's texts and for the toolkit, so later tests start from the
    // default language.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    AplicarIdiomaPlataforma(ArchivoLenguaje());
}

// A file where the lock folder should be: the start says which folder is wrong and why, in the program's
// language, and ends; no start gets in while it is there, and none is told of an instance that does not run.
TEST(Arranque, AStartWithAFileForTheLockFolderNamesItAndEnds) {
    // The data folder is emptied, then a plain file is created at the path of the lock folder.
    CarpetaTemporal::limpiarDatos();
    const QString bloqueos = RutaDatos(QStringLiteral("bloqueos"));
    QFile archivo(bloqueos);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // Two languages, two starts each. The second start must show the same message, so a refused
    // start leaves nothing behind that changes the next one.
    for (const char* idioma : {"vqzIng.ini", "vqzPor.ini"}) {
        SCOPED_TRACE(idioma);
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(idioma),
                    RutaConfig());
        for (int vez = 0; vez < 2; ++vez) {
            MsgBoxGuion guion;
            FinProgramaGrabado fin;
            InstanciaUnica instancia(QStringLiteral("orvelle-carpeta"));
            int abiertas = 0;
            frmSplash splash([&abiertas] { ++abiertas; });
            EXPECT_FALSE(splash.Form_Load(instancia));
            ASSERT_EQ(guion.mostrados().size(), 1u);
            const MensajeMostrado& m = guion.mostrados()[0];
            // The message is exactly four lines: three texts looked up by key, with the offending
            // path as the second line.
            EXPECT_EQ(m.texto.split(QStringLiteral("\r\n")),
                      (QStringList{Mensaje(QStringLiteral("Msg111")), bloqueos, Mensaje(QStringLiteral("Msg112")),
                                   Mensaje(QStringLiteral("Msg115"))}));
            EXPECT_FALSE(m.texto.contains(Mensaje(QStringLiteral("Msg095"))));
            EXPECT_EQ(m.estilo, vbCritical);
            EXPECT_TRUE(fin.terminado());
            EXPECT_EQ(abiertas, 0);
        }
    }
    EXPECT_TRUE(QFileInfo(bloqueos).isFile()) << "the user's file stays";
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    CarpetaTemporal::limpiarDatos();
}

// The three names differ only by case or by name. Only the exact lowercase "test.exe" may go, so
// the match is case-sensitive.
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

// Old files of the data folder shaped as what saves and changes of the registry store leave, but not made by
// the program (its record names none of them): a start leaves them all, another user's too.
TEST(Arranque, AStartLeavesFilesOfTheDataFolderItDidNotMake) {
    CarpetaTemporal::limpiarDatos();
    // The first seven names follow the patterns of temporary and lock files; "notas.txt" and the
    // last are unrelated. Each is aged by 2 * 3600, past the 3601 that the killed-save test below
    // needs for removal, so age alone would qualify them.
    const char* parecidos[] = {".config.ini.k3j9x2a.tmp",
                               ".recientes.ini.7.tmp",
                               ".registro.ini.Ab3dEf",
                               ".registro.ini.Ab3dEfv",
                               ".registro.ini.Ab3dEf.lock",
                               ".registro.ini.Ab3dEfv.lock",
                               ".registro.ini.Ab3dEf.Gh5jKl",
                               "notas.txt",
                               ".notas.ini.Ab3dEf"};
    for (const char* nombre : parecidos) {
        crear(QString::fromLatin1(nombre));
        envejecer(RutaDatos(QString::fromLatin1(nombre)), 2 * 3600);
    }
    // Only root can hand a file to another owner. When run as root, the start must also leave a
    // file it does not own.
    if (::geteuid() == 0) {
        crear(QStringLiteral(".registro.ini.0tr0Us"));
        ASSERT_EQ(
            ::chown(QFile::encodeName(RutaDatos(QStringLiteral(".registro.ini.0tr0Us"))).constData(), 65534, 65534), 0);
        envejecer(RutaDatos(QStringLiteral(".registro.ini.0tr0Us")), 2 * 3600);
    }
    // The listing before the start is compared with the same listing after it; any deletion or
    // addition fails the test.
    const QStringList antes = QDir(CarpetaDatos()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    ASSERT_NO_FATAL_FAILURE(arrancar(QStringLiteral("orvelle-restos")));
    EXPECT_EQ(QDir(CarpetaDatos()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), antes);
}

// A process killed while it saved config.ini, and another while it changed the registry store: the next start
// within the hour leaves their files (it cannot tell them from saves in progress), a start an hour later
// removes them, and the settings read as before.
TEST(Arranque, WhatAKilledSaveLeftGoesAtAStartAnHourLater) {
    CarpetaTemporal::limpiarDatos();
    ASSERT_TRUE(EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                            RutaConfig()));
    ASSERT_TRUE(EscribirRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Prueba"), QStringLiteral("a"),
                                 QStringLiteral("antes")));
    // The child starts a save of config.ini, writes 64 KiB and kills itself before the save ends.
    // It returns 1 only if opening or writing failed, and the parent catches that as an exit that
    // is not a signal.
    ProcesoHijo guardado([] {
        GuardadoSeguro g(RutaConfig());
        if (g.abrir() && g.escribir(QByteArray(64 << 10, 'x'))) {
            ::raise(SIGKILL);
        }
        return 1;
    });
    ProcesoHijo cambio([] {
        // The child changes the store inside CambiarAlmacen and kills itself after sync, before
        // the callback returns.
        CambiarAlmacen(RutaRegistro(), [](QSettings& s) {
            s.setValue(QStringLiteral("HKEY_CURRENT_USER/Software/Prueba/a"), QStringLiteral("despues"));
            s.sync();
            ::raise(SIGKILL);
        });
        return 1;
    });
    // Both children must have died by SIGKILL; otherwise the leftovers below are not those of a
    // killed save.
    for (ProcesoHijo* hijo : {&guardado, &cambio}) {
        const int estado = hijo->esperar();
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
    }
    const QStringList restos = ocultos();
    // Exactly two dot-named files remain, one per killed child.
    ASSERT_EQ(restos.size(), 2) << restos.join(u' ').toStdString();

    // A start right after the kill cannot tell these files from saves in progress, so it must
    // leave both.
    ASSERT_NO_FATAL_FAILURE(arrancar(QStringLiteral("orvelle-muerto")));
    EXPECT_EQ(ocultos(), restos);
    for (const QString& resto : restos) {
        // 3601 is one second past the hour, so the next start treats the files as stale.
        envejecer(RutaDatos(resto), 3601);
    }
    ASSERT_NO_FATAL_FAILURE(arrancar(QStringLiteral("orvelle-muerto")));
    EXPECT_EQ(ocultos(), QStringList());
    // The settings read as they did before the children ran: the "despues" value synced inside the
    // killed change never reached the store.
    EXPECT_EQ(LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig()),
              QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(LeerRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Prueba"), QStringLiteral("a")),
              QStringLiteral("antes"));
}

// Form_Load does not start Timer1; only window activation arms it, at 4000 ms.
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
    // Calls the tick handler directly instead of waiting four seconds. It stops the timer, opens
    // the main window once and hides the splash.
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.Timer1()->isActive());
    EXPECT_EQ(abiertas, 1);
    EXPECT_TRUE(splash.isHidden());
    // A second tick opens nothing more; the opener count stays at 1.
    splash.Timer1_Timer();
    EXPECT_EQ(abiertas, 1);
}

// Escape opens the main window at once, without ending the program.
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

// Skin1 returns the same object on each call and loads the holder only once; the holder form is
// never shown.
TEST(Arranque, SkinHolderLoadsOnceAndStaysHidden) {
    Skin& a = frmSkin::Skin1();
    Skin& b = frmSkin::Skin1();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(frmSkin::cargas(), 1);
    EXPECT_TRUE(frmSkin::instancia()->isHidden());
}
