#include "platform/CambioAlmacen.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/LecturaSegura.h"
#include "core/base/RestosGuardado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>

namespace {

using Valores = std::map<QString, QVariant>;

Valores valoresDe(const QSettings& s) {
    Valores v;
    for (const QString& k : s.allKeys()) {
        v.emplace(k, s.value(k));
    }
    return v;
}

// Removes the scratch files of one change, whatever step it reached.
class Borrador {
public:
    ~Borrador() {
        for (const QString& r : m_rutas) {
            QFile::remove(r);
            QFile::remove(r + QStringLiteral(".lock"));
        }
    }
    void agregar(const QString& ruta) { m_rutas.append(ruta); }

private:
    QStringList m_rutas;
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

    Borrador borrador;
    QString copia;
    {
        QTemporaryFile t(info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
        t.setAutoRemove(false);
        if (!t.open()) {
            return fallo(t.errorString());
        }
        copia = t.fileName();
        borrador.agregar(copia);
        if (t.write(viejo) != viejo.size() || !t.flush()) {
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
    const QString leida = copia + QStringLiteral("v");
    borrador.agregar(leida);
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

void BorrarRestosAlmacen(const QString& ruta) {
    // The copy is "." + store name + "." + six letters; its checked name adds "v"; the settings class adds
    // ".lock" for its lock and six more letters for the file it saves through.
    const QFileInfo info(ruta);
    const QRegularExpression copia(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                   QStringLiteral("\\.[A-Za-z0-9]{6}v?(\\.lock|\\.[A-Za-z0-9]{6})?$"));
    RestosGuardado::barrer(info.absolutePath(), [&copia](const QByteArray& nombre) {
        return copia.match(QFile::decodeName(nombre)).hasMatch();
    });
}
