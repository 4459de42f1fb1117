/*
 * Paints a check box whose caption wraps once the widget is at least two text lines tall; shorter
 * boxes use the stock QCheckBox painting. The wrapped path draws the indicator, caption and focus
 * frame itself through the current style.
 */
#include "widgets/common/CasillaMultilinea.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CasillaMultilinea::CasillaMultilinea(const QString& texto, QWidget* parent) : QCheckBox(texto, parent) {}

bool CasillaMultilinea::wordWrap() const {
    // With a 16-pixel line height, a box 32 pixels tall or more counts as wrapping; one 31 pixels
    // tall does not.
    return height() >= 2 * fontMetrics().height();
}

QRect CasillaMultilinea::rectTexto() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, this);
}

void CasillaMultilinea::paintEvent(QPaintEvent* evento) {
    if (!wordWrap()) {
        QCheckBox::paintEvent(evento);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    // The indicator gets its own copy of the option, so changing its rect leaves the caption's
    // option untouched.
    QStyleOptionButton indicador = opcion;
    indicador.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, this);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicador);
    const QRect texto = rectTexto();
    p.drawItemText(texto, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic), palette(),
                   isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = style()->itemTextRect(
            fontMetrics(), texto, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), isEnabled(), text());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool CasillaMultilinea::hitButton(const QPoint& punto) const {
    // A click on empty space beside short wrapped lines still toggles the box.
    return rect().contains(punto);
}
