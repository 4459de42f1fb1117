#include "platform/CambioAlmacen.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/LecturaSegura.h"
#include "core/base/RestosGuardado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Valores = std::map<QString, QVariant>;

Valores valoresDe(const QSettings& s) {
    Valores v;
    for (const QString& k : s.allKeys()) {
        v.emplace(k, s.value(k));
    }
    return v;
}

// The scratch folder of one change, beside the store: QSettings makes its lock and save files next to the copy,
// so they all stay inside it. It is noted in the record of temporary files and locked while the change runs,
// so a start after a kill removes it and nothing else; it goes whole, whatever step the change reached.
class Borrador {
public:
    explicit Borrador(const QString& junto) {
        QByteArray plantilla = QFile::encodeName(junto) + ".XXXXXX";
        if (::mkdtemp(plantilla.data())) {
            m_carpeta = QFile::decodeName(plantilla);
            m_fd = ::open(plantilla.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            RestosGuardado::marcarEnUso(m_fd);
            m_nota = RestosGuardado::anotar(m_fd, m_carpeta);
        } else {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~Borrador() {
        if (m_carpeta.isEmpty()) {
            return;
        }
        QDir carpeta(m_carpeta);
        for (const QString& nombre : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            carpeta.remove(nombre);
        }
        ::rmdir(QFile::encodeName(m_carpeta).constData());
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        RestosGuardado::olvidar(m_nota);
    }
    Borrador(const Borrador&) = delete;
    Borrador& operator=(const Borrador&) = delete;

    bool hecha() const { return !m_carpeta.isEmpty(); }
    const QString& error() const { return m_error; }
    QString ruta(const QString& nombre) const { return m_carpeta + u'/' + nombre; }

private:
    QString m_carpeta;
    QString m_nota;
    QString m_error;
    int m_fd = -1;
};

qint64 msModificacion(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

// A reader that cached the old store compares size and time (to the millisecond): a new store of the
// same size saved within the same millisecond must still look changed.
void marcarMasNuevo(const QString& ruta, qint64 anteriorMs) {
    if (anteriorMs < 0 || msModificacion(ruta) > anteriorMs) {
        return;
    }
    const qint64 ms = anteriorMs + 1;
    const struct timespec tiempos[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000L}};
    ::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), tiempos, 0);
}

} // namespace

bool CambiarAlmacen(const QString& ruta, const std::function<void(QSettings&)>& cambio, QString* error) {
    auto fallo = [&](const QString& motivo) {
        if (error) {
            *error = motivo;
        }
        return false;
    };
    const QFileInfo info(ruta);
    QDir().mkpath(info.absolutePath());
    const qint64 anteriorMs = msModificacion(ruta);
    // A store that is there but cannot be read whole is never replaced by what little was read of it.
    QByteArray viejo;
    QString motivoLectura;
    if (LecturaSegura::leerTodo(ruta, LecturaSegura::kMaximoAjustes, viejo, &motivoLectura) ==
        LecturaSegura::Estado::Error) {
        return fallo(motivoLectura);
    }

    Borrador borrador(info.absoluteDir().filePath(QLatin1Char('.') + info.fileName()));
    if (!borrador.hecha()) {
        return fallo(borrador.error());
    }
    const QString copia = borrador.ruta(QStringLiteral("copia"));
    {
        QFile t(copia);
        if (!t.open(QIODevice::WriteOnly | QIODevice::NewOnly) || t.write(viejo) != viejo.size() || !t.flush()) {
            return fallo(t.errorString());
        }
    }

    Valores esperados;
    {
        QSettings s(copia, QSettings::IniFormat);
        cambio(s);
        s.sync();
        if (s.status() != QSettings::NoError) {
            return fallo(QStringLiteral("the settings store could not be written"));
        }
        esperados = valoresDe(s);
    }
    // Read back under another name: QSettings keeps a cache per file name.
    const QString leida = borrador.ruta(QStringLiteral("leida"));
    if (!QFile::rename(copia, leida)) {
        return fallo(QStringLiteral("the settings store could not be checked"));
    }
    {
        QSettings s(leida, QSettings::IniFormat);
        if (s.status() != QSettings::NoError || valoresDe(s) != esperados) {
            return fallo(QStringLiteral("the settings store was not written whole"));
        }
    }
    QFile f(leida);
    if (!f.open(QIODevice::ReadOnly)) {
        return fallo(f.errorString());
    }
    const QByteArray nuevo = f.readAll();
    f.close();
    QString motivo;
    if (!GuardadoSeguro::guardar(ruta, nuevo, &motivo)) {
        return fallo(motivo);
    }
    marcarMasNuevo(ruta, anteriorMs);
    return true;
}
