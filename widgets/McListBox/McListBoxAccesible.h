#pragma once

#include <QAccessibleWidget>
#include <QHash>

class McListBox;

// The owner-drawn list as assistive technology sees it: a list whose children are its rows, each
// with its text and its selected and current state. The rows are drawn, not widgets, so they are
// described here.
class McListBoxAccesible : public QAccessibleWidget {
public:
    explicit McListBoxAccesible(McListBox* lista);
    ~McListBoxAccesible() override;

    // Registers the description for every McListBox of the program once; later calls do nothing.
    static void instalar();
    // Tells listening assistive technology that the selection or the current row changed.
    static void avisarSeleccion(McListBox* lista);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    McListBox* lista() const;

private:
    mutable QHash<int, QAccessible::Id> m_filas;
};
