#pragma once

#include "platform/QuillEditInterface.h"

#include <QList>
#include <QPair>

// A control's saved settings kept in memory, in the order they were written: what a window's design
// data holds for one placed control. Keys compare without regard to case.
class BolsaAjustes final : public QuillField::IBolsaPropiedades {
public:
    QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) override;
    // Keeps the value only when it differs from the default.
    void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) override;

    void poner(const QString& clave, const QVariant& valor);
    bool contiene(const QString& clave) const;
    QVariant valor(const QString& clave) const;
    const QList<QPair<QString, QVariant>>& valores() const { return m_valores; }
    QStringList claves() const;
    void limpiar() { m_valores.clear(); }

private:
    qsizetype buscar(const QString& clave) const;

    QList<QPair<QString, QVariant>> m_valores;
};
