#include "platform/InstanciaUnica.h"

#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "support/CarpetaTemporal.h"
#include "support/ProcesoHijo.h"
#include "support/UsuarioComun.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(InstanciaUnica, SecondHolderIsRefusedUntilTheFirstGoes) {
    auto primera = std::make_unique<InstanciaUnica>(QStringLiteral("prueba"));
    EXPECT_TRUE(primera->adquirir());
    InstanciaUnica segunda(QStringLiteral("prueba"));
    EXPECT_TRUE(segunda.hayOtraInstancia());
    primera.reset();
    EXPECT_TRUE(segunda.adquirir());
}

TEST(InstanciaUnica, ALockLeftByADeadProcessDoesNotBlock) {
    {
        InstanciaUnica prepara(QStringLiteral("prepara")); // makes the lock folder
    }
    QFile f(RutaDatos(QStringLiteral("bloqueos/muerta.lock")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("999999\norvelle\n" + QSysInfo::machineHostName().toUtf8() + "\n"); // a pid that does not run
    f.close();
    InstanciaUnica i(QStringLiteral("muerta"));
    EXPECT_TRUE(i.adquirir());
}

// Without XDG_RUNTIME_DIR the lock must not go to the temporary folder every user shares: another account
// could plant the lock there (and the per-user folder Qt would make there) and keep the program from
// starting. The update program is run as a child with the variable unset, beside a lock planted in its
// temporary folder and a file in the place of Qt's folder; "/G" ends it at once when it gets its lock.
TEST(InstanciaUnica, WithoutARuntimeFolderTheLockGoesToAPrivateFolderOfTheUser) {
    CarpetaTemporal raiz;
    const QString compartida = raiz.ruta(QStringLiteral("tmp"));
    const QString home = raiz.ruta(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(compartida));
    ASSERT_TRUE(QDir().mkpath(home));
    QFile::setPermissions(compartida, QFileDevice::Permissions(0x7777)); // like /tmp, for everyone
    const passwd* usuario = ::getpwuid(::geteuid());
    ASSERT_TRUE(usuario);
    QFile planta(compartida + QStringLiteral("/runtime-") + QString::fromLocal8Bit(usuario->pw_name));
    ASSERT_TRUE(planta.open(QIODevice::WriteOnly));
    planta.close();
    QLockFile ajeno(compartida + QStringLiteral("/orvrenew.lock"));
    ASSERT_TRUE(ajeno.tryLock(0));

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    entorno.insert(QStringLiteral("TMPDIR"), compartida);
    entorno.insert(QStringLiteral("HOME"), home);
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess hijo;
    hijo.setProcessEnvironment(entorno);
    hijo.start(RutaPrograma(QStringLiteral("orvrenew")), {QStringLiteral("/G")});
    ASSERT_TRUE(hijo.waitForStarted(10000));
    // Blocked by the planted lock it would show its "already running" message and wait there.
    const bool termino = hijo.waitForFinished(20000);
    if (!termino) {
        hijo.kill();
        hijo.waitForFinished(5000);
    }
    ASSERT_TRUE(termino) << "the update program did not start: " << hijo.readAllStandardError().toStdString();
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(hijo.exitCode(), 0);

    struct stat s {};
    const QString privada = home + QStringLiteral("/.config/orvelle/bloqueos");
    ASSERT_EQ(::lstat(QFile::encodeName(privada).constData(), &s), 0);
    EXPECT_TRUE(S_ISDIR(s.st_mode));
    EXPECT_EQ(s.st_uid, ::geteuid());
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_EQ(QDir(compartida).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("orvrenew.lock"), planta.fileName().section(u'/', -1)}));
}

// su, ssh and some launchers start the program without the session's runtime folder, or with another one: it
// runs against the same settings, so it must meet the running instance wherever each start was made. The
// second start is another process.
TEST(InstanciaUnica, ASecondStartIsRefusedWithOrWithoutARuntimeFolder) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    CarpetaTemporal otra;
    ::chmod(QFile::encodeName(otra.ruta()).constData(), 0700);
    const struct {
        const char* caso;
        QByteArray primera; // empty: the variable unset
        QByteArray segunda;
    } casos[] = {
        {"first with, second without", runtime, QByteArray()},
        {"first without, second with", QByteArray(), runtime},
        {"two runtime folders", runtime, QFile::encodeName(otra.ruta())},
    };
    auto entorno = [](const QByteArray& valor) {
        if (valor.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", valor);
        }
    };
    for (const auto& c : casos) {
        entorno(c.primera);
        InstanciaUnica primera(QStringLiteral("entorno"));
        const bool adquirida = primera.adquirir();
        entorno(c.segunda);
        ProcesoHijo segunda([] { return InstanciaUnica(QStringLiteral("entorno")).hayOtraInstancia() ? 0 : 1; });
        const int estado = segunda.esperar();
        qputenv("XDG_RUNTIME_DIR", runtime);
        ASSERT_TRUE(adquirida) << c.caso;
        ASSERT_TRUE(WIFEXITED(estado)) << c.caso;
        EXPECT_EQ(WEXITSTATUS(estado), 0) << c.caso << ": the second start was let in";
    }
}

