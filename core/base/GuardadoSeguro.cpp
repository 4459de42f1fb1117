#include "core/base/GuardadoSeguro.h"
#include "core/base/AppFolders.h"
#include "core/base/LimiteTamano.h"
#include "core/base/RestosGuardado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the rename itself last: without it a crash right after may bring back the old name's entry.
void sincronizarCarpeta(const QString& carpeta) {
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr int kLetrasAzar = 7;
const QByteArray kSufijo = QByteArrayLiteral(".tmp");

// "." + name + "." + random letters + ".tmp" must fit in one name of the folder: a long name is cut, on a
// character boundary, to leave room for the rest.
QByteArray prefijoTemporal(const QByteArray& carpeta, const QByteArray& nombre) {
    long maximo = ::pathconf(carpeta.constData(), _PC_NAME_MAX);
    if (maximo <= 0) {
        maximo = 255;
    }
    qsizetype largo = std::max<qsizetype>(1, qsizetype(maximo) - 2 - kLetrasAzar - kSufijo.size());
    if (nombre.size() > largo) {
        while (largo > 0 && (uchar(nombre[largo]) & 0xC0) == 0x80) {
            --largo; // a UTF-8 continuation byte: the cut goes before its character
        }
        return '.' + nombre.left(largo) + '.';
    }
    return '.' + nombre + '.';
}

// The file a save of `ruta` writes: `ruta` itself, or through links the user made to the user's own file.
// Another user's link (in a shared folder, say) is refused: following it would let its owner choose which
// of the user's files gets the bytes. A link to nothing is replaced, not followed. 0 or the error number.
int resolverDestino(const QString& ruta, QString& destino) {
    const uid_t usuario = ::geteuid();
    QString actual = QFileInfo(ruta).absoluteFilePath();
    for (int saltos = 0;; ++saltos) {
        const QByteArray nombre = QFile::encodeName(actual);
        struct stat st {};
        if (::lstat(nombre.constData(), &st) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            // Only the name asked for may be missing; a link to nothing is itself replaced.
            destino = saltos == 0 ? actual : QFileInfo(ruta).absoluteFilePath();
            return 0;
        }
        if ((saltos > 0 || S_ISLNK(st.st_mode)) && st.st_uid != usuario) {
            return EPERM;
        }
        if (!S_ISLNK(st.st_mode)) {
            destino = actual;
            return 0;
        }
        if (saltos >= 40) {
            return ELOOP;
        }
        QByteArray objetivo(qsizetype(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t n = ::readlink(nombre.constData(), objetivo.data(), size_t(objetivo.size()));
        if (n < 0) {
            return errno;
        }
        if (n >= objetivo.size()) {
            return ENAMETOOLONG; // changed while being read
        }
        objetivo.truncate(n);
        actual = QFileInfo(actual).dir().absoluteFilePath(QFile::decodeName(objetivo));
    }
}

} // namespace

GuardadoSeguro::GuardadoSeguro(QString ruta) : m_ruta(std::move(ruta)) {}

GuardadoSeguro::~GuardadoSeguro() {
    if (!m_confirmado) {
        cancelar();
    }
}

void GuardadoSeguro::soltar() {
    if (m_enUso >= 0) {
        ::close(m_enUso);
        m_enUso = -1;
    }
}

void GuardadoSeguro::fallar(int numeroError) {
    if (!m_fallo) {
        m_fallo = true;
        m_numeroError = numeroError;
        m_error = QString::fromLocal8Bit(std::strerror(numeroError));
    }
}

bool GuardadoSeguro::abrir() {
    if (m_ruta.isEmpty()) {
        fallar(ENOENT);
        return false;
    }
    IgnorarSenalLimiteTamano();
    if (const int error = resolverDestino(m_ruta, m_destino); error != 0) {
        fallar(error);
        return false;
    }
    const QByteArray destino = QFile::encodeName(m_destino);
    // A file the user may not change is not replaced behind its back, as with any editor's save.
    if (::access(destino.constData(), F_OK) == 0 && ::access(destino.constData(), W_OK) != 0) {
        fallar(errno);
        return false;
    }
    const QFileInfo info(m_destino);
    const QString carpeta = info.absolutePath();
    // The new file gets the old one's mode as it is made, so it is never open to more readers than the old
    // one was; a new file gets 0666 less the umask. The program's own files are the user's alone.
    struct stat viejo {};
    const bool privado = EsCarpetaDatos(carpeta);
    const bool habia = ::stat(destino.constData(), &viejo) == 0 && !privado;
    const mode_t modo = privado ? 0600 : habia ? (viejo.st_mode & 0777) : 0666;
    const QByteArray prefijo = prefijoTemporal(QFile::encodeName(carpeta), QFile::encodeName(info.fileName()));
    const QString base = QDir(carpeta).filePath(QFile::decodeName(prefijo));
    for (int intento = 0; intento < 100 && m_fd < 0; ++intento) {
        QString azar(kLetrasAzar, QLatin1Char('0'));
        for (QChar& c : azar) {
            c = QLatin1Char("0123456789abcdefghijklmnopqrstuvwxyz"[QRandomGenerator::global()->bounded(36)]);
        }
        m_temporal = base + azar + QLatin1String(kSufijo);
        m_fd = ::open(QFile::encodeName(m_temporal).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        fallar(errno);
        m_temporal.clear();
        return false;
    }
    RestosGuardado::marcarEnUso(m_fd);
    // Noted so that a start after a kill can tell this file from anyone else's, whatever its name.
    m_nota = RestosGuardado::anotar(m_fd, m_temporal);
    // The umask may have taken bits the old file had (fewer readers, never more); set-id bits are set here.
    struct stat nuevo {};
    if (habia && ::fstat(m_fd, &nuevo) == 0 && (nuevo.st_mode & 07777) != (viejo.st_mode & 07777)) {
        ::fchmod(m_fd, viejo.st_mode & 07777);
    }
    return true;
}

bool GuardadoSeguro::escribir(const char* datos, qsizetype largo) {
    if (m_fallo || m_fd < 0) {
        fallar(EBADF);
        return false;
    }
    while (largo > 0) {
        const ssize_t n = ::write(m_fd, datos, size_t(largo));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fallar(errno);
            return false;
        }
        if (n == 0) {
            fallar(ENOSPC);
            return false;
        }
        datos += n;
        largo -= n;
    }
    return true;
}

bool GuardadoSeguro::confirmar() {
    if (m_fallo || m_fd < 0) {
        fallar(EBADF);
        cancelar();
        return false;
    }
    // Delayed allocation and network folders report a full disk only here.
    if (::fsync(m_fd) != 0) {
        fallar(errno);
        cancelar();
        return false;
    }
    // A second descriptor keeps the file marked in use until it has its name; the close must still be seen.
    m_enUso = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        fallar(errno);
        cancelar();
        return false;
    }
    if (::rename(QFile::encodeName(m_temporal).constData(), QFile::encodeName(m_destino).constData()) != 0) {
        fallar(errno);
        cancelar();
        return false;
    }
    soltar();
    m_confirmado = true;
    m_temporal.clear();
    RestosGuardado::olvidar(m_nota);
    m_nota.clear();
    sincronizarCarpeta(QFileInfo(m_destino).absolutePath());
    return true;
}

void GuardadoSeguro::cancelar() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporal.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporal).constData());
        m_temporal.clear();
    }
    RestosGuardado::olvidar(m_nota);
    m_nota.clear();
    soltar();
    if (!m_confirmado && !m_fallo) {
        m_fallo = true; // a cancelled save is not a saved file
        m_numeroError = -1;
        m_error = QStringLiteral("cancelled");
    }
}

bool GuardadoSeguro::guardar(const QString& ruta, const QByteArray& bytes, QString* error) {
    GuardadoSeguro g(ruta);
    const bool ok = g.abrir() && g.escribir(bytes) && g.confirmar();
    if (error) {
        *error = ok ? QString() : g.error();
    }
    return ok;
}
