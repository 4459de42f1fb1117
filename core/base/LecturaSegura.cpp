/*
 * Reads a settings file only after checking its type and size twice: once with stat on the path
 * before opening, and again with fstat on the opened descriptor, so a file swapped in between is
 * checked again. abrir must come before leer, and leer keeps a running total of bytes against the
 * cap. Every failure goes through fallar, which sets the error text and closes the descriptor, so
 * any later leer returns -1. leerTodo drives the reads in 64 KiB chunks; apto does only the path
 * check.
 */
#include "core/base/LecturaSegura.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's text for the error number, converted from the local 8-bit encoding.
QString textoError(int numeroError) {
    return QString::fromLocal8Bit(std::strerror(numeroError));
}

// Why a file that exists is not read as settings; 0 when it may be.
int motivoRechazo(const struct stat& s, qint64 maximo) {
    // Checked in this order: a folder gives EISDIR, any other non-regular file (FIFO, device,
    // socket) gives EINVAL, and only then is the size checked.
    if (S_ISDIR(s.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(s.st_mode)) {
        return EINVAL;
    }
    // A file of exactly the cap passes: with maximo 16 MiB, a 16 MiB file gives 0.
    return qint64(s.st_size) > maximo ? EFBIG : 0;
}

} // namespace

LecturaSegura::LecturaSegura(QString ruta) : m_ruta(std::move(ruta)) {}

LecturaSegura::~LecturaSegura() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// EINVAL gets its own English text rather than the system's; the descriptor is closed and set to
// -1 so that leer and the destructor see it as closed.
LecturaSegura::Estado LecturaSegura::fallar(int numeroError) {
    m_error = numeroError == EINVAL ? QStringLiteral("Not a regular file") : textoError(numeroError);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return Estado::Error;
}

LecturaSegura::Estado LecturaSegura::abrir(qint64 maximo) {
    m_maximo = maximo;
    m_error.clear();
    const QByteArray ruta = QFile::encodeName(m_ruta);
    // A path that encodes to nothing counts as missing, with no stat call.
    if (ruta.isEmpty()) {
        return Estado::NoExiste;
    }
    // Looked at before it is opened, so a device is never opened at all.
    struct stat antes {};
    if (::stat(ruta.constData(), &antes) != 0) {
        // ENOTDIR means some part of the path is not a folder, so the file cannot be there either;
        // other errors, such as no permission, are reported.
        return errno == ENOENT || errno == ENOTDIR ? Estado::NoExiste : fallar(errno);
    }
    if (const int motivo = motivoRechazo(antes, maximo)) {
        return fallar(motivo);
    }
    // Without blocking: a FIFO swapped in since would otherwise wait for a writer for ever.
    m_fd = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        // It existed at stat but is gone by open: removed in between, so it is missing, not an
        // error.
        return errno == ENOENT ? Estado::NoExiste : fallar(errno);
    }
    struct stat s {};
    if (::fstat(m_fd, &s) != 0) {
        return fallar(errno);
    }
    // The same checks again on what was actually opened, since the path may now point somewhere
    // else.
    if (const int motivo = motivoRechazo(s, maximo)) {
        return fallar(motivo);
    }
    m_tamano = qint64(s.st_size);
    m_leidos = 0;
    return Estado::Abierto;
}

qint64 LecturaSegura::leer(char* datos, qint64 largo) {
    // Keeps the error of a failed abrir or read if there is one; otherwise leer was called without
    // an open file.
    if (m_fd < 0) {
        if (m_error.isEmpty()) {
            m_error = textoError(EBADF);
        }
        return -1;
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, datos, size_t(largo));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fallar(errno);
            return -1;
        }
        // Checked after each read: with a cap of 100, reads of 60 and then 50 give 110 and fail,
        // even though the bytes are already in the buffer.
        m_leidos += n;
        if (m_leidos > m_maximo) {
            fallar(EFBIG); // it grew while read
            return -1;
        }
        return n;
    }
}

LecturaSegura::Estado LecturaSegura::leerTodo(const QString& ruta, qint64 maximo, QByteArray& bytes, QString* error) {
    // Cleared first, so a missing file or an error leaves the buffer empty.
    bytes.clear();
    LecturaSegura f(ruta);
    Estado estado = f.abrir(maximo);
    if (estado == Estado::Abierto) {
        constexpr qint64 kTrozo = 1 << 16;
        bytes.reserve(f.tamano());
        for (;;) {
            const qsizetype hecho = bytes.size();
            // Grows by one chunk, reads into the new tail, then shrinks to the bytes actually
            // read; on n < 0 it shrinks back to hecho and is then emptied.
            bytes.resize(hecho + kTrozo);
            const qint64 n = f.leer(bytes.data() + hecho, kTrozo);
            bytes.resize(hecho + qMax<qint64>(n, 0));
            if (n < 0) {
                bytes.clear();
                estado = Estado::Error;
                break;
            }
            if (n == 0) {
                break;
            }
        }
    }
    if (error) {
        *error = f.error();
    }
    return estado;
}

// Stat on the path only, with nothing opened; a missing file counts as fit.
bool LecturaSegura::apto(const QString& ruta, qint64 maximo) {
    struct stat s {};
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    return motivoRechazo(s, maximo) == 0;
}
