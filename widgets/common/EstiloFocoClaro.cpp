#include "widgets/common/EstiloFocoClaro.h"

#include <QPainter>
#include <QStyleOption>

namespace {
// The dark blue of the program's look, clear on a light face.
const QColor kAnillo(18, 65, 113);
} // namespace

EstiloFocoClaro::EstiloFocoClaro(QObject* parent) {
    setParent(parent);
}

void EstiloFocoClaro::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                  const QWidget* widget) const {
    QProxyStyle::drawControl(elemento, opcion, pintor, widget);
    if (elemento != CE_PushButton || !(opcion->state & State_HasFocus) || !(opcion->state & State_Enabled)) {
        return;
    }
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setBrush(Qt::NoBrush);
    pintor->setPen(QPen(kAnillo, 1));
    for (int i = 2; i <= 3; ++i) {
        pintor->drawRect(opcion->rect.adjusted(i, i, -i - 1, -i - 1));
    }
    pintor->restore();
}
