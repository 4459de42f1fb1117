#pragma once

#include "widgets/common/TablaAccesible.h"

class GrillaTexto;

// The text table as assistive technology sees it, laid out as the toolkit lays out any table (the corner,
// the column titles, then each row's title and cells), so the moves the view announces name the right cell.
// A cell is drawn, not a widget, so it is described here: it is showing only while the table is, and the
// current cell is focused only while the table holds the focus.
class GrillaTextoAccesible : public TablaAccesible {
public:
    explicit GrillaTextoAccesible(GrillaTexto* grilla);

    // Registers the description for every GrillaTexto of the program once; later calls do nothing.
    static void instalar();

    GrillaTexto* grilla() const;

    // The tree.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;

    // The child at a row and column; -1 stands for the titles (both -1: the corner).
    QAccessibleInterface* celda(int fila, int columna) const;
};
