#include "support/Usuario.h"

#include "app/frmSplash.h"
#include "core/base/GuardadoSeguro.h"
#include "core/base/Lenguaje.h"
#include "core/base/RestosGuardado.h"
#include "platform/CambioAlmacen.h"
#include "platform/InstanciaUnica.h"
#include "platform/Registro.h"
#include "support/DiscoPequeno.h"
#include "support/GuardadoMuerto.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A job's merge file on its way to disk: long names, links, leftovers of a killed save, a file-size limit.
class GuardadoTrabajo : public Usuario {
protected:
    void SetUp() override {
        Usuario::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(2, 1000));
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    }

    // Finish into `destino` (no project file, no Unicode), answering Yes to the overwrite question and No
    // to closing the program; the texts shown.
    QStringList terminarEn(const QString& destino) {
        if (QFile::encodeName(destino).size() == destino.size()) {
            escribir(c<QLineEdit>("txPath"), destino);
        } else {
            // The test keyboard types ASCII only: other names are pasted.
            QGuiApplication::clipboard()->setText(destino);
            c<QLineEdit>("txPath")->setFocus();
            c<QLineEdit>("txPath")->selectAll();
            QTest::keyClick(c<QLineEdit>("txPath"), Qt::Key_V, Qt::ControlModifier);
            procesar();
            EXPECT_EQ(c<QLineEdit>("txPath")->text(), destino);
        }
        if (c<QCheckBox>("Check1")->isChecked()) {
            pulsar(c<QCheckBox>("Check1"));
        }
        if (c<QCheckBox>("Check3")->isChecked()) {
            pulsar(c<QCheckBox>("Check3"));
        }
        guion->limpiar();
        if (QFileInfo::exists(destino)) {
            guion->responder(vbYes);
        }
        guion->responder(vbNo);
        finalizar();
        QStringList textos;
        for (const auto& m : guion->mostrados()) {
            textos << m.texto;
        }
        guion->limpiar();
        return textos;
    }

    QStringList archivos() const {
        QStringList r = QDir(carpeta->ruta()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        r.sort();
        return r;
    }
    QByteArray escrito() const { return leerArchivo(carpeta->ruta(QStringLiteral("a.txt"))); }
};

// A name of `bytes` bytes in UTF-8 ending in ".txt"; `ancho` makes every other character two bytes long.
QString nombreDe(int bytes, bool ancho) {
    QString nombre;
    int resta = bytes - 4;
    while (resta > 0) {
        const bool dos = ancho && resta >= 2 && nombre.size() % 2 == 1;
        nombre += dos ? QChar(u'\u00F1') : QChar(u'n');
        resta -= dos ? 2 : 1;
    }
    return nombre + QStringLiteral(".txt");
}

TEST_F(GuardadoTrabajo, EveryNameUpToTheLongestTheFolderTakesIsSaved) {
    const QString referencia = carpeta->ruta(QStringLiteral("a.txt"));
    ASSERT_TRUE(terminarEn(referencia).size() == 1) << mensajes().toStdString();
    const QByteArray esperado = leerArchivo(referencia);
    ASSERT_FALSE(esperado.isEmpty());
    QFile::remove(referencia);
    const struct {
        int bytes;
        bool ancho;
    } casos[] = {{242, false}, {243, false}, {244, false}, {255, false}, {255, true}, {254, true}};
    for (const auto& caso : casos) {
        const QString nombre = nombreDe(caso.bytes, caso.ancho);
        ASSERT_EQ(QFile::encodeName(nombre).size(), caso.bytes);
        const QString ruta = carpeta->ruta(nombre);
        // Twice: once new, once over the file, with a fresh temporary name each time.
        for (int vez = 0; vez < 2; ++vez) {
            const QStringList textos = terminarEn(ruta);
            EXPECT_EQ(textos.size(), vez + 1) << caso.bytes << ": " << textos.join(u'|').toStdString();
            EXPECT_EQ(leerArchivo(ruta), esperado) << caso.bytes;
        }
        EXPECT_EQ(archivos(), QStringList{nombre}) << caso.bytes;
        QFile::remove(ruta);
    }
}

