/*
 * Holds a control's settings as an ordered list of key and value pairs. buscar scans the list
 * linearly, ignoring case, and every accessor goes through it.
 */
#include "platform/BolsaAjustes.h"

#include <QStringList>

qsizetype BolsaAjustes::buscar(const QString& clave) const {
    for (qsizetype i = 0; i < m_valores.size(); ++i) {
        if (m_valores.at(i).first.compare(clave, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QVariant BolsaAjustes::ReadProperty(const QString& clave, const QVariant& predeterminado) {
    const qsizetype i = buscar(clave);
    return i < 0 ? predeterminado : m_valores.at(i).second;
}

void BolsaAjustes::WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) {
    // The old entry is removed first, so a rewritten key moves to the end. A value equal to the
    // default leaves no entry, and ReadProperty then gives back the default.
    const qsizetype i = buscar(clave);
    if (i >= 0) {
        m_valores.removeAt(i);
    }
    if (valor != predeterminado) {
        m_valores.append({clave, valor});
    }
}

// Unlike WriteProperty, keeps the key's position and stores default values too.
void BolsaAjustes::poner(const QString& clave, const QVariant& valor) {
    const qsizetype i = buscar(clave);
    if (i >= 0) {
        m_valores[i].second = valor;
    } else {
        m_valores.append({clave, valor});
    }
}

bool BolsaAjustes::contiene(const QString& clave) const {
    return buscar(clave) >= 0;
}

QVariant BolsaAjustes::valor(const QString& clave) const {
    const qsizetype i = buscar(clave);
    return i < 0 ? QVariant() : m_valores.at(i).second;
}

QStringList BolsaAjustes::claves() const {
    QStringList r;
    for (const auto& par : m_valores) {
        r.append(par.first);
    }
    return r;
}
