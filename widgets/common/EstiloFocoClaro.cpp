/*
 * A proxy of the application style that adds a dark one-pixel focus mark, on top of what the base
 * style draws, to a focused and enabled push button or tab label, and that replaces the style's
 * focus frame for other widgets. aplicar hands one instance, owned by the root widget, to the
 * buttons and tab bars found under it at that moment.
 */
#include "widgets/common/EstiloFocoClaro.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>

namespace {
// The dark blue of the program's look, clear on a light face.
const QColor kAnillo(18, 65, 113);
} // namespace

// No base style is passed, so QProxyStyle draws with the application's style; the parent makes the
// widget tree delete the style along with it.
EstiloFocoClaro::EstiloFocoClaro(QObject* parent) {
    setParent(parent);
}

void EstiloFocoClaro::aplicar(QWidget* raiz) {
    // One style per call, owned by raiz; widgets added under raiz after the call don't get it.
    auto* estilo = new EstiloFocoClaro(raiz);
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        // WA_SetStyle marks a widget that already has a style of its own, such as one from a style
        // sheet, and that widget keeps it.
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w)) && !w->testAttribute(Qt::WA_SetStyle)) {
            w->setStyle(estilo);
        }
    }
}

void EstiloFocoClaro::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                  const QWidget* widget) const {
    QProxyStyle::drawControl(elemento, opcion, pintor, widget);
    const bool boton = elemento == CE_PushButton;
    // The current tab's caption, framed inside its tab as the style frames it.
    const bool pestana = elemento == CE_TabBarTabLabel;
    if ((!boton && !pestana) || !(opcion->state & State_HasFocus) || !(opcion->state & State_Enabled)) {
        return;
    }
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setBrush(Qt::NoBrush);
    pintor->setPen(QPen(kAnillo, 1));
    // A push button gets two nested rings (i = 2 and 3), a tab label one (i = 3). An unantialiased
    // 1-pixel drawRect covers width+1 pixels, so for an 80×24 button and i = 2 the rect
    // (2,2,75,19) ends at x = 77, two pixels in from the right edge as from the left.
    for (int i = boton ? 2 : 3; i <= 3; ++i) {
        pintor->drawRect(opcion->rect.adjusted(i, i, -i - 1, -i - 1));
    }
    pintor->restore();
}

void EstiloFocoClaro::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                    const QWidget* widget) const {
    // A push button has its ring already.
    if (elemento != PE_FrameFocusRect || !(opcion->state & State_HasFocus) ||
        qobject_cast<const QPushButton*>(widget)) {
        QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
        return;
    }
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setBrush(Qt::NoBrush);
    pintor->setPen(QPen(kAnillo, 1, Qt::SolidLine));
    // The -1 keeps the right and bottom lines inside opcion->rect, for the same width+1 reason.
    pintor->drawRect(opcion->rect.adjusted(0, 0, -1, -1));
    pintor->restore();
}
