/*
 * Tests the private file helpers used by the updater. `CrearCarpetaPrivada` should make a fresh
 * owner-only folder on each call. `EscribirArchivoNuevo` should create a file that did not exist
 * before, holding exactly the given bytes. It should refuse taken names, links and bad names with
 * an errno value, and leave nothing behind when a write fails. The helper `modo` reads permission
 * bits without following links, so every mode check sees the entry itself.
 */
#include "updater/ArchivoPrivado.h"
#include "support/CarpetaTemporal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link reports its own mode and not its target's. It keeps only the permission,
// setuid, setgid and sticky bits (07777), so 0700 means no special bit is set either.
mode_t modo(const QString& ruta) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0) << ruta.toStdString();
    return st.st_mode & 07777;
}

TEST(ArchivoPrivado, EachRunGetsAFolderOfItsOwnOnlyItsOwnerEnters) {
    CarpetaTemporal base;
    // Two calls with the same base and prefix must still give two different folders, which shows
    // each name is generated fresh.
    const QString una = CrearCarpetaPrivada(base.ruta(QStringLiteral("datos")), QStringLiteral("actualizacion-")).ruta;
    const QString otra = CrearCarpetaPrivada(base.ruta(QStringLiteral("datos")), QStringLiteral("actualizacion-")).ruta;
    ASSERT_FALSE(una.isEmpty());
    ASSERT_FALSE(otra.isEmpty());
    EXPECT_NE(una, otra);
    EXPECT_TRUE(QFileInfo(una).fileName().startsWith(QStringLiteral("actualizacion-")));
    EXPECT_EQ(modo(una), 0700u);
    EXPECT_EQ(QFileInfo(una).ownerId(), ::getuid());
}

TEST(ArchivoPrivado, TheNewFileHoldsExactlyTheBytesAndOnlyItsOwnerMayRunIt) {
    CarpetaTemporal carpeta;
    // The NUL byte in the middle means the written file only matches if the bytes are written as
    // raw data up to the full size (70004 bytes), not as a C string.
    const QByteArray datos = QByteArray(70000, 'i') + QByteArray(1, '\0') + "fin";
    // The umask can only clear bits, so 077 cannot add any; reading back exactly 0700 shows the
    // file was created with owner read, write and execute. The old mask is put back straight
    // after.
    const mode_t anterior = ::umask(077);
    EXPECT_EQ(EscribirArchivoNuevo(carpeta.ruta(), QStringLiteral("act_orvelle.exe"), datos), 0);
    ::umask(anterior);
    EXPECT_EQ(leerArchivo(carpeta.ruta(QStringLiteral("act_orvelle.exe"))), datos);
    EXPECT_EQ(modo(carpeta.ruta(QStringLiteral("act_orvelle.exe"))), 0700u);
}

TEST(ArchivoPrivado, ANameAlreadyTakenIsRefusedAndLinksAreNeverFollowed) {
    CarpetaTemporal carpeta;
    const QString victima = carpeta.escribir(QStringLiteral("victima"), "intacto");
    carpeta.escribir(QStringLiteral("existente"), "viejo");
    ASSERT_TRUE(QFile::link(victima, carpeta.ruta(QStringLiteral("enlace"))));
    ASSERT_TRUE(QFile::link(carpeta.ruta(QStringLiteral("no-existe")), carpeta.ruta(QStringLiteral("colgante"))));

    // A regular file, a link to an existing file and a dangling link all count as taken: each
    // gives EEXIST, and each target keeps its old bytes.
    EXPECT_EQ(EscribirArchivoNuevo(carpeta.ruta(), QStringLiteral("existente"), "nuevo"), EEXIST);
    EXPECT_EQ(EscribirArchivoNuevo(carpeta.ruta(), QStringLiteral("enlace"), "nuevo"), EEXIST);
    EXPECT_EQ(EscribirArchivoNuevo(carpeta.ruta(), QStringLiteral("colgante"), "nuevo"), EEXIST);
    EXPECT_EQ(leerArchivo(carpeta.ruta(QStringLiteral("existente"))), QByteArray("viejo"));
    EXPECT_EQ(leerArchivo(victima), QByteArray("intacto"));
    // Checks that the refused write through `enlace` did not mark the link's target as executable.
    EXPECT_EQ(modo(victima) & 0111, 0u);
    // Checks that the dangling link did not create its target either.
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("no-existe"))));

    // A folder that is itself a link is not entered either.
    ASSERT_TRUE(QFile::link(carpeta.ruta(), carpeta.ruta(QStringLiteral("carpeta-enlace"))));
    // Only a non-zero result is required here; the next line checks that nothing reached the real
    // folder through the link.
    EXPECT_NE(EscribirArchivoNuevo(carpeta.ruta(QStringLiteral("carpeta-enlace")), QStringLiteral("x"), "x"), 0);
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("x"))));
    // An empty name, the two dot names and a name with a separator that climbs out of the folder
    // are all rejected with EINVAL before anything is written.
    for (const char* nombre : {"", ".", "..", "../fuera"}) {
        EXPECT_EQ(EscribirArchivoNuevo(carpeta.ruta(), QString::fromLatin1(nombre), "x"), EINVAL) << nombre;
    }
}

// In a child process with the signal's default disposition: a file-size limit is a failed write, not the
// end of the program.
TEST(ArchivoPrivado, AFailedWriteLeavesNothingBehind) {
    // The threadsafe style runs the death-test child by re-executing the test binary, rather than
    // forking a process that already has Qt threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With SIGXFSZ at its default disposition, an unhandled oversize write would kill the child
    // and fail the exit-code check. The limit of 4096 bytes against 70000 to write forces the
    // failure. The child exits 0 only if the result is EFBIG and no partial file remains.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            CarpetaTemporal carpeta;
            const int error =
                EscribirArchivoNuevo(carpeta.ruta(), QStringLiteral("act_orvelle.exe"), QByteArray(70000, 'i'));
            const bool resto = QFileInfo::exists(carpeta.ruta(QStringLiteral("act_orvelle.exe")));
            std::_Exit(error == EFBIG && !resto ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
