#include "core/base/GuardadoSeguro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

} // namespace

GuardadoSeguro::GuardadoSeguro(QString ruta) : m_ruta(std::move(ruta)) {}

GuardadoSeguro::~GuardadoSeguro() {
    if (!m_confirmado) {
        cancelar();
    }
}

void GuardadoSeguro::fallar(int numeroError) {
    if (!m_fallo) {
        m_fallo = true;
        m_error = QString::fromLocal8Bit(std::strerror(numeroError));
    }
}

bool GuardadoSeguro::abrir() {
    if (m_ruta.isEmpty()) {
        fallar(ENOENT);
        return false;
    }
    // A link is followed, as an editor saving through it would: the file it names gets the new bytes.
    const QFileInfo info(m_ruta);
    m_destino =
        info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : info.absoluteFilePath();
    // A file the user may not change is not replaced behind its back, as with any editor's save.
    if (::access(QFile::encodeName(m_destino).constData(), F_OK) == 0 &&
        ::access(QFile::encodeName(m_destino).constData(), W_OK) != 0) {
        fallar(errno);
        return false;
    }
    const QFileInfo destino(m_destino);
    const QString base = destino.dir().filePath(QLatin1Char('.') + destino.fileName());
    for (int intento = 0; intento < 100 && m_fd < 0; ++intento) {
        m_temporal = base + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36) +
                     QStringLiteral(".tmp");
        // 0666 less the umask, as a new file gets; an existing file's mode is copied below.
        m_fd = ::open(QFile::encodeName(m_temporal).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        fallar(errno);
        m_temporal.clear();
        return false;
    }
    struct stat viejo {};
    if (::stat(QFile::encodeName(m_destino).constData(), &viejo) == 0) {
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
    m_confirmado = true;
    m_temporal.clear();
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
    if (!m_confirmado && !m_fallo) {
        m_fallo = true; // a cancelled save is not a saved file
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
