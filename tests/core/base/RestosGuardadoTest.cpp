#include "core/base/AppFolders.h"
#include "core/base/GuardadoSeguro.h"
#include "core/base/INI.h"
#include "support/CarpetaTemporal.h"
#include "support/ProcesoHijo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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

// A save sweeps the folder: what killed saves of any file left there an hour ago or more goes; what is fresh,
// another user's, no regular file, or only named alike stays.
TEST(RestosGuardado, ASaveRemovesOldLeftoversOfEveryNameInItsFolder) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
    QStringList quedan{"a.txt"};
    // Gone: this file's and another file's, long names and the short ones of earlier versions of this file.
    plantar(dir, ".a.txt.k3j9x2a.tmp", kDosHoras, QByteArray(1 << 20, 'x'));
    plantar(dir, ".a.txt.7.tmp", kDosHoras);
    plantar(dir, ".big.txt.zeb1b5f.tmp", kDosHoras);
    plantar(dir, ".informe final.csv.0a1b2c3.tmp", kDosHoras);
    // Kept.
    const struct {
        const char* nombre;
        int edad;
    } conservados[] = {
        {".b.txt.zeb1b5f.tmp", 600},       // fresh: another save may be writing it
        {".b.txt.7.tmp", kDosHoras},       // short letters are only this file's own
        {".notas.v2.tmp", kDosHoras},      // a user's file that looks alike
        {".b.txt.ZEB1B5F.tmp", kDosHoras}, // not this routine's letters
        {".b.txt.zeb1b5f.tmp.bak", kDosHoras}, {"b.txt.zeb1b5f.tmp", kDosHoras}, {"..zeb1b5f.tmp", kDosHoras},
    };
    for (const auto& c : conservados) {
        plantar(dir, c.nombre, c.edad);
        quedan << QString::fromLatin1(c.nombre);
    }
    ASSERT_TRUE(QDir().mkdir(dir.ruta(QStringLiteral(".c.txt.carpeta.tmp"))));
    envejecer(dir.ruta(QStringLiteral(".c.txt.carpeta.tmp")), kDosHoras);
    quedan << ".c.txt.carpeta.tmp";
    const QString ajeno = dir.escribir(QStringLiteral("ajeno"), "de otro");
    quedan << "ajeno";
    ASSERT_TRUE(QFile::link(ajeno, dir.ruta(QStringLiteral(".c.txt.enlace1.tmp"))));
    envejecer(dir.ruta(QStringLiteral(".c.txt.enlace1.tmp")), kDosHoras);
    quedan << ".c.txt.enlace1.tmp";
    if (::geteuid() == 0) {
        // Another user's file in a shared folder is not this program's to remove.
        const QString otro = plantar(dir, ".c.txt.0tro000.tmp", kDosHoras);
        ASSERT_EQ(::chown(QFile::encodeName(otro).constData(), 65534, 65534), 0);
        quedan << ".c.txt.0tro000.tmp";
    }
    quedan.sort();

    QString error;
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "nuevo", &error)) << error.toStdString();
    EXPECT_EQ(contenido(dir.ruta()), quedan);
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo"));
    EXPECT_EQ(leerArchivo(ajeno), QByteArray("de otro"));
}

// A save stopped for hours (a stopped process, a hung network folder) still owns its new file: another save of
// the same file must not take it for a leftover, and the stopped save completes.
TEST(RestosGuardado, ASaveInProgressKeepsItsFileHoweverOld) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
    GuardadoSeguro lento(ruta);
    ASSERT_TRUE(lento.abrir());
    ASSERT_TRUE(lento.escribir("primera mitad, "));
    envejecer(lento.rutaTemporal(), kDosHoras);
    QString error;
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "otro", &error)) << error.toStdString();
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
