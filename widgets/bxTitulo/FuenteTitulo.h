#pragma once

#include <QFont>
#include <QPointer>

class bxTitulo;

// The caption's font object as the band hands it out: changing it (the host makes it bold) changes
// the caption at once, with no layout and no change notice.
class FuenteTitulo {
public:
    explicit FuenteTitulo(bxTitulo* titulo);

    QFont fuente() const;
    operator QFont() const { return fuente(); }

    bool Bold() const { return fuente().bold(); }
    void setBold(bool negrita);
    bool Italic() const { return fuente().italic(); }
    void setItalic(bool cursiva);
    bool Underline() const { return fuente().underline(); }
    void setUnderline(bool subrayado);
    double Size() const { return fuente().pointSizeF(); }
    void setSize(double puntos);
    QString Name() const { return fuente().family(); }
    void setName(const QString& nombre);

private:
    void cambiar(const QFont& nueva);

    QPointer<bxTitulo> m_titulo;
};
