#pragma once

#include <QPixmap>
#include <QWidget>

// One arrow of the spin box: a picture that reports the press, the release and the click (a release
// over the arrow after a press on it).
class FlechaUpDown : public QWidget {
    Q_OBJECT

public:
    explicit FlechaUpDown(QWidget* parent = nullptr);
    void setImagen(const QPixmap& imagen);
    const QPixmap& imagen() const { return m_imagen; }

signals:
    void presionada();
    void soltada();
    void pulsada();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QPixmap m_imagen;
    bool m_presionada = false;
};
