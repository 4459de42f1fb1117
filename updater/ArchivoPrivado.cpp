/*
 * Puts the downloaded installer where no other user can tamper with it: mkdtemp makes a fresh
 * folder with mode 0700, and a file is then created in it with O_EXCL through a descriptor of that
 * folder, so neither the folder nor the file name can be swapped for a link in between.
 * CrearCarpetaPrivada comes first, and its ruta is the carpeta later given to
 * EscribirArchivoNuevo. DescartarCarpetaPrivada undoes it when the folder was left empty.
 * Descriptor closes each descriptor on every return path, and escribirTodo keeps writing until all
 * bytes are out.
 */
#include "updater/ArchivoPrivado.h"

#include "core/base/LimiteTamano.h"
#include "core/base/RestosGuardado.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of use.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now so the caller sees close's own result, where a delayed write error can still
    // show; setting -1 keeps the destructor from closing the number again, which by then may
    // belong to another open file.
    int cerrar() {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

// Returns 0 once every byte is written, or the errno of the first failed write. A short write
// moves p forward by n and retries the rest, EINTR retries the same call, and empty data writes
// nothing and returns 0.
int escribirTodo(int fd, const QByteArray& datos) {
    const char* p = datos.constData();
    qsizetype resta = datos.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(resta));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        p += n;
        resta -= n;
    }
    return 0;
}

} // namespace

CarpetaPrivada CrearCarpetaPrivada(const QString& base, const QString& prefijo) {
    if (!QDir().mkpath(base)) {
        return {};
    }
    // mkdtemp replaces the six trailing X characters in place, so the chosen name is read back
    // from plantilla itself.
    QByteArray plantilla = QFile::encodeName(QDir(base).filePath(prefijo + QStringLiteral("XXXXXX")));
    // mkdtemp picks a name that did not exist and creates it with mode 0700.
    if (!::mkdtemp(plantilla.data())) {
        return {};
    }
    CarpetaPrivada carpeta{QFile::decodeName(plantilla), QString()};
    // Noted as the very folder made: device, inode and creation time, not its name.
    Descriptor fd(::open(plantilla.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // The folder is reopened with O_NOFOLLOW right after mkdtemp made it, and fd closes that
    // descriptor when the function returns.
    carpeta.nota = RestosGuardado::anotar(fd.get(), carpeta.ruta);
    return carpeta;
}

void DescartarCarpetaPrivada(const CarpetaPrivada& carpeta) {
    if (!carpeta.ruta.isEmpty()) {
        // QDir::rmdir removes only an empty folder. An empty ruta means creation failed, and then
        // nothing is done.
        QDir().rmdir(carpeta.ruta);
        RestosGuardado::olvidar(carpeta.nota);
    }
}

int EscribirArchivoNuevo(const QString& carpeta, const QString& nombre, const QByteArray& datos) {
    // Only a single name component is taken: a slash, '.' or '..' could place the file outside
    // carpeta, so these are refused with EINVAL before anything is opened.
    if (nombre.isEmpty() || nombre.contains(u'/') || nombre == QStringLiteral(".") || nombre == QStringLiteral("..")) {
        return EINVAL;
    }
    IgnorarSenalLimiteTamano();
    // O_NOFOLLOW refuses carpeta when it is itself a link. The file is then created relative to
    // this descriptor, so a later change to the path cannot redirect it.
    Descriptor dir(::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) {
        return errno;
    }
    const QByteArray n = QFile::encodeName(nombre);
    // O_CREAT with O_EXCL fails with EEXIST when the name is taken, whether by a file or by a
    // dangling link.
    Descriptor archivo(
        ::openat(dir.get(), n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU));
    if (archivo.get() < 0) {
        return errno;
    }
    int error = escribirTodo(archivo.get(), datos);
    // The umask may have taken bits away; the owner must be able to run it.
    if (error == 0 && ::fchmod(archivo.get(), S_IRWXU) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(archivo.get()) != 0) {
        error = errno;
    }
    // Close runs even after an earlier error, but its errno is kept only when nothing failed
    // before, so the first error is the one returned.
    if (archivo.cerrar() != 0 && error == 0) {
        error = errno;
    }
    // Removing by name is sound here because this call created that name with O_EXCL.
    if (error != 0) {
        ::unlinkat(dir.get(), n.constData(), 0);
    }
    return error;
}
