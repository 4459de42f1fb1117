#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class PropertyBag;

// Base of the program's own controls: the container's Tag, the "property changed" notification that
// tells the host what its design file must save, and the read/write of the saved settings.
class ControlUsuario : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    explicit ControlUsuario(QWidget* parent = nullptr);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // The names of the properties set since the last save.
    const QSet<QString>& propiedadesCambiadas() const { return m_cambiadas; }
    void olvidarCambios() { m_cambiadas.clear(); }

    // InitProperties / ReadProperties / WriteProperties of the control's saved settings.
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag& bolsa) { (void)bolsa; }
    virtual void WriteProperties(PropertyBag& bolsa) const { (void)bolsa; }

signals:
    void propiedadCambiada(const QString& nombre);

protected:
    void PropertyChanged(const QString& nombre);

private:
    QString m_tag;
    QSet<QString> m_cambiadas;
};
