#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class IniFile;

// The saved settings of one placed control: each key is read with a default and written only when
// it differs from that default. Values are kept as text, the way the window's design file holds them.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) const;
    void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado);
    bool contiene(const QString& clave) const { return m_valores.contains(clave); }
    const QMap<QString, QString>& valores() const { return m_valores; }
    void limpiar() { m_valores.clear(); }

    // One section of a design file holds one control's bag.
    void cargar(const IniFile& diseno, const QString& seccion);
    void guardar(IniFile& diseno, const QString& seccion) const;

private:
    QMap<QString, QString> m_valores;
};
