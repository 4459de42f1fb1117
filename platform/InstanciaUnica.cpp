#include "platform/InstanciaUnica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString carpetaBloqueos() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    return base;
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nombre)
    : m_lock(std::make_unique<QLockFile>(carpetaBloqueos() + u'/' + nombre + QStringLiteral(".lock"))) {
    m_lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

InstanciaUnica::~InstanciaUnica() = default;

bool InstanciaUnica::adquirir() {
    if (!m_adquirida) {
        m_adquirida = m_lock->tryLock(0);
    }
    return m_adquirida;
}

bool InstanciaUnica::hayOtraInstancia() {
    return !adquirir();
}
