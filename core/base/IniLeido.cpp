#include "core/base/IniLeido.h"

#include "core/base/LecturaSegura.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

// Settings and language files are a few kilobytes; projects (up to a million marks) are not kept.
constexpr qint64 kMaximoGuardado = 1 << 20;
constexpr int kMaximoArchivos = 16;
// A file whose times are this recent may still change within the same tick of the file system's clock.
constexpr qint64 kReciente = 2000;

struct Guardado {
    qint64 tamano = -1;
    QDateTime modificado;
    QDateTime cambiado;
    std::shared_ptr<const IniFile> ini;
};

std::shared_ptr<const IniFile> leerDeDisco(const QString& ruta) {
    auto ini = std::make_shared<IniFile>(ruta);
    ini->cargar(LecturaSegura::kMaximoAjustes);
    return ini;
}

} // namespace

std::shared_ptr<const IniFile> IniLeido::leer(const QString& ruta) {
    static QMutex cerrojo;
    static QHash<QString, Guardado> guardados;
    const QFileInfo info(ruta);
    const QString clave = info.absoluteFilePath();
    if (!info.isFile() || info.size() > kMaximoGuardado) {
        return leerDeDisco(ruta);
    }
    const QDateTime modificado = info.lastModified();
    const QDateTime cambiado = info.metadataChangeTime();
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    const bool reciente =
        ahora - modificado.toMSecsSinceEpoch() < kReciente || ahora - cambiado.toMSecsSinceEpoch() < kReciente;
    QMutexLocker bloqueo(&cerrojo);
    const auto it = guardados.constFind(clave);
    if (it != guardados.constEnd() && !reciente && it->tamano == info.size() && it->modificado == modificado &&
        it->cambiado == cambiado) {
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
    guardados.insert(clave, Guardado{info.size(), modificado, cambiado, ini});
    return ini;
}
