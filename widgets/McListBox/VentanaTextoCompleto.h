#pragma once

#include <QWidget>

// The floating window that shows the whole text of a list row cut off at the control's right edge.
// It takes no focus and lets the mouse through to the list below.
class VentanaTextoCompleto : public QWidget {
    Q_OBJECT

public:
    explicit VentanaTextoCompleto(QWidget* parent = nullptr);

    void mostrarTexto(const QString& texto, int margenSuperior);
    QString texto() const { return m_texto; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString m_texto;
    int m_margenSuperior = 0;
};
