/*
 * Emulates a registry on INI files read through QSettings. Keys become slash-separated groups, a
 * key's default value is stored under ".default", and each created key holds a ".clave" mark so it
 * exists while empty. Every call opens the store afresh through abrir. Lookups of registered
 * classes fall back from the user store to a machine-wide file. GetSetting, SaveSetting and
 * DeleteSetting map onto a fixed key per app and section. Numbers are kept as four little-endian
 * bytes, so LeerValorRegistro can tell them from text.
 */
#include "platform/Registro.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/LecturaSegura.h"
#include "platform/CambioAlmacen.h"

#include <QFileInfo>
#include <QSettings>
#include <QtEndian>

namespace {

// Read fresh every time: tests move the data folder, and other processes (the registration tool) write it.
// A store that is no regular file, or too large for one, is not opened (a FIFO would hold the start for
// ever): it reads as empty and takes no change.
QSettings abrir(const QString& almacen = RutaRegistro()) {
    if (!LecturaSegura::apto(almacen, LecturaSegura::kMaximoAjustes)) {
        return QSettings(QString(), QSettings::IniFormat);
    }
    return QSettings(almacen, QSettings::IniFormat);
}

QString ruta(const QString& clave, const QString& nombre) {
    QString c = clave;
    // Backslashes become slashes and trailing slashes go; an empty name selects the default value.
    // "Soft\\App\\" with "" gives "Soft/App/.default", with "Ver" gives "Soft/App/Ver".
    c.replace(u'\\', u'/');
    while (c.endsWith(u'/')) {
        c.chop(1);
    }
    return nombre.isEmpty() ? c + QStringLiteral("/.default") : c + u'/' + nombre;
}

// Store-internal names: a value that marks a created key, and the key's default value.
const QString kMarcaClave = QStringLiteral(".clave");
const QString kPredeterminado = QStringLiteral(".default");

QString normalizarClave(const QString& clave) {
    QString c = clave;
    c.replace(u'\\', u'/');
    while (c.endsWith(u'/')) {
        c.chop(1);
    }
    // Unlike ruta, leading slashes go too, so "\\A\\B\\" becomes "A/B".
    while (c.startsWith(u'/')) {
        c.remove(0, 1);
    }
    return c;
}

bool esRaiz(const QString& clave) {
    // A single segment is a root: it always exists and is never removed.
    return !clave.isEmpty() && !clave.contains(u'/');
}

// A number is kept as its four bytes (as the registry holds a 32-bit value), which the store tells
// apart from any text.
QByteArray bytesNumero(int32_t valor) {
    QByteArray b(4, '\0');
    // For example 1 is stored as bytes 01 00 00 00.
    qToLittleEndian<qint32>(valor, b.data());
    return b;
}

QString claveAjustes(const QString& app, const QString& seccion) {
    return QStringLiteral("HKEY_CURRENT_USER/Software/VB and VBA Program Settings/") + app + u'/' + seccion;
}

} // namespace

QString RutaRegistro() {
    return RutaDatos(QStringLiteral("registro.ini"));
}

QString LeerRegistro(const QString& clave, const QString& nombre, const QString& predeterminado) {
    return LeerRegistroEn(RutaRegistro(), clave, nombre, predeterminado);
}

QString LeerRegistroEn(const QString& almacen, const QString& clave, const QString& nombre,
                       const QString& predeterminado) {
    // The default comes back when the path is absent or the store could not be opened.
    return abrir(almacen).value(ruta(clave, nombre), predeterminado).toString();
}

bool EscribirRegistroEn(const QString& almacen, const QString& clave, const QString& nombre, const QString& valor) {
    return CambiarAlmacen(almacen, [&](QSettings& s) { s.setValue(ruta(clave, nombre), valor); });
}

QString RutaRegistroMaquina() {
    return RutaPrograma(QStringLiteral("registro-maquina.ini"));
}

QString LeerClaseRegistrada(const QString& subclave, const QString& nombre) {
    // The user's classes win; the machine file is read only when the user store lacks the value,
    // and a missing machine file gives an empty string.
    const QString usuario = QString::fromLatin1(kClasesUsuario) + u'/' + subclave;
    if (ExisteValorRegistro(usuario, nombre)) {
        return LeerRegistro(usuario, nombre);
    }
    const QString maquina = RutaRegistroMaquina();
    if (!QFileInfo::exists(maquina)) {
        return QString();
    }
    return LeerRegistroEn(maquina, QString::fromLatin1(kClasesMaquina) + u'/' + subclave, nombre);
}

bool ExisteValorRegistro(const QString& clave, const QString& nombre) {
    return abrir().contains(ruta(clave, nombre));
}

bool EscribirRegistro(const QString& clave, const QString& nombre, const QString& valor) {
    return EscribirRegistroEn(RutaRegistro(), clave, nombre, valor);
}

