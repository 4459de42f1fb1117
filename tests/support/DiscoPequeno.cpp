/*
 * Mounts a size-limited tmpfs on a fresh temporary folder inside a private mount namespace made
 * once per process, so a test can fill it and get real out-of-space errors. The constructor mounts
 * only when the folder exists and the namespace could be made; the destructor detaches the mount.
 * llenar then uses up the remaining space with one file.
 */
#include "support/DiscoPequeno.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Once per process: the main thread's own mount namespace, whose mounts reach no one else.
bool espacioPropio() {
    // A static local, so unshare runs at most once and its result is cached; a non-root process
    // gets false without trying.
    static const bool hecho = [] {
        // Recursive MS_PRIVATE on "/" stops mounts made here from propagating back to the
        // namespace the process came from.
        return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return hecho;
}

} // namespace

DiscoPequeno::DiscoPequeno(qint64 bytes) {
    // On either failure m_montado stays false, and ruta still points into the plain temporary
    // folder.
    if (!m_dir.isValid() || !espacioPropio()) {
        return;
    }
    const QByteArray opciones = "size=" + QByteArray::number(bytes) + ",mode=0700";
    // nosuid, nodev and noexec keep the test mount from running or exposing anything.
    m_montado = ::mount("orvelle-prueba", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV | MS_NOEXEC, opciones.constData()) == 0;
}

DiscoPequeno::~DiscoPequeno() {
    // MNT_DETACH lets the unmount go ahead even while files on it are still open.
    if (m_montado) {
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
}

QString DiscoPequeno::ruta(const QString& nombre) const {
    return nombre.isEmpty() ? m_dir.path() : m_dir.path() + u'/' + nombre;
}

void DiscoPequeno::llenar() const {
    const int fd = ::open(QFile::encodeName(ruta(QStringLiteral("relleno"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const QByteArray bloque(4096, 'r');
    // Write sizes halve from 4096 down to 1. Once a size gives a short or failed write, the next
    // smaller one is tried, so the bytes left below a full block are used up as well.
    for (int pieza = 4096; pieza > 0; pieza /= 2) {
        while (::write(fd, bloque.constData(), size_t(pieza)) == pieza) {
        }
    }
    ::close(fd);
}
