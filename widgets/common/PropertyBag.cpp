/*
 * Keeps one control's settings as an ordered list of key and text pairs, found by a linear search
 * that ignores case (indice), then added or replaced (poner) or dropped (quitar). The typed
 * readers turn the stored text back into a value, and fall back to the caller's default when the
 * key is missing or the text does not parse. The writers store text, and drop the key instead when
 * the value's text equals the default's. cargar and guardar move the whole list to and from one
 * section of a design file; cargar also sets the folder that relative picture names are resolved
 * against.
 */
#include "widgets/common/PropertyBag.h"

#include "core/base/IniFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// Booleans become "-1" and "0", so a true flag is written as "-1". Every other type uses
// QVariant's own text conversion.
QString comoTexto(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    return v.toString();
}

const QString kPrefijoPng = QStringLiteral("data:image/png;base64,");

// Accepts "&H…" (with or without a closing '&'), "0x…" or a plain decimal. Anything from the
// signed 32-bit minimum up to 0xFFFFFFFF fits, and the value is reinterpreted as 32 unsigned bits.
// For example, "-1" gives 0xFFFFFFFF, and "&H8000000F&" gives 0x8000000F.
std::optional<ColorWin> leerNumeroColor(QString t) {
    t = t.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        if (t.endsWith(QLatin1Char('&'))) {
            t.chop(1);
        }
        v = t.mid(2).toLongLong(&ok, 16);
    } else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        v = t.mid(2).toLongLong(&ok, 16);
    } else {
        v = t.toLongLong(&ok, 10);
    }
    // Text that does not parse, or that falls outside that range, gives no colour, so the caller's
    // default is used.
    if (!ok || v < -2147483648LL || v > 0xFFFFFFFFLL) {
        return std::nullopt;
    }
    return static_cast<ColorWin>(static_cast<uint32_t>(v));
}

// Eight upper-case hex digits padded with zeros. For example, 0xFF gives "&H000000FF&".
QString textoColor(ColorWin c) {
    return QStringLiteral("&H%1&").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Returns the first match, or -1. For example, "backcolor" finds a key stored as "BackColor".
qsizetype PropertyBag::indice(const QString& clave) const {
    for (qsizetype i = 0; i < m_valores.size(); ++i) {
        if (m_valores[i].first.compare(clave, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// Replacing a value keeps the key's first spelling and its place in the list. A new key goes at
// the end.
void PropertyBag::poner(const QString& clave, const QString& valor) {
    const qsizetype i = indice(clave);
    if (i >= 0) {
        m_valores[i].second = valor;
    } else {
        m_valores.append({clave, valor});
    }
}

void PropertyBag::quitar(const QString& clave) {
    const qsizetype i = indice(clave);
    if (i >= 0) {
        m_valores.removeAt(i);
    }
}

QString PropertyBag::texto(const QString& clave) const {
    const qsizetype i = indice(clave);
    return i >= 0 ? m_valores[i].second : QString();
}

QStringList PropertyBag::claves() const {
    QStringList lista;
    for (const auto& par : m_valores) {
        lista.append(par.first);
    }
    return lista;
}

QVariant PropertyBag::ReadProperty(const QString& clave, const QVariant& predeterminado) const {
    const qsizetype i = indice(clave);
    if (i < 0) {
        return predeterminado;
    }
    const QString& t = m_valores[i].second;
    switch (predeterminado.typeId()) {
    case QMetaType::Bool:
        // Any text except "0" or "false" (in any case) reads as true, so both "-1" and "True" give
        // true.
        return QVariant(t != QStringLiteral("0") && t.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        // The text is converted to the default's numeric type. If it does not convert, such as
        // "abc" read as an Int, the default is returned instead.
        QVariant v(t);
        if (v.convert(predeterminado.metaType())) {
            return v;
        }
        return predeterminado;
    }
    default:
        // Strings and every other type come back as the raw text.
        return QVariant(t);
    }
}

void PropertyBag::WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) {
    // Comparing the two text forms means a value equal to its default leaves no key in the design
    // file.
    if (comoTexto(valor) == comoTexto(predeterminado)) {
        quitar(clave);
    } else {
        poner(clave, comoTexto(valor));
    }
}

ColorWin PropertyBag::leerColor(const QString& clave, ColorWin predeterminado) const {
    const qsizetype i = indice(clave);
    return i < 0 ? predeterminado : leerNumeroColor(m_valores[i].second).value_or(predeterminado);
}

void PropertyBag::escribirColor(const QString& clave, ColorWin valor, ColorWin predeterminado) {
    if (valor == predeterminado) {
        quitar(clave);
    } else {
        poner(clave, textoColor(valor));
    }
}

QFont PropertyBag::leerFuente(const QString& clave, const QFont& predeterminado) const {
    const qsizetype i = indice(clave);
    QFont f;
    // A missing key, or text that QFont::fromString rejects, gives the default font.
    return i >= 0 && f.fromString(m_valores[i].second) ? f : predeterminado;
}

void PropertyBag::escribirFuente(const QString& clave, const QFont& valor, const QFont& predeterminado) {
    if (valor == predeterminado) {
        quitar(clave);
    } else {
        poner(clave, valor.toString());
    }
}

QPixmap PropertyBag::leerImagen(const QString& clave) const {
    const QString t = texto(clave);
    if (t.isEmpty()) {
        return QPixmap();
    }
    QPixmap imagen;
    // The picture is kept inline as base64 PNG after the data-URI prefix.
    if (t.startsWith(kPrefijoPng)) {
        imagen.loadFromData(QByteArray::fromBase64(t.mid(kPrefijoPng.size()).toLatin1()), "PNG");
        return imagen;
    }
    // A name that is absolute, a resource path starting with ':', or any name when no folder is
    // known is used as it stands. Otherwise it is joined to the design's folder.
    const QString ruta = QFileInfo(t).isAbsolute() || t.startsWith(QLatin1Char(':')) || m_carpeta.isEmpty()
                             ? t
                             : QDir(m_carpeta).filePath(t);
    imagen.load(ruta);
    return imagen;
}

void PropertyBag::escribirImagen(const QString& clave, const QPixmap& imagen) {
    if (imagen.isNull()) {
        quitar(clave);
        return;
    }
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    // The picture is always re-encoded as PNG, whatever format it was loaded from. A null picture
    // removes the key instead.
    imagen.save(&buffer, "PNG");
    poner(clave, kPrefijoPng + QString::fromLatin1(datos.toBase64()));
}

void PropertyBag::cargar(const IniFile& diseno, const QString& seccion) {
    m_valores.clear();
    // A design with no path leaves the previous folder in place.
    if (!diseno.ruta().isEmpty()) {
        m_carpeta = QFileInfo(diseno.ruta()).absolutePath();
    }
    for (const QString& clave : diseno.claves(seccion)) {
        if (indice(clave) < 0) { // the first of duplicate keys wins
            m_valores.append({clave, diseno.valor(seccion, clave, QString())});
        }
    }
}

void PropertyBag::guardar(IniFile& diseno, const QString& seccion) const {
    // The section is cleared first, so keys dropped from the list since the last load do not
    // survive in the file.
    diseno.borrarSeccion(seccion);
    for (const auto& par : m_valores) {
        diseno.setValor(seccion, par.first, par.second);
    }
}