// The lock folder in each state a user or another account may leave it, as an ordinary account (root ignores
// modes): where no lock can be had the program says which folder is wrong and why, it neither claims that
// another instance runs nor lets two instances start; the user's own folder gives a lock file of 0600.
TEST(InstanciaUnica, ALockFolderThatCannotBeUsedIsNamedAndNeverLetsTwoInstancesRun) {
    using Problema = InstanciaUnica::Problema;
    enum class Estado { Privada, SoloLectura, Archivo, EnlaceAjeno, EnlacePropio, Ajena };
    const struct {
        const char* caso;
        Estado estado;
        Problema problema;
    } casos[] = {
        {"the user's own folder", Estado::Privada, Problema::Ninguno},
        {"not writable (0500)", Estado::SoloLectura, Problema::SinEscritura},
        {"a regular file", Estado::Archivo, Problema::NoEsCarpeta},
        {"a link to another user's folder", Estado::EnlaceAjeno, Problema::NoEsCarpeta},
        {"a link to a folder of the user's", Estado::EnlacePropio, Problema::NoEsCarpeta},
        {"another user's folder", Estado::Ajena, Problema::DeOtroUsuario},
    };
    for (const auto& c : casos) {
        if (c.estado == Estado::Ajena && ::geteuid() != 0) {
            continue; // a folder of another user takes root to make
        }
        CarpetaTemporal casa;
        const QString datos = casa.ruta(QStringLiteral(".config/orvelle"));
        const QString bloqueos = datos + QStringLiteral("/bloqueos");
        ASSERT_TRUE(QDir().mkpath(datos));
        auto ajena = [&] {
            if (c.estado == Estado::Ajena) {
                ::mkdir(QFile::encodeName(bloqueos).constData(), 0777);
                ::chmod(QFile::encodeName(bloqueos).constData(), 0777);
            }
        };
        const int resultado = ComoUsuarioComun(
            casa.ruta(),
            [&] {
                const QByteArray b = QFile::encodeName(bloqueos);
                switch (c.estado) {
                case Estado::Privada:
                    break;
                case Estado::SoloLectura:
                    if (::mkdir(b.constData(), 0500) != 0) {
                        return 10;
                    }
                    break;
                case Estado::Archivo:
                    if (!QFile(bloqueos).open(QIODevice::WriteOnly)) {
                        return 10;
                    }
                    break;
                case Estado::EnlaceAjeno:
                    if (::symlink("/tmp", b.constData()) != 0) {
                        return 10;
                    }
                    break;
                case Estado::EnlacePropio:
                    if (::mkdir(QFile::encodeName(datos + QStringLiteral("/otra")).constData(), 0700) != 0 ||
                        ::symlink("otra", b.constData()) != 0) {
                        return 10;
                    }
                    break;
                case Estado::Ajena:
                    break;
                }
                ::umask(022);
                InstanciaUnica primera(QStringLiteral("orvelle"));
                InstanciaUnica segunda(QStringLiteral("orvelle"));
                const bool unica = primera.adquirir();
                if (primera.problema() != c.problema) {
                    return 20 + int(primera.problema());
                }
                if (c.problema == Problema::Ninguno) {
                    struct stat st {};
                    if (!unica ||
                        ::stat(QFile::encodeName(bloqueos + QStringLiteral("/orvelle.lock")).constData(), &st) != 0) {
                        return 30;
                    }
                    if ((st.st_mode & 0777) != 0600) {
                        return 31;
                    }
                    return segunda.hayOtraInstancia() && !segunda.adquirir() ? 0 : 32;
                }
                // Neither start runs, and neither is told of an instance that does not run.
                if (unica || segunda.adquirir() || primera.hayOtraInstancia()) {
                    return 40;
                }
                const QString texto = primera.textoProblema();
                if (primera.carpetaProblema() != bloqueos || !texto.contains(bloqueos)) {
                    return 41;
                }
                const char* motivo = c.problema == Problema::SinEscritura  ? "Msg114"
                                     : c.problema == Problema::NoEsCarpeta ? "Msg112"
                                                                           : "Msg113";
                return texto.contains(Mensaje(QString::fromLatin1(motivo))) ? 0 : 42;
            },
            ajena);
        // 0 passes; 10 the folder could not be set up, 2x the problem found (x), 3x the lock file, 4x the refusal.
        EXPECT_EQ(resultado, 0) << c.caso;
        // The program left the user's folders as they were.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(bloqueos).constData(), &st), 0) << c.caso;
        if (c.estado == Estado::SoloLectura) {
            EXPECT_EQ(st.st_mode & 0777, 0500u) << c.caso;
        }
        EXPECT_EQ(S_ISLNK(st.st_mode), c.estado == Estado::EnlaceAjeno || c.estado == Estado::EnlacePropio) << c.caso;
    }
}
