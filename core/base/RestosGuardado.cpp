#include "core/base/RestosGuardado.h"

#include "core/base/AppFolders.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kCabecera = QByteArrayLiteral("orvelle temporal 1\n");
constexpr qsizetype kLargoMaximoNota = 16 << 10;

struct Nota {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    qint64 nacimiento = -1; // nanoseconds; -1 where the file system keeps no creation time
    QByteArray ruta;
};

// When the file was made: an inode freed by a removal is soon given to a new file, whose creation time differs.
qint64 nacimientoDe(int carpeta, const char* nombre, int opciones) {
    struct statx sx {};
    if (::statx(carpeta, nombre, opciones | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &sx) != 0 ||
        !(sx.stx_mask & STATX_BTIME)) {
        return -1;
    }
    return qint64(sx.stx_btime.tv_sec) * 1000000000 + qint64(sx.stx_btime.tv_nsec);
}

// Whether `st` (of `nombre` in `carpeta`, or of the open file `carpeta` with AT_EMPTY_PATH) is the noted file.
bool esNotado(const Nota& nota, const struct stat& st, int carpeta, const char* nombre, int opciones) {
    return st.st_dev == nota.dispositivo && st.st_ino == nota.nodo &&
           (nota.nacimiento < 0 || nacimientoDe(carpeta, nombre, opciones) == nota.nacimiento);
}

bool viejo(const struct stat& st, time_t limite) {
    return st.st_uid == ::geteuid() && st.st_mtime < limite;
}

bool escribirTodo(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype falta = bytes.size();
    while (falta > 0) {
        const ssize_t n = ::write(fd, p, size_t(falta));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        falta -= n;
    }
    return true;
}

// "header", "device inode birth", then the path's bytes to the end (a name may hold a line end).
bool leerNota(int carpeta, const char* nombre, Nota& nota) {
    const int fd = ::openat(carpeta, nombre, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    QByteArray bytes(kLargoMaximoNota + 1, '\0');
    qsizetype leidos = 0;
    for (ssize_t n; leidos < bytes.size() && (n = ::read(fd, bytes.data() + leidos, size_t(bytes.size() - leidos)));) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        leidos += n;
    }
    ::close(fd);
    bytes.truncate(leidos);
    if (leidos > kLargoMaximoNota || !bytes.startsWith(kCabecera)) {
        return false;
    }
    const qsizetype fin = bytes.indexOf('\n', kCabecera.size());
    if (fin < 0) {
        return false;
    }
    const QList<QByteArray> numeros = bytes.mid(kCabecera.size(), fin - kCabecera.size()).split(' ');
    bool okDispositivo = false;
    bool okNodo = false;
    bool okNacimiento = true;
    if (numeros.size() != 3) {
        return false;
    }
    nota.dispositivo = dev_t(numeros[0].toULongLong(&okDispositivo));
    nota.nodo = ino_t(numeros[1].toULongLong(&okNodo));
    nota.nacimiento = numeros[2].toLongLong(&okNacimiento);
    nota.ruta = bytes.mid(fin + 1);
    return okDispositivo && okNodo && okNacimiento && nota.ruta.startsWith('/');
}

// Empties a scratch folder of the program (its files only) and removes it.
bool quitarCarpeta(int padre, const QByteArray& nombre, int fd) {
    const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!dir) {
        if (copia >= 0) {
            ::close(copia);
        }
        return false;
    }
    while (const dirent* e = ::readdir(dir)) {
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
            ::unlinkat(fd, e->d_name, 0);
        }
    }
    ::closedir(dir);
    return ::unlinkat(padre, nombre.constData(), AT_REMOVEDIR) == 0;
}

enum class Destino { Quitado, Ausente, Queda };