// Saves of the program killed half-way, in the destination folder, in a folder never saved to again and in the
// data folder; beside them, two hours old too, files of the user and of other programs that only look alike
// (one even carries the very shape of the program's own names). A Finish touches none of it; the next start
// removes the killed saves' files, wherever they are, and nothing else.
TEST_F(GuardadoTrabajo, OnlyWhatTheProgramsKilledSavesLeftGoesAtTheNextStart) {
    const QString ruta = carpeta->ruta(QStringLiteral("a.txt"));
    CarpetaTemporal otra;
    const QString datos = CarpetaDatos();
    const QStringList carpetas{carpeta->ruta(), otra.ruta(), datos};
    const QList<QStringList> merge = GuardadoMuerto(carpetas, [&] {
        GuardadoSeguro g(ruta);
        if (g.abrir()) {
            g.escribir(QByteArray(1 << 20, 'x'));
            ::raise(SIGKILL);
        }
    });
    const QList<QStringList> lejos = GuardadoMuerto(carpetas, [&] {
        GuardadoSeguro g(otra.ruta(QStringLiteral("b.csv")));
        if (g.abrir()) {
            g.escribir(QByteArray(1 << 20, 'y'));
            ::raise(SIGKILL);
        }
    });
    const QList<QStringList> ajustes = GuardadoMuerto(carpetas, [] {
        GuardadoSeguro g(RutaConfig());
        if (g.abrir()) {
            g.escribir(QByteArray(64 << 10, 'z'));
            ::raise(SIGKILL);
        }
    });
    const QList<QStringList> almacen = GuardadoMuerto(carpetas, [] {
        CambiarAlmacen(RutaRegistro(), [](QSettings& s) {
            s.setValue(QStringLiteral("HKEY_CURRENT_USER/Software/Prueba/a"), QStringLiteral("x"));
            s.sync();
            ::raise(SIGKILL);
        });
    });
    ASSERT_EQ(merge[0].size(), 1) << merge[0].join(u' ').toStdString();
    ASSERT_EQ(lejos[1].size(), 1) << lejos[1].join(u' ').toStdString();
    ASSERT_EQ(ajustes[2].size(), 1) << ajustes[2].join(u' ').toStdString();
    ASSERT_EQ(almacen[2].size(), 1) << almacen[2].join(u' ').toStdString();
    const QStringList propios[] = {merge[0], lejos[1], QStringList{ajustes[2][0], almacen[2][0]}};

    const struct {
        const char* nombre;
        const char* de;
    } ajenos[] = {
        {".budget.2026v01.tmp", "the user's"},
        {".thesis.version.tmp", "the user's"},
        {".notes.archive.tmp", "the user's"},
        {".a.txt.k3j9x2a.tmp", "the user's, shaped as the program's own"},
        {".config.ini.7.tmp", "the user's, shaped as an earlier version's"},
        {".registro.ini.Ab3dEf", "the user's, shaped as the store's copies"},
        {".goutputstream-Q1W2E3", "another program's"},
        {".~lock.a.txt#", "another program's"},
        {".a.txt.swp", "another program's"},
    };
    QStringList quedan[3];
    for (int i = 0; i < 3; ++i) {
        for (const QString& nombre : propios[i]) {
            envejecer(QDir(carpetas[i]).filePath(nombre), 2 * 3600);
        }
        for (const auto& a : ajenos) {
            const QString nombre = QString::fromLatin1(a.nombre);
            if (!QFileInfo::exists(QDir(carpetas[i]).filePath(nombre))) {
                QFile f(QDir(carpetas[i]).filePath(nombre));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << a.nombre;
                f.write(a.de);
            }
            envejecer(QDir(carpetas[i]).filePath(nombre), 2 * 3600);
        }
        quedan[i] = TodoEn(carpetas[i]);
        for (const QString& nombre : propios[i]) {
            quedan[i].removeAll(nombre);
        }
    }
    quedan[2].removeAll(QFileInfo(RestosGuardado::carpetaRegistro()).fileName()); // the record itself

    auto ordenada = [](QStringList l) {
        l.sort();
        return l;
    };
    auto existe = [&](int carpeta, const QString& nombre) {
        return QFileInfo::exists(QDir(carpetas[carpeta]).filePath(nombre));
    };

    const QStringList textos = terminarEn(ruta);
    ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
    EXPECT_EQ(TodoEn(carpetas[0]), ordenada(quedan[0] + propios[0] + QStringList{"a.txt"}));
    EXPECT_EQ(TodoEn(carpetas[1]), ordenada(quedan[1] + propios[1]));
    for (const QString& nombre : propios[2]) {
        EXPECT_TRUE(existe(2, nombre)) << nombre.toStdString();
    }

    InstanciaUnica instancia(QStringLiteral("orvelle-restos"));
    frmSplash splash([] {});
    ASSERT_TRUE(splash.Form_Load(instancia));
    EXPECT_EQ(TodoEn(carpetas[0]), ordenada(quedan[0] + QStringList{"a.txt"}));
    EXPECT_EQ(TodoEn(carpetas[1]), quedan[1]);
    for (const QString& nombre : propios[2]) {
        EXPECT_FALSE(existe(2, nombre)) << nombre.toStdString();
    }
    for (const QString& nombre : quedan[2]) {
        EXPECT_TRUE(existe(2, nombre)) << nombre.toStdString();
    }
    for (int i = 0; i < 3; ++i) {
        for (const auto& a : ajenos) {
            EXPECT_EQ(leerArchivo(QDir(carpetas[i]).filePath(QString::fromLatin1(a.nombre))), QByteArray(a.de))
                << a.nombre;
        }
    }
    EXPECT_EQ(TodoEn(RestosGuardado::carpetaRegistro()), QStringList()) << "no note outlives its file";
}

