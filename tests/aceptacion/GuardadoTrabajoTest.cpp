#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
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

TEST_F(GuardadoTrabajo, ASaveRemovesWhatKilledSavesLeftInItsFolderAnHourAgo) {
    const QString ruta = carpeta->ruta(QStringLiteral("a.txt"));
    ASSERT_TRUE(terminarEn(ruta).size() == 1) << mensajes().toStdString();
    const QByteArray esperado = escrito();
    // What saves killed half-way two hours ago left, for this file and for another; a fresh one, which a save
    // in another process may be writing; and files that only look alike.
    const char* viejos[] = {".a.txt.k3j9x2a.tmp", ".a.txt.7.tmp",        ".b.txt.k3j9x2a.tmp", ".a.txt.k3j9x2a.tmp.bak",
                            ".a.txt.K3J9X2A.tmp", ".a.txt.k3j9x2ab.tmp", "a.txt.k3j9x2a.tmp"};
    for (const char* nombre : viejos) {
        carpeta->escribir(QString::fromLatin1(nombre), QByteArray(14 << 10, 'x'));
    }
    carpeta->escribir(QStringLiteral(".c.txt.fresco1.tmp"), "x");
    ASSERT_TRUE(QDir().mkdir(carpeta->ruta(QStringLiteral(".a.txt.carpeta.tmp"))));
    const QString ajeno = carpeta->escribir(QStringLiteral("ajeno"), "de otro");
    ASSERT_TRUE(QFile::link(ajeno, carpeta->ruta(QStringLiteral(".a.txt.enlace1.tmp"))));
    for (const char* nombre : viejos) {
        envejecer(carpeta->ruta(QString::fromLatin1(nombre)), 2 * 3600);
    }
    envejecer(carpeta->ruta(QStringLiteral(".a.txt.carpeta.tmp")), 2 * 3600);
    envejecer(carpeta->ruta(QStringLiteral(".a.txt.enlace1.tmp")), 2 * 3600);
    QStringList quedan{".a.txt.K3J9X2A.tmp",     ".a.txt.enlace1.tmp",
                       ".a.txt.k3j9x2a.tmp.bak", ".a.txt.k3j9x2ab.tmp",
                       ".c.txt.fresco1.tmp",     "a.txt",
                       "a.txt.k3j9x2a.tmp",      "ajeno"};
    if (::geteuid() == 0) {
        // Another user's file in a shared folder is not this program's to remove.
        const QString otro = carpeta->escribir(QStringLiteral(".a.txt.0tro000.tmp"), "x");
        ASSERT_EQ(::chown(QFile::encodeName(otro).constData(), 65534, 65534), 0);
        envejecer(otro, 2 * 3600);
        quedan.insert(0, QStringLiteral(".a.txt.0tro000.tmp"));
    }

    const QStringList textos = terminarEn(ruta);
    EXPECT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_EQ(escrito(), esperado);
    EXPECT_EQ(archivos(), quedan);
    EXPECT_EQ(leerArchivo(ajeno), QByteArray("de otro"));
    EXPECT_TRUE(QFileInfo(carpeta->ruta(QStringLiteral(".a.txt.carpeta.tmp"))).isDir());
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
