/*
 * Works out the program's folders. The program folder comes from a test override, the running
 * application, or the /proc/self/exe link; the data folder lies under XDG_CONFIG_HOME or ~/.config
 * and is created with owner-only folders each time it is asked for. File paths are joined with
 * "/".
 */
#include "core/base/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString& carpetaFijada() {
    // This holds the override shared by setCarpetaPrograma and CarpetaPrograma; empty means there
    // is none.
    static QString carpeta;
    return carpeta;
}

QString rutaCarpetaDatos() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/orvelle");
}

} // namespace

QString TituloPrograma() {
    return QStringLiteral("Orvelle");
}

QString CarpetaPrograma() {
    if (!carpetaFijada().isEmpty()) {
        return carpetaFijada();
    }
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    // Before a QCoreApplication exists, the folder is read from the executable's own link;
    // section(0, -2) drops the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

void setCarpetaPrograma(const QString& carpeta) {
    carpetaFijada() = carpeta;
}

QString CarpetaDatos() {
    const QString carpeta = rutaCarpetaDatos();
    CrearRutaPrivada(carpeta);
    return carpeta;
}

bool EsCarpetaDatos(const QString& carpeta) {
    struct stat a {};
    struct stat b {};
    // Device and inode are compared, so two paths to the same folder match. The result is false
    // when either stat fails or carpeta is not a folder.
    return ::stat(QFile::encodeName(carpeta).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(rutaCarpetaDatos()).constData(), &b) == 0 && S_ISDIR(a.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool CrearRutaPrivada(const QString& ruta) {
    const QString absoluta = QDir::cleanPath(QDir(ruta).absolutePath());
    // Starting at 1 skips the root "/". For "/home/u/.config/orvelle" the prefixes tried are
    // "/home", "/home/u", "/home/u/.config", then the whole path.
    qsizetype desde = 1;
    while (desde <= absoluta.size()) {
        qsizetype fin = absoluta.indexOf(u'/', desde);
        if (fin < 0) {
            fin = absoluta.size();
        }
        const QByteArray parte = QFile::encodeName(absoluta.left(fin));
        struct stat st {};
        // A folder already there (or a link to one) is left as it is.
        if (::stat(parte.constData(), &st) != 0 && ::mkdir(parte.constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        desde = fin + 1;
    }
    struct stat st {};
    // A final name that already exists as a plain file passes the loop, and this check then gives
    // false.
    return ::stat(QFile::encodeName(absoluta).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString CarpetaDocumentos() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) {
        docs = QDir::homePath();
    }
    return docs;
}

QString RutaConfig() {
    return RutaDatos(QStringLiteral("config.ini"));
}

QString RutaDatos(const QString& nombre) {
    // Each call goes through CarpetaDatos, so the data folder is created if it is missing.
    return CarpetaDatos() + u'/' + nombre;
}

QString RutaPrograma(const QString& relativa) {
    return CarpetaPrograma() + u'/' + relativa;
}