// What became of the noted file: removed now, gone before (renamed into place or dropped), or left (fresh,
// held, or not to be reached).
Destino quitarNotado(const Nota& nota, time_t limite) {
    const qsizetype barra = nota.ruta.lastIndexOf('/');
    const QByteArray carpeta = barra == 0 ? QByteArray("/") : nota.ruta.left(barra);
    const QByteArray nombre = nota.ruta.mid(barra + 1);
    const int padre = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (padre < 0) {
        return errno == ENOENT || errno == ENOTDIR ? Destino::Ausente : Destino::Queda;
    }
    Destino destino = Destino::Queda;
    struct stat st {};
    if (::fstatat(padre, nombre.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        destino = errno == ENOENT ? Destino::Ausente : Destino::Queda;
    } else if (!esNotado(nota, st, padre, nombre.constData(), AT_SYMLINK_NOFOLLOW) ||
               !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        destino = Destino::Ausente; // the name holds another file now: not the one noted
    } else if (viejo(st, limite)) {
        const int fd = ::openat(padre, nombre.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                    (S_ISDIR(st.st_mode) ? O_DIRECTORY : 0));
        struct stat abierto {};
        // A writer holds the lock; while this one holds it, no writer can have the file. The name must still
        // be the file checked when it goes.
        if (fd >= 0 && ::fstat(fd, &abierto) == 0 && esNotado(nota, abierto, fd, "", AT_EMPTY_PATH) &&
            viejo(abierto, limite) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat ahora {};
            if (::fstatat(padre, nombre.constData(), &ahora, AT_SYMLINK_NOFOLLOW) == 0 &&
                esNotado(nota, ahora, padre, nombre.constData(), AT_SYMLINK_NOFOLLOW)) {
                const bool quitado = S_ISDIR(abierto.st_mode) ? quitarCarpeta(padre, nombre, fd)
                                                              : ::unlinkat(padre, nombre.constData(), 0) == 0;
                destino = quitado ? Destino::Quitado : Destino::Queda;
            }
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    ::close(padre);
    return destino;
}

} // namespace

namespace RestosGuardado {

QString carpetaRegistro() {
    return RutaDatos(QStringLiteral("temporales"));
}

QString anotar(int fd, const QString& ruta) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        return QString();
    }
    const QByteArray contenido = kCabecera + QByteArray::number(qulonglong(st.st_dev)) + ' ' +
                                 QByteArray::number(qulonglong(st.st_ino)) + ' ' +
                                 QByteArray::number(nacimientoDe(fd, "", AT_EMPTY_PATH)) + '\n' +
                                 QFile::encodeName(QFileInfo(ruta).absoluteFilePath());
    const QString carpeta = carpetaRegistro();
    for (int intento = 0; intento < 8; ++intento) {
        const QString nota = carpeta + u'/' + QString::number(QRandomGenerator::global()->generate64(), 16);
        const int nuevo =
            ::open(QFile::encodeName(nota).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (nuevo < 0) {
            const int error = errno;
            if (error == ENOENT) {
                CrearRutaPrivada(carpeta); // the record's folder is made by the first note
            } else if (error != EEXIST) {
                return QString();
            }
            continue;
        }
        const bool escrita = escribirTodo(nuevo, contenido);
        ::close(nuevo);
        if (escrita) {
            return nota;
        }
        ::unlink(QFile::encodeName(nota).constData());
        return QString();
    }
    return QString();
}

void olvidar(const QString& nota) {
    if (!nota.isEmpty()) {
        const QByteArray ruta = QFile::encodeName(nota);
        ::unlink(ruta.constData());
        // With no save under way the record leaves no trace; a note made meanwhile keeps it (rmdir fails), and a
        // save that finds it gone makes it again.
        ::rmdir(ruta.left(ruta.lastIndexOf('/')).constData());
    }
}

void limpiar() {
    const int carpeta =
        ::open(QFile::encodeName(carpetaRegistro()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (carpeta < 0) {
        return;
    }
    const int copia = ::fcntl(carpeta, F_DUPFD_CLOEXEC, 0);
    DIR* dir = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!dir) {
        if (copia >= 0) {
            ::close(copia);
        }
        ::close(carpeta);
        return;
    }
    const time_t limite = std::time(nullptr) - time_t(kEdadMinimaSegundos);
    while (const dirent* entrada = ::readdir(dir)) {
        struct stat st {};
        if (entrada->d_name[0] == '.' || ::fstatat(carpeta, entrada->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            continue;
        }
        Nota nota;
        Destino destino = Destino::Queda;
        if (leerNota(carpeta, entrada->d_name, nota)) {
            destino = quitarNotado(nota, limite);
        } else if (st.st_mtime < limite) {
            destino = Destino::Ausente; // a note a crash left unwritten names nothing
        }
        if (destino != Destino::Queda) {
            ::unlinkat(carpeta, entrada->d_name, 0);
        }
    }
    ::closedir(dir);
    ::close(carpeta);
    ::rmdir(QFile::encodeName(carpetaRegistro()).constData());
}

bool marcarEnUso(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace RestosGuardado
