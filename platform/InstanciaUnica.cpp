#include "platform/InstanciaUnica.h"

#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

InstanciaUnica::InstanciaUnica(const QString& nombre) {
    // The data folder's private lock folder: the lock's place follows the user and the settings it guards,
    // never the session's environment (a start from su or ssh has no runtime folder, or another one, and must
    // still meet the running instance).
    const QString carpeta = RutaDatos(QStringLiteral("bloqueos"));
    const QByteArray c = QFile::encodeName(carpeta);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        const QString padre = QDir::cleanPath(carpeta + QStringLiteral("/.."));
        fallar(error == EACCES || error == EPERM || error == EROFS ? Problema::SinEscritura : Problema::Otro,
               error == ENOENT ? carpeta : padre, error);
        return;
    }
    // One already there must be the user's own folder, not a link to one: a link could lead to a folder another
    // user empties, and two instances would run.
    struct stat s {};
    if (::lstat(c.constData(), &s) != 0) {
        fallar(Problema::Otro, carpeta, errno);
        return;
    }
    if (!S_ISDIR(s.st_mode)) {
        fallar(Problema::NoEsCarpeta, carpeta);
        return;
    }
    if (s.st_uid != ::geteuid()) {
        fallar(Problema::DeOtroUsuario, carpeta);
        return;
    }
    if ((s.st_mode & 077) != 0 && ::chmod(c.constData(), 0700) != 0) {
        fallar(Problema::Otro, carpeta, errno);
        return;
    }
    if (::access(c.constData(), W_OK | X_OK) != 0) {
        fallar(errno == EACCES || errno == EROFS ? Problema::SinEscritura : Problema::Otro, carpeta, errno);
        return;
    }
    m_ruta = carpeta + u'/' + nombre + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_ruta);
    m_lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

InstanciaUnica::~InstanciaUnica() = default;

void InstanciaUnica::fallar(Problema problema, const QString& carpeta, int numeroError) {
    m_problema = problema;
    m_carpeta = carpeta;
    m_numeroError = numeroError;
}

bool InstanciaUnica::adquirir() {
    if (!m_lock) {
        return false;
    }
    if (!m_adquirida) {
        m_adquirida = m_lock->tryLock(0);
        if (m_adquirida) {
            // It names the process, host and machine: the user's alone, as every file of the data folder.
            ::chmod(QFile::encodeName(m_ruta).constData(), 0600);
        } else if (m_lock->error() == QLockFile::PermissionError) {
            fallar(Problema::SinEscritura, QDir::cleanPath(m_ruta + QStringLiteral("/..")), EACCES);
        } else if (m_lock->error() == QLockFile::UnknownError) {
            fallar(Problema::Otro, QDir::cleanPath(m_ruta + QStringLiteral("/..")), EIO);
        }
    }
    return m_adquirida;
}

bool InstanciaUnica::hayOtraInstancia() {
    return !adquirir() && m_problema == Problema::Ninguno;
}

QString InstanciaUnica::textoProblema() const {
    QString motivo;
    switch (m_problema) {
    case Problema::Ninguno:
        return QString();
    case Problema::NoEsCarpeta:
        motivo = Mensaje(QStringLiteral("Msg112"));
        break;
    case Problema::DeOtroUsuario:
        motivo = Mensaje(QStringLiteral("Msg113"));
        break;
    case Problema::SinEscritura:
        motivo = Mensaje(QStringLiteral("Msg114"));
        break;
    case Problema::Otro:
        motivo = QString::fromLocal8Bit(std::strerror(m_numeroError));
        break;
    }
    return Mensaje(QStringLiteral("Msg111")) + QStringLiteral("\r\n") + m_carpeta + QStringLiteral("\r\n") + motivo +
           QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg115"));
}
