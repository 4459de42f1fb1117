#include "core/base/RestosGuardado.h"

#include <QFile>

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kSufijo = QByteArrayLiteral(".tmp");
constexpr qsizetype kLetras = 7;

bool mismoArchivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool candidato(const struct stat& st, time_t limite) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < limite;
}

} // namespace

namespace RestosGuardado {

bool esTemporalGuardado(const QByteArray& nombre, bool corto) {
    if (!nombre.startsWith('.') || !nombre.endsWith(kSufijo)) {
        return false;
    }
    const QByteArray resto = nombre.chopped(kSufijo.size());
    const qsizetype punto = resto.lastIndexOf('.');
    // A name of its own stands between the leading dot and the letters.
    if (punto < 2) {
        return false;
    }
    const QByteArray letras = resto.mid(punto + 1);
    if (letras.isEmpty() || letras.size() > kLetras || (!corto && letras.size() != kLetras)) {
        return false;
    }
    return std::all_of(letras.begin(), letras.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

void barrer(const QString& carpeta, const std::function<bool(const QByteArray&)>& esResto) {
    const int fdCarpeta = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdCarpeta < 0) {
        return;
    }
    DIR* dir = ::fdopendir(fdCarpeta);
    if (!dir) {
        ::close(fdCarpeta);
        return;
    }
    const time_t limite = std::time(nullptr) - time_t(kEdadMinimaSegundos);
    while (const dirent* entrada = ::readdir(dir)) {
        const QByteArray nombre(entrada->d_name);
        if (!esResto(nombre)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(fdCarpeta, nombre.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !candidato(st, limite)) {
            continue;
        }
        const int fd =
            ::openat(fdCarpeta, nombre.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            continue; // what cannot be checked for a writer is left alone
        }
        struct stat abierto {};
        // A writer holds the lock; while this one holds it, no writer can have the file. The name must still
        // be the file checked when it goes.
        if (::fstat(fd, &abierto) == 0 && mismoArchivo(abierto, st) && candidato(abierto, limite) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat ahora {};
            if (::fstatat(fdCarpeta, nombre.constData(), &ahora, AT_SYMLINK_NOFOLLOW) == 0 &&
                mismoArchivo(ahora, abierto)) {
                ::unlinkat(fdCarpeta, nombre.constData(), 0);
            }
        }
        ::close(fd);
    }
    ::closedir(dir);
}

bool marcarEnUso(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace RestosGuardado