// A Finish into a folder whose disk is full: the user is told that the disk (or the quota) is full, not to check
// the path; the old file stays, alone, and Finish may be pressed again.
TEST_F(GuardadoTrabajo, AFullDiskIsSaidToBeFull) {
    DiscoPequeno disco(1 << 20);
    if (!disco.montado()) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    const QString ruta = disco.ruta(QStringLiteral("a.txt"));
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("plantilla anterior");
    viejo.close();
    disco.llenar();
    const QStringList textos = terminarEn(ruta);
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(Mensaje(QStringLiteral("Msg011")))) << textos[0].toStdString();
    EXPECT_EQ(textos[1], Mensaje(QStringLiteral("Msg110")));
    EXPECT_TRUE(textos[1].contains(QStringLiteral("disco"))) << textos[1].toStdString();
    EXPECT_EQ(leerArchivo(ruta), QByteArray("plantilla anterior"));
    EXPECT_EQ(TodoEn(disco.ruta()), (QStringList{"a.txt", "relleno"}));
    EXPECT_TRUE(c<ctAsitente>("ct")->btFinalEnabled()) << "Finish may be pressed again";
}

TEST_F(GuardadoTrabajo, ALinkOfAnotherUserIsRefusedAfterTheOverwriteQuestion) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a link of another user needs root to make";
    }
    const QString victima = carpeta->escribir(QStringLiteral("victima.txt"), "intacto");
    const QString enlace = carpeta->ruta(QStringLiteral("a.txt"));
    ASSERT_TRUE(QFile::link(victima, enlace));
    ASSERT_EQ(::lchown(QFile::encodeName(enlace).constData(), 65534, 65534), 0);
    const QStringList textos = terminarEn(enlace);
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(Mensaje(QStringLiteral("Msg011")))) << textos[0].toStdString();
    EXPECT_EQ(textos[1], Mensaje(QStringLiteral("Msg010")));
    EXPECT_EQ(leerArchivo(victima), QByteArray("intacto"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(archivos(), (QStringList{"a.txt", "victima.txt"}));
    EXPECT_TRUE(c<ctAsitente>("ct")->btFinalEnabled()) << "Finish may be pressed again";
}

// The program in a child process with the signal's default disposition and a real file-size limit: the save
// fails as on a full disk, the program lives on to say so, and the folder holds the old file only. The child
// runs this test afresh up to here, so it reports what it sees.
TEST_F(GuardadoTrabajo, AFileSizeLimitIsAFailedSaveNotADeadProgram) {
    const QString ruta = carpeta->escribir(QStringLiteral("a.txt"), "plantilla anterior");
    const std::string esperado =
        "\\|" + Mensaje(QStringLiteral("Msg010")).toStdString() + "\\] \\[plantilla anterior\\] \\[a\\.txt\\]";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            // The merge file of a thousand pages takes 14 KiB; the settings files are smaller.
            limite.rlim_cur = 8192;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            const QStringList textos = terminarEn(ruta);
            std::fprintf(stderr, "[%s] [%s] [%s]\n", textos.join(u'|').toUtf8().constData(), escrito().constData(),
                         archivos().join(u',').toUtf8().constData());
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), esperado);
}

} // namespace
