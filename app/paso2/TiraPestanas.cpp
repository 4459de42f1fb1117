/*
 * Keeps every tab within the strip's width by scaling each tab's natural width down in proportion
 * to the total.
 */
#include "app/paso2/TiraPestanas.h"

#include "app/paso2/TiraPestanasAccesible.h"

TiraPestanas::TiraPestanas(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    TiraPestanasAccesible::instalar();
}

QSize TiraPestanas::tabSizeHint(int index) const {
    QSize tamano = QTabBar::tabSizeHint(index);
    int total = 0;
    for (int i = 0; i < count(); ++i) {
        total += QTabBar::tabSizeHint(i).width();
    }
    if (total > width() && width() > 0) {
        // Example: natural widths 120 and 80 in a 100-wide strip give 60 and 40; the qint64 keeps
        // the product from overflowing an int.
        tamano.setWidth(int(qint64(tamano.width()) * width() / total));
    }
    return tamano;
}

QSize TiraPestanas::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}
