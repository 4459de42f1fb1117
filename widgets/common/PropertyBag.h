#pragma once

#include "core/base/Look.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

class IniFile;

// The saved settings of one placed control: each key is read with a default and written only when
// it differs from that default. Values are kept as text, the way the window's design file holds them;
// key names match without regard to case.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) const;
    void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado);
    bool contiene(const QString& clave) const { return indice(clave) >= 0; }
    // The stored text of a key, or a null text.
    QString texto(const QString& clave) const;
    // The keys in the order they were written or read.
    QStringList claves() const;
    void limpiar() { m_valores.clear(); }

    // Colours are written "&H8000000F&"; decimal values (signed or not) and "0x" are read too.
    ColorWin leerColor(const QString& clave, ColorWin predeterminado) const;
    void escribirColor(const QString& clave, ColorWin valor, ColorWin predeterminado);
    QFont leerFuente(const QString& clave, const QFont& predeterminado) const;
    void escribirFuente(const QString& clave, const QFont& valor, const QFont& predeterminado);
    // A picture is kept inside the design as PNG data; a stored file name is read relative to the
    // design's folder. Null when the key is missing or the picture cannot be read.
    QPixmap leerImagen(const QString& clave) const;
    void escribirImagen(const QString& clave, const QPixmap& imagen);

    // The folder that stored picture names are relative to.
    const QString& carpeta() const { return m_carpeta; }
    void setCarpeta(const QString& carpeta) { m_carpeta = carpeta; }

    // One section of a design file holds one control's bag.
    void cargar(const IniFile& diseno, const QString& seccion);
    void guardar(IniFile& diseno, const QString& seccion) const;

private:
    // Names match without regard to case; the order of writing is kept for the design file.
    qsizetype indice(const QString& clave) const;
    void poner(const QString& clave, const QString& valor);
    void quitar(const QString& clave);

    QList<QPair<QString, QString>> m_valores;
    QString m_carpeta;
};
