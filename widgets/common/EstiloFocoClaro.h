#pragma once

#include <QProxyStyle>

class QWidget;

// The desktop style with a clear mark of the focus, drawn however the focus came (a click, Enter moving it,
// the program, a closed box): a dark ring just inside a push button's edge, and a dark frame where the
// style frames a focused caption (check boxes, options, the current tab). The style's own marks are a pale
// tint, shown only after a key moved the focus.
class EstiloFocoClaro : public QProxyStyle {
    Q_OBJECT

public:
    explicit EstiloFocoClaro(QObject* parent = nullptr);

    // Gives the style to every button, check box, option and tab strip under `raiz` that has no style of
    // its own; a skinned button's style sheet still draws its own focus.
    static void aplicar(QWidget* raiz);

    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* widget = nullptr) const override;
};
