/*
 * Tests GuardadoSeguro, which writes new contents to a temporary beside the target and, through
 * confirmar, makes them the file's contents. The steps are abrir, any number of escribir calls,
 * then confirmar; the static guardar runs all three and can return a message. The cases cover a
 * write limit, keeping the file's mode, following links, IniFile and EscribirINI saves, and
 * folder-change notices. A failure must leave the old bytes and no leftover file.
 */
#include "core/base/GuardadoSeguro.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the folder holds: a failed save must leave no half-written file behind.
QStringList contenido(const QString& carpeta) {
    // Hidden entries are included so a dot-named leftover would still show. Sorting by name keeps
    // the comparison against fixed lists stable.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds n bytes of 'x' with a newline at every 64th position; for example, n = 10 gives '\n'
// followed by nine 'x'.
QByteArray bytesDe(qsizetype n) {
    QByteArray b(n, 'x');
    for (qsizetype i = 0; i < n; i += 64) {
        b[i] = '\n';
    }
    return b;
}

} // namespace

TEST(GuardadoSeguro, AFullDiskKeepsTheOldFileByteForByte) {
    // Past the limit at once, in the last piece of several, and in a file bigger than any buffer.
    struct Caso {
        qsizetype limite;
        qsizetype largo;
        qsizetype pieza;
    };
    // {1,10,10} passes the limit on the first write. {100,101,10} makes ten writes fill 100 bytes,
    // then the eleventh piece of 1 byte crosses the limit. {4096, 3 MiB, 1 MiB} writes three large
    // pieces.
    const Caso casos[] = {{1, 10, 10}, {100, 101, 10}, {4096, 3 << 20, 1 << 20}};
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        const QByteArray viejo("viejo\r\ncontenido\r\n");
        const QString ruta = dir.escribir(QStringLiteral("a.txt"), viejo);
        const QByteArray nuevo = bytesDe(c.largo);
        bool escrito = true;
        // Built outside the limit's scope so that error() can still be read after the limit ends.
        GuardadoSeguro g(ruta);
        {
            DiscoLleno lleno(rlim_t(c.limite));
            ASSERT_TRUE(g.abrir());
            // The loop stops at the first failed escribir. The last piece is cut to what remains,
            // for example 1 byte in the 101-byte case.
            for (qsizetype i = 0; i < nuevo.size() && escrito; i += c.pieza) {
                escrito = g.escribir(nuevo.constData() + i, std::min(c.pieza, nuevo.size() - i));
            }
            // confirmar runs even after a failed write, and '&& escrito' keeps any earlier false.
            escrito = g.confirmar() && escrito;
        }
        EXPECT_FALSE(escrito) << c.largo;
        EXPECT_FALSE(g.error().isEmpty());
        EXPECT_EQ(leerArchivo(ruta), viejo) << c.largo;
        // Only the original name remains: no temporary may be left behind after a failure.
        EXPECT_EQ(contenido(dir.ruta()), QStringList{"a.txt"}) << c.largo;
    }
}

