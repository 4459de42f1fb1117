#include "core/base/IniLeido.h"

#include "core/base/LecturaSegura.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <optional>
#include <sys/stat.h>

namespace {

// Settings and language files are a few kilobytes; projects (up to a million marks) are not kept.
constexpr qint64 kMaximoGuardado = 1 << 20;
constexpr int kMaximoArchivos = 16;
// A file whose times are this recent may still change within the same tick of the file system's clock.
constexpr qint64 kReciente = 2000;

// What tells a file changed: its identity, size, and modification and change times to the nanosecond.
struct Huella {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    qint64 tamano = -1;
    qint64 modificado = 0; // ns since the epoch
    qint64 cambiado = 0;
    bool operator==(const Huella&) const = default;
};

struct Guardado {
    Huella huella;
    std::shared_ptr<const IniFile> ini;
};

qint64 nanosegundos(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One system call; the file's times are compared as the system keeps them, with no time zone worked out.
std::optional<Huella> huellaDe(const QString& ruta) {
    struct stat datos {};
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0 || !S_ISREG(datos.st_mode)) {
        return std::nullopt;
    }
    return Huella{datos.st_dev, datos.st_ino, qint64(datos.st_size), nanosegundos(datos.st_mtim),
                  nanosegundos(datos.st_ctim)};
}

std::shared_ptr<const IniFile> leerDeDisco(const QString& ruta) {
    auto ini = std::make_shared<IniFile>(ruta);
    ini->cargar(LecturaSegura::kMaximoAjustes);
    return ini;
}

} // namespace

std::shared_ptr<const IniFile> IniLeido::leer(const QString& ruta) {
    static QMutex cerrojo;
    static QHash<QString, Guardado> guardados;
    const QString clave = QDir::isAbsolutePath(ruta) ? QDir::cleanPath(ruta) : QFileInfo(ruta).absoluteFilePath();
    const std::optional<Huella> huella = huellaDe(ruta);
    if (!huella || huella->tamano > kMaximoGuardado) {
        return leerDeDisco(ruta);
    }
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    const bool reciente =
        ahora - huella->modificado / 1000000 < kReciente || ahora - huella->cambiado / 1000000 < kReciente;
    QMutexLocker bloqueo(&cerrojo);
    const auto it = guardados.constFind(clave);
    if (it != guardados.constEnd() && !reciente && it->huella == *huella) {
        return it->ini;
    }
    bloqueo.unlock();
    auto ini = leerDeDisco(ruta);
    bloqueo.relock();
    if (reciente || !ini->existia() || ini->ilegible()) {
        guardados.remove(clave);
        return ini;
    }
    if (guardados.size() >= kMaximoArchivos && !guardados.contains(clave)) {
        guardados.clear();
    }
    guardados.insert(clave, Guardado{*huella, ini});
    return ini;
}
