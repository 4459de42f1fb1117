#include "platform/InstanciaUnica.h"

#include "core/base/AppFolders.h"
#include "support/CarpetaTemporal.h"
#include "support/ProcesoHijo.h"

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
