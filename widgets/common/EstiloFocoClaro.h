#pragma once

#include <QProxyStyle>

// The desktop style with a clear mark of a push button's focus: a dark ring just inside its edge, drawn
// however the focus came. The style's own mark is a pale tint, shown only after a key moved the focus.
class EstiloFocoClaro : public QProxyStyle {
    Q_OBJECT

public:
    explicit EstiloFocoClaro(QObject* parent = nullptr);

    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;
};
