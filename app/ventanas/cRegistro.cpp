/*
 * Maps each registry call onto a path in the program's registry store: a root handle becomes its
 * name, the subkey is joined after it with slashes, and the platform functions do the reading and
 * writing. Every name and text first passes through the 8-bit code page. Calls that need an
 * existing key go through abrirClave, which gives nothing for an unknown root or an absent key.
 * Failures show as false, -1 or an invalid value.
 */
#include "app/ventanas/cRegistro.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"
#include "platform/Registro.h"

#include <optional>

namespace {

// The data buffer each value is read into while the values are listed.
constexpr qsizetype kBufferValor = 500;

// Names and texts pass through the 8-bit code page, as the platform's ANSI functions take them.
QString ansi(const QString& texto) {
    // Encoding and decoding again keeps only what the code page can hold, so the name used is the
    // one an ANSI call would see.
    return decodificarWindows1252(codificarWindows1252(texto));
}

// Only the four predefined roots have names. Any other value gives nothing, and every caller
// treats that as failure.
std::optional<QString> raiz(int32_t key) {
    switch (static_cast<uint32_t>(key)) {
    case 0x80000000u:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case 0x80000001u:
        return QStringLiteral("HKEY_CURRENT_USER");
    case 0x80000002u:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case 0x80000003u:
        return QStringLiteral("HKEY_USERS");
    default:
        return std::nullopt;
    }
}

// The store path of a subkey below a root; nothing for a handle that is no root.
std::optional<QString> ruta(int32_t key, const QString& subkey) {
    const std::optional<QString> r = raiz(key);
    if (!r) {
        return std::nullopt;
    }
    QString s = ansi(subkey);
    // Backslashes become the store's slashes and leading ones are dropped. For example,
    // "\Software\X" under HKEY_CURRENT_USER gives "HKEY_CURRENT_USER/Software/X". An empty or
    // all-slash subkey names the root itself.
    s.replace(u'\\', u'/');
    while (s.startsWith(u'/')) {
        s.remove(0, 1);
    }
    return s.isEmpty() ? *r : *r + u'/' + s;
}

// The key opened as the platform opens an existing key: nothing when it does not exist.
std::optional<QString> abrirClave(int32_t key, const QString& subkey) {
    std::optional<QString> r = ruta(key, subkey);
    // The path must already exist in the store. An absent key is what makes DeleteValue,
    // QueryValue and both listings fail.
    if (!r || !ExisteClaveRegistro(*r)) {
        return std::nullopt;
    }
    return r;
}

// The text written for a TIPO_STRING value. Doubles and floats go through TextoNumero, booleans
// become True or False, and anything else uses QVariant's own conversion.
QString textoDe(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TextoNumero(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

// The number written for a TIPO_LONG value. Text goes through CLng, true becomes -1 and false 0,
// and other types go through double. A type that cannot become a double, or a conversion that
// raises ErrorEjecucion, gives nothing.
std::optional<int32_t> numeroDe(const QVariant& v) {
    try {
        switch (v.typeId()) {
        case QMetaType::QString:
            return CLng(v.toString());
        case QMetaType::Bool:
            return v.toBool() ? -1 : 0;
        default:
            return v.canConvert<double>() ? std::optional<int32_t>(CLng(v.toDouble())) : std::nullopt;
        }
    } catch (const ErrorEjecucion&) {
        return std::nullopt;
    }
}

} // namespace

bool cRegistro::CreateNewKey(int32_t key, const QString& subkey) const {
    const std::optional<QString> r = ruta(key, subkey);
    // The second existence check confirms that a created key is really there. An existing key
    // counts as success without anything being written.
    return r && (ExisteClaveRegistro(*r) || CrearClaveRegistro(*r)) && ExisteClaveRegistro(*r);
}

bool cRegistro::DeleteKey(int32_t key, const QString& subkey) const {
    const std::optional<QString> r = ruta(key, subkey);
    // No open is needed first: a known root is enough, and BorrarClaveSinSubclaves decides whether
    // the key goes.
    return r && BorrarClaveSinSubclaves(*r);
}

bool cRegistro::DeleteValue(int32_t key, const QString& subkey, const QString& valueName) const {
    const std::optional<QString> r = abrirClave(key, subkey);
    const QString nombre = ansi(valueName);
    // A value that cannot be read counts as absent, so deleting a missing value returns false.
    if (!r || !LeerValorRegistro(*r, nombre).isValid()) {
        return false;
    }
    CrearClaveRegistro(*r); // the key stays when its last value goes
    BorrarValorRegistro(*r, nombre);
    // Success is judged by reading the value back, not by the delete call.
    return !LeerValorRegistro(*r, nombre).isValid();
}

bool cRegistro::SetValue(int32_t key, const QString& subkey, const QString& valueName, const QVariant& value,
                         int32_t tipo) const {
    std::optional<QString> r = abrirClave(key, subkey);
    if (!r) {
        // A missing key is created and then opened again, and only then is the value written.
        if (!CreateNewKey(key, subkey)) {
            return false;
        }
        r = abrirClave(key, subkey);
        if (!r) {
            return false;
        }
    }
    const QString nombre = ansi(valueName);
    if (tipo == TIPO_STRING) {
        EscribirRegistro(*r, nombre, ansi(textoDe(value)));
    } else if (tipo == TIPO_LONG) {
        // A value that gives no number writes nothing, yet true is still returned.
        if (const std::optional<int32_t> n = numeroDe(value)) {
            EscribirNumeroRegistro(*r, nombre, *n);
        }
    }
    return true;
}

QVariant cRegistro::QueryValue(int32_t key, const QString& subkey, const QString& valueName,
                               const QVariant& predeterminado) const {
    QVariant valor;
    if (const std::optional<QString> r = abrirClave(key, subkey)) {
        valor = LeerValorRegistro(*r, ansi(valueName));
    }
    // An invalid default is the same as none, so a missing value then comes back invalid. A stored
    // value wins over the default, even an empty text.
    if (!valor.isValid() && predeterminado.isValid()) {
        return predeterminado;
    }
    return valor;
}

int32_t cRegistro::EnumKey(int32_t key, const QString& subkey, QStringList& nombres) const {
    const std::optional<QString> r = abrirClave(key, subkey);
    if (!r) {
        return -1;
    }
    // The caller's list is replaced here. On failure above, it is left as it was passed.
    nombres = SubclavesRegistro(*r);
    return static_cast<int32_t>(nombres.size());
}

int32_t cRegistro::EnumValue(int32_t key, const QString& subkey, QStringList& nombres) const {
    const std::optional<QString> r = abrirClave(key, subkey);
    if (!r) {
        return -1;
    }
    nombres = NombresValoresRegistro(*r);
    int32_t resultado = static_cast<int32_t>(nombres.size());
    for (QString& nombre : nombres) {
        // A text with its terminating zero must fit the buffer, as when the platform lists the values.
        const QVariant v = LeerValorRegistro(*r, nombre);
        // The test is code-page bytes plus one terminating zero. A 499-byte text fits the 500-byte
        // buffer; a 500-byte one does not. Such a value's name is blanked and the result becomes
        // -1, while the other names stay.
        if (v.typeId() == QMetaType::QString && codificarWindows1252(v.toString()).size() + 1 > kBufferValor) {
            nombre.clear();
            resultado = -1;
        }
    }
    return resultado;
}
