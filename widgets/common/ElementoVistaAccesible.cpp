/*
 * Answers assistive-technology queries for one entry of an item view, reading its model index and
 * view. The name and description come from model roles, and the rectangle is mapped from viewport
 * to global coordinates. The state combines view visibility, selection model, current index and
 * item flags, and the toggle changes the selection. Invisibility is tested against the same
 * rectangle RectElementoAccesible returns, so the two agree on what is on screen.
 */
#include "widgets/common/ElementoVistaAccesible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

QString TextoElementoAccesible(const QModelIndex& indice, QAccessible::Text t) {
    if (t == QAccessible::Name) {
        const QString nombre = indice.data(Qt::AccessibleTextRole).toString();
        // An empty accessible text, not only a missing one, falls back to the displayed text.
        return nombre.isEmpty() ? indice.data(Qt::DisplayRole).toString() : nombre;
    }
    if (t == QAccessible::Description) {
        return indice.data(Qt::AccessibleDescriptionRole).toString();
    }
    return {};
}

QRect RectElementoAccesible(const QAbstractItemView& vista, const QModelIndex& indice) {
    const QRect r = vista.visualRect(indice);
    // A null rect is returned unmapped, so the caller sees an empty rect rather than a point at
    // the viewport's corner.
    return r.isNull() ? r : r.translated(vista.viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State EstadoElementoAccesible(const QAbstractItemView& vista, const QModelIndex& indice) {
    QAccessible::State s;
    const QRect visible(vista.viewport()->mapToGlobal(QPoint(0, 0)), vista.viewport()->size());
    // An entry scrolled outside the viewport counts as invisible even while the view shows.
    s.invisible = !vista.isVisible() || !visible.intersects(RectElementoAccesible(vista, indice));
    s.selected = vista.selectionModel() && vista.selectionModel()->isSelected(indice);
    s.focused = vista.currentIndex() == indice && vista.hasFocus() && vista.isVisible();
    const Qt::ItemFlags banderas = indice.flags();
    if (banderas & Qt::ItemIsSelectable) {
        s.selectable = true;
        // Only selectable entries report focusable, multi-selectable or extended-selectable.
        s.focusable = true;
        s.multiSelectable = vista.selectionMode() == QAbstractItemView::MultiSelection;
        s.extSelectable = vista.selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    const QVariant marca = indice.data(Qt::CheckStateRole);
    // A partially checked entry reads as not checked.
    s.checked = marca.isValid() && marca.toInt() == Qt::Checked;
    s.checkable = marca.isValid() && (banderas & Qt::ItemIsUserCheckable);
    s.disabled = !(banderas & Qt::ItemIsEnabled) || !vista.isEnabled();
    return s;
}

void AlternarElementoAccesible(QAbstractItemView& vista, const QModelIndex& indice) {
    QItemSelectionModel* seleccion = vista.selectionModel();
    // Without a selection model, or in NoSelection mode, the toggle does nothing.
    if (!seleccion || vista.selectionMode() == QAbstractItemView::NoSelection) {
        return;
    }
    if (seleccion->isSelected(indice)) {
        seleccion->select(indice, QItemSelectionModel::Deselect);
    } else {
        // In single selection the previously selected entry is cleared; in the other modes this
        // entry is added to the selection.
        seleccion->select(indice, vista.selectionMode() == QAbstractItemView::SingleSelection
                                      ? QItemSelectionModel::ClearAndSelect
                                      : QItemSelectionModel::Select);
    }
}
