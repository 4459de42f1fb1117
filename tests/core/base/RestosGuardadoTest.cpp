#include "core/base/RestosGuardado.h"
#include "core/base/AppFolders.h"
#include "core/base/GuardadoSeguro.h"
#include "core/base/INI.h"
#include "support/CarpetaTemporal.h"
#include "support/GuardadoMuerto.h"
#include "support/ProcesoHijo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDosHoras = 2 * 3600;

QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modo(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// A file left in `dir`, `edad` seconds old.
QString plantar(const CarpetaTemporal& dir, const char* nombre, int edad, const QByteArray& bytes = "resto") {
    const QString ruta = dir.escribir(QString::fromLatin1(nombre), bytes);
    envejecer(ruta, edad);
    return ruta;
}

} // namespace

// Files that look like a save's leftovers, two hours old: a save beside them touches none, and a start removes
// none, since the program made none of them; even one shaped as the program's own names stays.
TEST(RestosGuardado, FilesThatOnlyLookLikeLeftoversStay) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
    const char* parecidos[] = {
        ".budget.2026v01.tmp", ".thesis.version.tmp", ".notes.archive.tmp",   ".a.txt.k3j9x2a.tmp",
        ".a.txt.7.tmp",        ".b.txt.zeb1b5f.tmp",  ".registro.ini.Ab3dEf", ".goutputstream-Q1W2E3",
    };
    for (const char* nombre : parecidos) {
        plantar(dir, nombre, kDosHoras, nombre);
    }
    const QStringList antes = contenido(dir.ruta());
    QString error;
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "nuevo", &error)) << error.toStdString();
    RestosGuardado::limpiar();
    EXPECT_EQ(contenido(dir.ruta()), antes);
    for (const char* nombre : parecidos) {
        EXPECT_EQ(leerArchivo(dir.ruta(QString::fromLatin1(nombre))), QByteArray(nombre));
    }
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo"));
}

// What a note names goes only while the name holds the very file the program made, still a plain file of the
// user's, an hour old and held by no one; a note whose file is gone goes itself.
TEST(RestosGuardado, ANoteRemovesOnlyTheFileItNoted) {
    struct Caso {
        const char* caso;
        int edad;
        bool reemplazado; // the name now holds a file the user made
        bool comoEnlace;  // ... a link of the user's in its place
        bool quitado;
    };
    const Caso casos[] = {
        {"killed two hours ago", kDosHoras, false, false, true},
        {"killed ten minutes ago", 600, false, false, false},
        {"the user's file under the noted name", kDosHoras, true, false, false},
        {"a link under the noted name", kDosHoras, false, true, false},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal::limpiarDatos();
        CarpetaTemporal dir;
        const QString ajeno = dir.escribir(QStringLiteral("ajeno"), "de otro");
        const QList<QStringList> dejado = GuardadoMuerto({dir.ruta()}, [&dir] {
            GuardadoSeguro g(dir.ruta(QStringLiteral("l\u00EDnea\nnueva.txt"))); // a name may hold a line end
            if (g.abrir()) {
                g.escribir("mitad");
                ::raise(SIGKILL);
            }
        });
        ASSERT_EQ(dejado[0].size(), 1) << c.caso;
        const QString resto = dir.ruta(dejado[0][0]);
        if (c.reemplazado) {
            QFile::remove(resto);
            dir.escribir(dejado[0][0], "del usuario");
        }
        if (c.comoEnlace) {
            QFile::remove(resto);
            ASSERT_TRUE(QFile::link(ajeno, resto));
        }
        envejecer(resto, c.edad);
        RestosGuardado::limpiar();
        EXPECT_EQ(QFileInfo::exists(resto) || QFileInfo(resto).isSymLink(), !c.quitado) << c.caso;
        EXPECT_EQ(leerArchivo(ajeno), QByteArray("de otro")) << c.caso;
        if (c.reemplazado) {
            EXPECT_EQ(leerArchivo(resto), QByteArray("del usuario")) << c.caso;
        }
        // The note stays only while its file may still be a save in progress.
        EXPECT_EQ(contenido(RestosGuardado::carpetaRegistro()).isEmpty(), c.edad > 3600) << c.caso;
    }
    CarpetaTemporal::limpiarDatos();
}

