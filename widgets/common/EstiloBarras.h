#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

// The desktop style with a scroll bar's groove drawn once for each size, state and set of colours, and
// kept. The style draws a groove in some tenths of a millisecond, at every paint of every bar: three bars
// on a step took more than a millisecond. The kept picture is the style's own groove, so the bar looks
// exactly as the style draws it; an opaque groove is kept without alpha, which copies line by line.
class EstiloBarras : public QProxyStyle {
    Q_OBJECT

public:
    // The instance every list's scroll bars share; it lives as long as the application.
    static EstiloBarras* comun();
    // Gives both scroll bars of the area the shared style.
    static void aplicar(QAbstractScrollArea* area);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* pintor,
                            const QWidget* widget = nullptr) const override;

private:
    EstiloBarras();
};
