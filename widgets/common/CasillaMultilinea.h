#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines when the box is taller than one line, as the
// classic check box does; a one-line box draws as any check box. The whole box answers clicks.
class CasillaMultilinea : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap)

public:
    explicit CasillaMultilinea(const QString& texto, QWidget* parent = nullptr);

    // True when the caption has room for more than one line.
    bool wordWrap() const;
    // The rectangle the caption is drawn in.
    QRect rectTexto() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& punto) const override;
};
