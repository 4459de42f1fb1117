#pragma once

#include "widgets/common/TablaAccesible.h"

class ListaReporte;

// The report list as assistive technology sees it: a table whose children are the column titles, then the
// cells row by row, each with its text, check mark and selected and current state. The rows are drawn, not
// widgets, so they are described here, and only the cells asked for are made.
class ListaReporteAccesible : public TablaAccesible {
public:
    explicit ListaReporteAccesible(ListaReporte* lista);

    // Registers the description for every ListaReporte of the program once; later calls do nothing.
    static void instalar();

    ListaReporte* lista() const;

    // The list.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }

private:
    // Child index of a cell; row -1 is the column titles. -1 past what an index counts.
    int indice(int fila, int columna) const {
        const qint64 i = (qint64(fila) + 1) * columnCount() + columna;
        return i < qint64(childCount()) ? int(i) : -1;
    }
    // The cell's description, made when first asked for; row -1 is the column titles.
    QAccessibleInterface* celda(int fila, int columna) const;
};
