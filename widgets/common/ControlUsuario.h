#pragma once

#include <QFont>
#include <QSet>
#include <QString>
#include <QWidget>

class PropertyBag;

// Base of the program's own controls: the container's Tag, the "property changed" notification that
// tells the host what its design file must save, the read/write of the saved settings, and the
// container's geometry in twips (Left, Top, Width, Height).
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

    // The class name the host window's design gives the control ("Orvelle.upDown").
    QString claseDiseno() const;
    // The container's font: what a "Font" setting defaults to.
    QFont fuenteAmbiente() const;

    // Geometry in twips. A value set here reads back exactly while the widget keeps the pixel
    // geometry it was rounded to; after the widget is moved or resized in pixels it reads pixels x 15.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void moverTwips(double izquierda, double arriba, double ancho, double alto);

signals:
    void propiedadCambiada(const QString& nombre);

protected:
    void PropertyChanged(const QString& nombre);

private:
    QString m_tag;
    QSet<QString> m_cambiadas;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
};
