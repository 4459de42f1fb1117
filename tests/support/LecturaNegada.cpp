/*
 * Makes a file unreadable to this process by setting its mode to write-only. For root, it also
 * drops the two capabilities that override file permissions, for the calling thread only. The
 * destructor puts back the capabilities it changed and then the saved mode. vigente tries an
 * actual open to tell whether the denial holds.
 */
#include "support/LecturaNegada.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int capget(__user_cap_data_struct* datos) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 reads two data words, which m_antes has room for.
    return int(::syscall(SYS_capget, &cabecera, datos));
}

int capset(__user_cap_data_struct* datos) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0}; // pid 0: this thread only
    return int(::syscall(SYS_capset, &cabecera, datos));
}

} // namespace

LecturaNegada::LecturaNegada(const QString& ruta) : m_ruta(ruta) {
    const QByteArray r = QFile::encodeName(m_ruta);
    struct stat s {};
    if (::stat(r.constData(), &s) == 0) {
        // Only the permission and special bits are kept, to be restored by chmod.
        m_modo = s.st_mode & 07777;
    }
    ::chmod(r.constData(), 0200);
    // Both capability bits lie below 32, so only the first data word needs clearing; the second is
    // copied unchanged.
    if (::geteuid() == 0 && capget(m_antes) == 0) {
        __user_cap_data_struct sin[2] = {m_antes[0], m_antes[1]};
        sin[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // True only if capset succeeded, so the destructor restores capabilities only when they
        // were really changed.
        m_capacidades = capset(sin) == 0;
    }
}

LecturaNegada::~LecturaNegada() {
    if (m_capacidades) {
        capset(m_antes);
    }
    ::chmod(QFile::encodeName(m_ruta).constData(), m_modo);
}

bool LecturaNegada::vigente() const {
    // O_NONBLOCK keeps the check from hanging if a FIFO sits at the path.
    const int fd = ::open(QFile::encodeName(m_ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        // The open succeeded, so the denial is not in force.
        return false;
    }
    return true;
}
