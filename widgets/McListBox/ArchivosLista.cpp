/*
 * Reads mounted volumes and folder contents through Qt's QStorageInfo, QDir and QFileInfo. From
 * them it produces drive roots, drive labels, sorted name lists and icon keys. The functions share
 * no state and can be called in any order.
 */
#include "widgets/McListBox/ArchivosLista.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool esOptico(const QStorageInfo& v) {
    const QByteArray tipo = v.fileSystemType().toLower();
    // The comparison is made on the lower-cased file-system type name, so "ISO9660" also matches.
    return tipo == "iso9660" || tipo == "udf";
}

} // namespace

QStringList ListDrives() {
    // "/" is seeded before the loop, so a volume mounted at "/" is not added a second time.
    QStringList raices{QStringLiteral("/")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.device().startsWith("/dev/")) {
            continue; // pseudo file systems (proc, tmpfs ...) are no drives
        }
        const QString raiz = v.rootPath();
        if (!raices.contains(raiz)) {
            raices << raiz;
        }
    }
    return raices;
}

QString CapitalizarPalabras(const QString& texto) {
    // Lowers everything first, then raises the first character and each character after
    // whitespace: "  dISCO  uno" becomes "  Disco  Uno".
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isSpace()) {
            inicio = true;
        } else if (inicio) {
            c = c.toUpper();
            inicio = false;
        }
    }
    return r;
}

QString DriveLabel(const QString& raiz) {
    const QStorageInfo v(raiz);
    // QStorageInfo describes the volume that holds the path, so only this isDir check keeps a
    // plain file or a missing path from getting a label.
    if (!QFileInfo(raiz).isDir()) {
        return {};
    }
    // A volume that is not ready has no readable name; only an optical one gets a fixed text.
    if (!v.isValid() || !v.isReady()) {
        return esOptico(v) ? QStringLiteral("CD Drive") : QString();
    }
    const QString nombre = v.name();
    return nombre.isEmpty() ? QStringLiteral("Local Disc") : CapitalizarPalabras(nombre);
}

bool ListDirectory(const QString& carpeta, QStringList& archivos, QStringList& carpetas, const QString& patron,
                   bool mostrarOcultos, bool mostrarSistema) {
    QDir dir(carpeta);
    if (!dir.exists() || !dir.isReadable()) {
        return false;
    }
    QDir::Filters filtros = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (mostrarOcultos) {
        filtros |= QDir::Hidden;
    }
    if (mostrarSistema) {
        filtros |= QDir::System;
    }
    // "*.*" stands for every name, also those without a dot.
    const QString p = patron.trimmed();
    const bool todos = p.isEmpty() || p == QLatin1String("*.*") || p == QLatin1String("*");
    // Qt sorts the names ignoring case. The pattern is then tested on each name with QDir::match,
    // so the filtered names keep that order.
    const QStringList nombres = dir.entryList(filtros, QDir::Name | QDir::IgnoreCase);
    bool alguno = false;
    for (const QString& nombre : nombres) {
        if (!todos && !QDir::match(p, nombre)) {
            continue;
        }
        (QFileInfo(dir.filePath(nombre)).isDir() ? carpetas : archivos) << nombre;
        alguno = true;
    }
    return alguno;
}

QString ClaveTipoArchivo(const QString& ruta) {
    QString r = ruta;
    // Trailing slashes are removed so that QFileInfo sees the last component, but a lone "/" is
    // kept.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/'))) {
        r.chop(1);
    }
    const QFileInfo info(r);
    if (info.isDir()) {
        return QStringLiteral("default");
    }
    const QString nombre = info.fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    // The key is the text after the last dot: "Foto.TAR.GZ" gives "gz", while both "notas" and
    // "archivo." give an empty key.
    return punto < 0 ? QString() : nombre.mid(punto + 1).toLower();
}
