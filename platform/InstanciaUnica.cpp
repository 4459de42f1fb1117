#include "platform/InstanciaUnica.h"

#include "core/base/AppFolders.h"

#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Created 0700 when missing; one already there must be the user's own folder (not a link to one).
bool prepararPrivada(const QString& carpeta) {
    const QByteArray c = QFile::encodeName(carpeta);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat s {};
    if (::lstat(c.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid()) {
        return false;
    }
    return (s.st_mode & 077) == 0 || ::chmod(c.constData(), 0700) == 0;
}

// The data folder's private lock folder: the lock's place follows the user and the settings it guards, never
// the session's environment (a start from su or ssh has no runtime folder, or another one, and must still
// meet the running instance). Empty when it cannot be had.
QString carpetaBloqueos() {
    const QString privada = RutaDatos(QStringLiteral("bloqueos"));
    return prepararPrivada(privada) ? privada : QString();
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nombre) {
    const QString carpeta = carpetaBloqueos();
    if (carpeta.isEmpty()) {
        return;
    }
    m_lock = std::make_unique<QLockFile>(carpeta + u'/' + nombre + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

InstanciaUnica::~InstanciaUnica() = default;

bool InstanciaUnica::adquirir() {
    if (!m_lock) {
        // No private place for the lock: starting unguarded beats being kept out by someone else's file.
        return true;
    }
    if (!m_adquirida) {
        m_adquirida = m_lock->tryLock(0);
    }
    return m_adquirida;
}

bool InstanciaUnica::hayOtraInstancia() {
    return !adquirir();
}
