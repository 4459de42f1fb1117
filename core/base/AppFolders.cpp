#include "core/base/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& carpetaFijada() {
    static QString carpeta;
    return carpeta;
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
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

void setCarpetaPrograma(const QString& carpeta) {
    carpetaFijada() = carpeta;
}

QString CarpetaDatos() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    const QString carpeta = base + QStringLiteral("/orvelle");
    QDir().mkpath(carpeta);
    return carpeta;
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
    return CarpetaDatos() + u'/' + nombre;
}

QString RutaPrograma(const QString& relativa) {
    return CarpetaPrograma() + u'/' + relativa;
}
