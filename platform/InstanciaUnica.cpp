#include "platform/InstanciaUnica.h"

#include "core/base/AppFolders.h"

#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder only this user can enter: a lock in a folder others may write to can be planted by them
// and keep the program from starting.
bool esPrivada(const struct stat& s) {
    return S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() && (s.st_mode & 077) == 0;
}

bool runtimeUsable(const QString& carpeta) {
    struct stat s {};
    return carpeta.startsWith(u'/') && ::stat(QFile::encodeName(carpeta).constData(), &s) == 0 && esPrivada(s);
}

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

// The user's runtime folder; without a usable one, a private folder in the data folder, never the
// shared temporary folder. Empty when neither can be had.
QString carpetaBloqueos() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtimeUsable(runtime)) {
        return runtime;
    }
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
