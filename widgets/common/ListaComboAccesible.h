#pragma once

#include "widgets/common/HijosAccesibles.h"

#include <QAccessibleWidget>

class QListView;

// A combo box's list of entries as assistive technology sees it: a list whose children are the entries, each
// with its text and its selected and current state. The list lives in the combo's popup, hidden while the
// combo is closed: an entry is showing only while the popup is, and the current entry is focused only while
// the open list holds the focus.
class ListaComboAccesible : public QAccessibleWidget {
public:
    explicit ListaComboAccesible(QListView* vista);

    // Registers the description for the list of every combo box of the program once; later calls do nothing.
    static void instalar();

    QListView* vista() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    mutable HijosAccesibles m_entradas;
};
