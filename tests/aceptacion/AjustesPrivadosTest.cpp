#include "support/Usuario.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user's very first start: no ~/.config yet, the usual umask 022, the text box registered by its tool.
class AjustesPrivados : public Usuario {
protected:
    void SetUp() override {
        m_home = m_raiz.ruta(QStringLiteral("home"));
        ASSERT_EQ(::mkdir(QFile::encodeName(m_home).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(m_home).constData(), 0755), 0);
        m_homeAnterior = qgetenv("HOME");
        m_configAnterior = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(m_home));
        qunsetenv("XDG_CONFIG_HOME");
        m_umaskAnterior = ::umask(022);
        Usuario::SetUp();
    }
    void TearDown() override {
        Usuario::TearDown();
        ::umask(m_umaskAnterior);
        qputenv("HOME", m_homeAnterior);
        qputenv("XDG_CONFIG_HOME", m_configAnterior);
    }

    static mode_t modo(const QString& ruta) {
        struct stat st {};
        return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
    }

    CarpetaTemporal m_raiz;
    QString m_home;

private:
    QByteArray m_homeAnterior;
    QByteArray m_configAnterior;
    mode_t m_umaskAnterior = 022;
};

// Another account must not read the user's project paths, comments and settings: what the program creates for
// itself is the user's alone, while the job's files in the user's folder have the usual mode.
TEST_F(AjustesPrivados, TheSettingsAreTheUsersAloneAndTheJobsFilesAsUsual) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(2, 10));
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta(QStringLiteral("rifa.txt")), false, true));
    ventana.reset(); // its position goes to config.ini as it closes

    EXPECT_EQ(modo(m_home), 0755u) << "the user's own folder keeps its mode";
    EXPECT_EQ(modo(m_home + QStringLiteral("/.config")), 0700u);
    const QString datos = m_home + QStringLiteral("/.config/orvelle");
    EXPECT_EQ(modo(datos), 0700u);
    QStringList archivos;
    for (QDirIterator i(datos, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
         i.hasNext();) {
        const QString ruta = i.next();
        const QString nombre = QDir(datos).relativeFilePath(ruta);
        if (i.fileInfo().isDir()) {
            EXPECT_EQ(modo(ruta), 0700u) << nombre.toStdString();
        } else if (!nombre.startsWith(QStringLiteral("bloqueos/"))) {
            EXPECT_EQ(modo(ruta), 0600u) << nombre.toStdString();
            archivos << nombre;
        }
    }
    for (const char* nombre : {"config.ini", "recientes.ini", "registro.ini"}) {
        EXPECT_TRUE(archivos.contains(QString::fromLatin1(nombre)))
            << nombre << " in " << archivos.join(u' ').toStdString();
    }
    const QStringList trabajo = QDir(carpeta->ruta()).entryList(QDir::Files);
    ASSERT_EQ(trabajo.size(), 2) << trabajo.join(u' ').toStdString();
    for (const QString& nombre : trabajo) {
        EXPECT_EQ(modo(carpeta->ruta(nombre)), 0644u) << nombre.toStdString();
    }
}

} // namespace