TEST(GuardadoSeguro, ASaveReplacesTheFileKeepsItsModeAndFollowsALink) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.ini"), "viejo");
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "nuevo"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo"));
    // The owner read/write and group-read bits survive the replace. ReadUser and WriteUser also
    // appear because Qt reports the current user's rights on a file that user owns.
    EXPECT_EQ(QFile::permissions(ruta),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);

    const QString enlace = dir.ruta(QStringLiteral("enlace.ini"));
    ASSERT_TRUE(QFile::link(ruta, enlace));
    // Saving through the link writes the file it names, and the link stays a link instead of being
    // replaced by a regular file.
    ASSERT_TRUE(GuardadoSeguro::guardar(enlace, "por el enlace"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(leerArchivo(ruta), QByteArray("por el enlace"));
    EXPECT_EQ(contenido(dir.ruta()), (QStringList{"a.ini", "enlace.ini"}));

    QString error;
    // A missing parent folder fails and fills the message; an empty path fails too.
    EXPECT_FALSE(GuardadoSeguro::guardar(dir.ruta(QStringLiteral("falta/b.ini")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(GuardadoSeguro::guardar(QString(), "x"));
}

TEST(GuardadoSeguro, AnIniFileOnAFullDiskIsKeptAndTheFailureLogged) {
    // Starts the data folder afresh so that config.ini and the error log hold only what this test
    // writes.
    CarpetaTemporal::limpiarDatos();
    const QByteArray viejo("; ajustes del programa\r\n[Configuraci\xF3n]\r\nLenguaje=vqzIng.ini\r\nSeleccion=1\r\n");
    const QString config = RutaConfig();
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    IniFile ini(config);
    ASSERT_TRUE(ini.cargar());
    ini.setValor(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Unicode"), QStringLiteral("1"));
    bool guardado = true;
    bool escrito = true;
    {
        // Room for the error log's line, not for the settings file.
        DiscoLleno lleno(rlim_t(viejo.size() - 10));
        // Both IniFile::guardar and EscribirINI must fail under the same limit. EscribirINI also
        // logs '75- Path/File access error' under section INI, key 'EscribirINI config.ini'.
        guardado = ini.guardar();
        escrito =
            EscribirINI(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Unicode"), QStringLiteral("1"), config);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(ini.error().isEmpty());
    EXPECT_FALSE(escrito);
    // The settings file must still hold exactly the old bytes, comment line and 1252-encoded
    // section name included.
    EXPECT_EQ(leerArchivo(config), viejo);
    EXPECT_EQ(LeerINI(QStringLiteral("INI"), QStringLiteral("EscribirINI config.ini"), RutaErrorLog()),
              QStringLiteral("75- Path/File access error"));
}

// A file made open to all and narrowed after would let anyone open it in between and read what comes: the
// folder's change notices show the new file made and never changed in mode.
TEST(GuardadoSeguro, TheNewFileHasTheOldFilesModeFromTheStart) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("privado.txt"), "secreto");
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0600), 0);
    // Non-blocking, so the read loop below ends when the queue is empty instead of waiting.
    const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avisos, 0);
    // IN_CREATE reports the temporary appearing, and IN_ATTRIB would report any later mode change
    // on it.
    ASSERT_GE(::inotify_add_watch(avisos, QFile::encodeName(dir.ruta()).constData(), IN_CREATE | IN_ATTRIB), 0);
    // A umask of 0 makes the new file's mode come from GuardadoSeguro alone. The old umask is
    // restored right after abrir, before the result is asserted.
    const mode_t anterior = ::umask(0);
    GuardadoSeguro g(ruta);
    const bool abierto = g.abrir();
    ::umask(anterior);
    ASSERT_TRUE(abierto);
    QStringList cambios;
    alignas(inotify_event) char buffer[4096];
    // Drains every queued notice. Each record is a header followed by e->len bytes of name, which
    // is how i advances to the next one.
    for (ssize_t n; (n = ::read(avisos, buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
            cambios << QStringLiteral("%1 %2").arg((e->mask & IN_CREATE) ? "made" : "mode", QFile::decodeName(e->name));
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    ::close(avisos);
    const QString temporal = QFileInfo(g.rutaTemporal()).fileName();
    // Exactly one notice is allowed: the temporary made, with no mode change after it.
    EXPECT_EQ(cambios.join(u'|').toStdString(), (QStringLiteral("made ") + temporal).toStdString());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(g.rutaTemporal()).constData(), &st), 0);
    // The mask 07777 keeps the permission, setuid/setgid and sticky bits and drops the file type.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_TRUE(g.escribir("nuevo") && g.confirmar());
    ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
    // The replaced file still has mode 0600 after confirmar.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Someone else's link may point anywhere the user can write: saving through it would let them choose the
// file. Making a file of another user takes root.
TEST(GuardadoSeguro, ALinkIsFollowedOnlyWhenItAndWhatItNamesAreTheUsers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "files of another user need root to make";
    }
    // The user and group id given to the entries that this test marks as another user's.
    constexpr uid_t kOtro = 65534;
    struct Caso {
        const char* nombre;
        bool enlaceAjeno;
        bool intermedioAjeno; // a link of the other user between the user's link and the file
        bool archivoAjeno;
        bool sigue;
    };
    const Caso casos[] = {
        {"both the user's", false, false, false, true},
        {"another user's link", true, false, false, false},
        {"another user's file", false, false, true, false},
        {"another user's link on the way", false, true, false, false},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        const QString archivo = dir.escribir(QStringLiteral("archivo.txt"), "intacto");
        const QString intermedio = dir.ruta(QStringLiteral("intermedio.txt"));
        const QString enlace = dir.ruta(QStringLiteral("enlace.txt"));
        ASSERT_TRUE(QFile::link(archivo, intermedio));
        ASSERT_TRUE(QFile::link(QStringLiteral("intermedio.txt"), enlace)); // relative, as `ln -s` makes them
        if (c.enlaceAjeno) {
            // lchown changes the link itself, not what it names; plain chown is used for the
            // regular file.
            ASSERT_EQ(::lchown(QFile::encodeName(enlace).constData(), kOtro, kOtro), 0);
        }
        if (c.intermedioAjeno) {
            ASSERT_EQ(::lchown(QFile::encodeName(intermedio).constData(), kOtro, kOtro), 0);
        }
        if (c.archivoAjeno) {
            ASSERT_EQ(::chown(QFile::encodeName(archivo).constData(), kOtro, kOtro), 0);
        }
        QString error;
        // The save goes ahead only when the link, the link in between and the file all belong to
        // the user. Every other case fails with a message.
        EXPECT_EQ(GuardadoSeguro::guardar(enlace, "nuevo", &error), c.sigue) << c.nombre;
        EXPECT_EQ(error.isEmpty(), c.sigue) << c.nombre;
        // A refused save must not have written anything through either link.
        EXPECT_EQ(leerArchivo(archivo), c.sigue ? QByteArray("nuevo") : QByteArray("intacto")) << c.nombre;
        EXPECT_TRUE(QFileInfo(enlace).isSymLink()) << c.nombre;
        EXPECT_TRUE(QFileInfo(intermedio).isSymLink()) << c.nombre;
        // Neither link was replaced by a regular file, and no temporary was left beside them.
        EXPECT_EQ(contenido(dir.ruta()), (QStringList{"archivo.txt", "enlace.txt", "intermedio.txt"})) << c.nombre;
    }
}