bool BorrarValorRegistro(const QString& clave, const QString& nombre) {
    return CambiarAlmacen(RutaRegistro(), [&](QSettings& s) { s.remove(ruta(clave, nombre)); });
}

bool BorrarClaveRegistro(const QString& clave) {
    QString c = clave;
    c.replace(u'\\', u'/');
    // Removes the group with all its values and subkeys; leading slashes are not stripped here.
    return CambiarAlmacen(RutaRegistro(), [&](QSettings& s) { s.remove(c); });
}

QString GetSetting(const QString& app, const QString& seccion, const QString& clave, const QString& predeterminado) {
    return LeerRegistro(claveAjustes(app, seccion), clave, predeterminado);
}

bool SaveSetting(const QString& app, const QString& seccion, const QString& clave, const QString& valor) {
    if (EscribirRegistro(claveAjustes(app, seccion), clave, valor)) {
        return true;
    }
    // Callers go on without the setting; the log tells why it is not there next time.
    RegistrarError(QStringLiteral("Registro"), QStringLiteral("SaveSetting ") + clave,
                   ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    return false;
}

void DeleteSetting(const QString& app, const QString& seccion, const QString& clave) {
    // A failed delete is only logged; callers never see it.
    if (!BorrarValorRegistro(claveAjustes(app, seccion), clave)) {
        RegistrarError(QStringLiteral("Registro"), QStringLiteral("DeleteSetting ") + clave,
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    }
}

bool ExisteClaveRegistro(const QString& clave) {
    const QString c = normalizarClave(clave);
    // A non-root key exists when its group holds any value or subgroup, the ".clave" mark
    // included.
    if (esRaiz(c)) {
        return true;
    }
    QSettings s = abrir();
    s.beginGroup(c);
    return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
}

bool CrearClaveRegistro(const QString& clave) {
    const QString c = normalizarClave(clave);
    if (c.isEmpty()) {
        return false;
    }
    QSettings s = abrir();
    // Every key on the way gets its mark, so that removing a subkey later leaves its parent.
    const QStringList partes = c.split(u'/', Qt::SkipEmptyParts);
    // The loop starts at the second segment, so the root gets no mark. "A/B/C" marks "A/B/.clave"
    // and "A/B/C/.clave", writing only the marks still missing.
    QString camino = partes.value(0);
    for (qsizetype i = 1; i < partes.size(); ++i) {
        camino += u'/' + partes[i];
        if (!s.contains(camino + u'/' + kMarcaClave)) {
            s.setValue(camino + u'/' + kMarcaClave, QString());
        }
    }
    s.sync();
    return s.status() == QSettings::NoError;
}

bool BorrarClaveSinSubclaves(const QString& clave) {
    const QString c = normalizarClave(clave);
    // Refuses roots, empty or absent keys and keys that still have subkeys.
    if (esRaiz(c) || c.isEmpty() || !ExisteClaveRegistro(c) || !SubclavesRegistro(c).isEmpty()) {
        return false;
    }
    // Marking the parent first keeps it existing when "A/B/C" was the only content of "A/B".
    const QString padre = c.left(c.lastIndexOf(u'/'));
    if (!esRaiz(padre)) {
        CrearClaveRegistro(padre);
    }
    QSettings s = abrir();
    s.remove(c);
    s.sync();
    return s.status() == QSettings::NoError;
}

QStringList SubclavesRegistro(const QString& clave) {
    QSettings s = abrir();
    s.beginGroup(normalizarClave(clave));
    return s.childGroups();
}

QStringList NombresValoresRegistro(const QString& clave) {
    QSettings s = abrir();
    s.beginGroup(normalizarClave(clave));
    QStringList nombres;
    for (const QString& k : s.childKeys()) {
        // The default value is listed under an empty name, and key marks are hidden.
        if (k == kPredeterminado) {
            nombres.append(QString());
        } else if (k != kMarcaClave) {
            nombres.append(k);
        }
    }
    return nombres;
}

bool EscribirNumeroRegistro(const QString& clave, const QString& nombre, int32_t valor) {
    QSettings s = abrir();
    // Stored as a byte array, not text, so LeerValorRegistro reads it back as a number.
    s.setValue(ruta(clave, nombre), bytesNumero(valor));
    s.sync();
    return s.status() == QSettings::NoError;
}

QVariant LeerValorRegistro(const QString& clave, const QString& nombre) {
    const QVariant v = abrir().value(ruta(clave, nombre));
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // A byte value of any length other than four reads as invalid; any other present value
        // reads as text.
        return b.size() == 4 ? QVariant(qFromLittleEndian<qint32>(b.constData())) : QVariant();
    }
    return v.isValid() ? QVariant(v.toString()) : QVariant();
}
