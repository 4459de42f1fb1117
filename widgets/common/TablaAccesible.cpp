#include "widgets/common/TablaAccesible.h"

TablaAccesible::TablaAccesible(QAbstractItemView* vista) : QAccessibleWidget(vista, QAccessible::Table) {}

QAbstractItemView* TablaAccesible::vista() const {
    return static_cast<QAbstractItemView*>(widget());
}

void* TablaAccesible::interface_cast(QAccessible::InterfaceType tipo) {
    if (tipo == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessibleInterface* TablaAccesible::focusChild() const {
    // A hidden view keeps its current cell and may keep the focus; neither is there for the reader.
    const QModelIndex actual = vista()->currentIndex();
    return actual.isValid() && vista()->hasFocus() && vista()->isVisible() ? cellAt(actual.row(), actual.column())
                                                                           : nullptr;
}

void TablaAccesible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Rows and columns move with any change; the cells are made again as they are asked for.
    m_celdas.olvidar();
}
