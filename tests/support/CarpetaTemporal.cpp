/*
 * Gives each test its own temporary folder, with helpers that build paths in it and write whole
 * files there. Once per process, it also points the home, config and runtime variables at folders
 * under a static temporary root, so the program under test reads and writes only there. Free
 * helpers read a whole file, move a file's modification time back, build paths into the test data
 * folder, and pick a device that reads zeros. prepararEntornoDePrueba has to run before anything
 * reads those variables.
 */
#include "support/CarpetaTemporal.h"

#include "core/base/AppFolders.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

CarpetaTemporal::CarpetaTemporal() = default;

QString CarpetaTemporal::ruta(const QString& nombre) const {
    // An empty name gives the folder itself; any other name is joined with one slash and is not
    // checked for existence.
    return nombre.isEmpty() ? m_dir.path() : m_dir.path() + u'/' + nombre;
}

QString CarpetaTemporal::escribir(const QString& nombre, const QByteArray& bytes) const {
    const QString r = ruta(nombre);
    QFile f(r);
    // If the open fails, nothing is written but the path still comes back, so a test only sees the
    // failure when it reads the file back.
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return r;
}

void CarpetaTemporal::prepararEntornoDePrueba() {
    // Static, so it is created on the first call only and lives until the process ends; the
    // variables set below keep pointing at existing folders for every later test.
    static QTemporaryDir raiz;
    raiz.setAutoRemove(true);
    const QString home = raiz.path() + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(raiz.path() + QStringLiteral("/run"));
    // The runtime folder is made owner-only (0700), as the XDG base directory rules ask of a
    // runtime directory.
    QFile::setPermissions(raiz.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (raiz.path() + QStringLiteral("/run")).toUtf8());
}

void CarpetaTemporal::limpiarDatos() {
    // Removes the folder itself along with everything in it.
    QDir(CarpetaDatos()).removeRecursively();
}

QByteArray leerArchivo(const QString& ruta) {
    QFile f(ruta);
    // A missing or unreadable file gives empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void envejecer(const QString& ruta, int segundos) {
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second sets the
    // modification time to now minus segundos, so 3600 makes it an hour old. AT_SYMLINK_NOFOLLOW
    // sets a link's own time rather than its target's.
    const struct timespec tiempos[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - segundos, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), tiempos, AT_SYMLINK_NOFOLLOW);
}

QString rutaDatosPrueba(const QString& nombre) {
    // Adjacent string literals join at compile time, so a name "a.txt" becomes ORV_TEST_DATA
    // followed by "/a.txt".
    return QStringLiteral(ORV_TEST_DATA "/") + nombre;
}

QString DispositivoCeros(const QString& carpeta) {
    // Only root may create a device node, so everyone else gets the system device.
    if (::geteuid() != 0) {
        return QStringLiteral("/dev/zero");
    }
    const QString nodo = carpeta + QStringLiteral("/ceros");
    // If the node cannot be made, for instance because "ceros" already exists in the folder, the
    // result is empty and the caller must check for that.
    if (::mknod(QFile::encodeName(nodo).constData(), S_IFCHR | 0666, ::makedev(1, 5)) != 0) {
        return QString();
    }
    return nodo;
}