// A save stopped for hours (a stopped process, a hung network folder) still owns its new file: another save of
// the same file and a start in another process must not take it for a leftover, and the stopped save completes.
TEST(RestosGuardado, ASaveInProgressKeepsItsFileHoweverOld) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
    GuardadoSeguro lento(ruta);
    ASSERT_TRUE(lento.abrir());
    ASSERT_TRUE(lento.escribir("primera mitad, "));
    envejecer(lento.rutaTemporal(), kDosHoras);
    QString error;
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "otro", &error)) << error.toStdString();
    ProcesoHijo arranque([] {
        RestosGuardado::limpiar();
        return 0;
    });
    ASSERT_EQ(arranque.esperar(), 0);
    EXPECT_TRUE(QFileInfo::exists(lento.rutaTemporal()));
    ASSERT_TRUE(lento.escribir("segunda mitad")) << lento.error().toStdString();
    EXPECT_TRUE(lento.confirmar()) << lento.error().toStdString();
    EXPECT_EQ(leerArchivo(ruta), QByteArray("primera mitad, segunda mitad"));
    EXPECT_EQ(contenido(dir.ruta()), QStringList{"a.txt"});
}

// Two processes saving one large file over and over: every save succeeds and the file is always one of them
// whole.
TEST(RestosGuardado, TwoProcessesSavingOneFileNeverFail) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta(QStringLiteral("ajustes.ini"));
    constexpr int kVeces = 60;
    const QByteArray bytesA(2 << 20, 'a');
    const QByteArray bytesB(2 << 20, 'b');
    auto guardarVarias = [&ruta](const QByteArray& bytes) {
        return [&ruta, &bytes] {
            int fallidas = 0;
            for (int i = 0; i < kVeces; ++i) {
                fallidas += GuardadoSeguro::guardar(ruta, bytes) ? 0 : 1;
            }
            return fallidas;
        };
    };
    ProcesoHijo a(guardarVarias(bytesA));
    ProcesoHijo b(guardarVarias(bytesB));
    const int estadoA = a.esperar();
    const int estadoB = b.esperar();
    ASSERT_TRUE(WIFEXITED(estadoA) && WIFEXITED(estadoB));
    EXPECT_EQ(WEXITSTATUS(estadoA), 0) << "saves failed in the first process";
    EXPECT_EQ(WEXITSTATUS(estadoB), 0) << "saves failed in the second process";
    const QByteArray leido = leerArchivo(ruta);
    EXPECT_TRUE(leido == bytesA || leido == bytesB) << leido.size();
    EXPECT_EQ(contenido(dir.ruta()), QStringList{"ajustes.ini"});
}

// A first start under the usual umask: the folders the program makes and the files it writes there are the
// user's alone; folders that were there keep their mode, and a document saved elsewhere keeps the usual one.
TEST(RestosGuardado, TheDataFolderAndItsFilesAreTheUsersAlone) {
    CarpetaTemporal raiz;
    const QString home = raiz.ruta(QStringLiteral("home"));
    ASSERT_EQ(::mkdir(QFile::encodeName(home).constData(), 0755), 0);
    const QByteArray homeAnterior = qgetenv("HOME");
    const QByteArray configAnterior = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");
    const mode_t umaskAnterior = ::umask(022);

    const QString datos = CarpetaDatos();
    const bool escrito = EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"),
                                     QStringLiteral("vqzIng.ini"), RutaConfig());
    const QString documento = raiz.ruta(QStringLiteral("trabajo.txt"));
    const bool documentoEscrito = GuardadoSeguro::guardar(documento, "1;2;3");
    // A file an earlier version made open to all is narrowed at its next save.
    const QString recientes = RutaDatos(QStringLiteral("recientes.ini"));
    raiz.escribir(QStringLiteral("home/.config/orvelle/recientes.ini"), "[Recientes]\r\n");
    ::chmod(QFile::encodeName(recientes).constData(), 0644);
    const bool recientesEscrito = GuardadoSeguro::guardar(recientes, "[Recientes]\r\nCantidad=0\r\n");

    ::umask(umaskAnterior);
    qputenv("HOME", homeAnterior);
    qputenv("XDG_CONFIG_HOME", configAnterior);

    EXPECT_EQ(datos, home + QStringLiteral("/.config/orvelle"));
    ASSERT_TRUE(escrito && documentoEscrito && recientesEscrito);
    EXPECT_EQ(modo(home), 0755u) << "a folder that was there keeps its mode";
    EXPECT_EQ(modo(home + QStringLiteral("/.config")), 0700u);
    EXPECT_EQ(modo(datos), 0700u);
    EXPECT_EQ(modo(datos + QStringLiteral("/config.ini")), 0600u);
    EXPECT_EQ(modo(recientes), 0600u);
    EXPECT_EQ(modo(documento), 0644u);

    // The user's own ~/.config stays as the user keeps it.
    CarpetaTemporal otra;
    const QString config = otra.ruta(QStringLiteral(".config"));
    ASSERT_EQ(::mkdir(QFile::encodeName(config).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(config).constData(), 0755), 0);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString datosOtra = CarpetaDatos();
    qputenv("XDG_CONFIG_HOME", configAnterior);
    EXPECT_EQ(modo(config), 0755u);
    EXPECT_EQ(modo(datosOtra), 0700u);
}
