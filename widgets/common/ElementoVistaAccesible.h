#pragma once

#include <QAccessible>

class QAbstractItemView;
class QModelIndex;
class QRect;

// What an entry an item view draws tells assistive technology, read from its model index and its view.

// Its name (the accessible text the model gives, else the text shown) or its description.
QString TextoElementoAccesible(const QModelIndex& indice, QAccessible::Text t);

// Where it stands on the screen; empty while the view lays it out nowhere.
QRect RectElementoAccesible(const QAbstractItemView& vista, const QModelIndex& indice);

// Whether it shows, and its selection, focus, check mark and enabled state. A hidden view keeps its current
// entry and may keep the focus; neither is there for the reader.
QAccessible::State EstadoElementoAccesible(const QAbstractItemView& vista, const QModelIndex& indice);

// Its toggle, as an entry of any list's: selects it (alone, where the view selects one at a time) or clears it.
void AlternarElementoAccesible(QAbstractItemView& vista, const QModelIndex& indice);
