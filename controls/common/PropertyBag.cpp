/*
 * Keeps one control's settings as text under their names. Reading converts each value to the type
 * of the default it is given, and writing drops any value equal to its default. cargar and guardar
 * move the whole set to and from one section of an IniFile.
 */
#include "controls/common/PropertyBag.h"

#include "common/IniFile.h"

namespace {

QString comoTexto(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) {
        // Booleans are kept as "-1" and "0"; every other value is kept as QVariant's text for it.
        return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    return v.toString();
}

} // namespace

QVariant PropertyBag::ReadProperty(const QString& clave, const QVariant& predeterminado) const {
    const auto it = m_valores.constFind(clave);
    if (it == m_valores.cend()) {
        return predeterminado;
    }
    const QString& t = it.value();
    switch (predeterminado.typeId()) {
    case QMetaType::Bool:
        // Any text except "0" and "false" (in any case) reads as true, so "-1", "1" and "yes" are
        // all true.
        return QVariant(t != QStringLiteral("0") && t.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        QVariant v(t);
        // A text that does not convert, such as "abc" read with an Int default, gives the default
        // back.
        if (v.convert(predeterminado.metaType())) {
            return v;
        }
        return predeterminado;
    }
    default:
        return QVariant(t);
    }
}

void PropertyBag::WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) {
    // The comparison is made on text, so true and a stored "-1" count as equal. A value equal to
    // its default is removed, so the file keeps only the values that differ.
    if (comoTexto(valor) == comoTexto(predeterminado)) {
        m_valores.remove(clave);
    } else {
        m_valores.insert(clave, comoTexto(valor));
    }
}

void PropertyBag::cargar(const IniFile& diseno, const QString& seccion) {
    m_valores.clear();
    for (const QString& clave : diseno.claves(seccion)) {
        m_valores.insert(clave, diseno.valor(seccion, clave, QString()));
    }
}

void PropertyBag::guardar(IniFile& diseno, const QString& seccion) const {
    // The section is cleared first so that keys no longer in the bag do not stay in the file.
    diseno.borrarSeccion(seccion);
    for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it) {
        diseno.setValor(seccion, it.key(), it.value());
    }
}
