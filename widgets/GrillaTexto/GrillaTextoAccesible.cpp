/*
 * Shows GrillaTexto to assistive tools as a table whose children form a grid one row and one
 * column larger than the model. Index 0 is the corner, the rest of the first row are the column
 * titles, and the first column holds the row titles. celda builds each child as a
 * CeldaGrillaAccesible and passes it to celdaGuardada under a key taken from its position; child,
 * cellAt, childAt and a cell's title lookups all go through it. Cells read text, geometry and
 * state from their model index through shared helpers, and titles read from the header views.
 * Whole rows or columns cannot be selected, but they can be cleared.
 */
#include "widgets/GrillaTexto/GrillaTextoAccesible.h"

#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/common/ElementoVistaAccesible.h"
#include "widgets/common/InstalarAccesible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

namespace {

// A cell of the table; row -1 is a column's title, column -1 a row's title, both -1 the corner.
class CeldaGrillaAccesible : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    CeldaGrillaAccesible(GrillaTexto* grilla, int fila, int columna)
        : m_grilla(grilla), m_fila(fila), m_columna(columna) {}

    bool isValid() const override {
        // Rows and columns of -1 (titles and the corner) pass, since only the upper bounds are
        // checked. A deleted grid or a missing model makes the cell invalid.
        return m_grilla && m_grilla->model() && m_fila < m_grilla->model()->rowCount() &&
               m_columna < m_grilla->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    // Reports the native window of the grid's top-level window.
    QWindow* window() const override { return m_grilla ? m_grilla->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grilla.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override {
        if (m_fila < 0 && m_columna < 0) {
            return QAccessible::Pane;
        }
        return m_fila < 0 ? QAccessible::ColumnHeader : m_columna < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text t) const override {
        // The corner carries no text.
        if (!isValid() || (m_fila < 0 && m_columna < 0)) {
            return {};
        }
        if (m_fila < 0 || m_columna < 0) {
            // Titles carry only a Name, taken from the model's headerData.
            if (t != QAccessible::Name) {
                return {};
            }
            const bool columna = m_fila < 0;
            return m_grilla->model()
                ->headerData(columna ? m_columna : m_fila, columna ? Qt::Horizontal : Qt::Vertical)
                .toString();
        }
        return TextoElementoAccesible(indice(), t);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || (m_fila < 0 && m_columna < 0)) {
            return {};
        }
        if (m_fila < 0 || m_columna < 0) {
            // Column titles (row -1) measure against the horizontal header, row titles against the
            // vertical one.
            const QHeaderView* cabecera = titulos();
            if (!cabecera) {
                return {};
            }
            const int seccion = m_fila < 0 ? m_columna : m_fila;
            // Section positions are in the header viewport's coordinates. A section at x 150 with
            // width 80 gives (150, 0, 80, height), which is then shifted by the viewport's screen
            // origin.
            const int desde = cabecera->sectionViewportPosition(seccion);
            const QRect r = m_fila < 0 ? QRect(desde, 0, cabecera->sectionSize(seccion), cabecera->height())
                                       : QRect(0, desde, cabecera->width(), cabecera->sectionSize(seccion));
            return r.translated(cabecera->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return RectElementoAccesible(*m_grilla, indice());
    }

    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State s;
            s.invalid = true;
            return s;
        }
        if (m_fila < 0 || m_columna < 0) {
            QAccessible::State s;
            const QHeaderView* cabecera = titulos();
            // GrillaTexto hides its vertical header, so row titles report themselves invisible.
            s.invisible = !cabecera || !cabecera->isVisible();
            return s;
        }
        QAccessible::State s = EstadoElementoAccesible(*m_grilla, indice());
        // Editability comes from the model's flags for the cell.
        s.editable = bool(indice().flags() & Qt::ItemIsEditable);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // Titles and the corner offer neither the table cell nor the action interface.
        if (m_fila < 0 || m_columna < 0) {
            return nullptr;
        }
        if (tipo == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (tipo == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // The table cell.
    bool isSelected() const override {
        return isValid() && m_grilla->selectionModel() && m_grilla->selectionModel()->isSelected(indice());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {titulo(-1, m_columna)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {titulo(m_fila, -1)}; }
    int columnIndex() const override { return m_columna; }
    int rowIndex() const override { return m_fila; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Its one action, as any table cell's: toggling selects or clears it.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& nombre) override {
        if (isValid() && nombre == toggleAction()) {
            AlternarElementoAccesible(*m_grilla, indice());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // For a title or the corner, this index is invalid.
    QModelIndex indice() const { return m_grilla->model()->index(m_fila, m_columna); }
    const QHeaderView* titulos() const {
        return m_fila < 0 ? m_grilla->horizontalHeader() : m_grilla->verticalHeader();
    }
    QAccessibleInterface* titulo(int fila, int columna) const {
        // Reaches the title through the table's own interface, and gives null when the table has
        // none.
        auto* tabla = static_cast<GrillaTextoAccesible*>(parent()->tableInterface());
        return tabla ? tabla->celda(fila, columna) : nullptr;
    }

    QPointer<GrillaTexto> m_grilla;
    int m_fila;
    int m_columna;
};

} // namespace

GrillaTextoAccesible::GrillaTextoAccesible(GrillaTexto* grilla) : TablaAccesible(grilla) {}

void GrillaTextoAccesible::instalar() {
    InstalarAccesible<GrillaTexto, GrillaTextoAccesible>();
}

GrillaTexto* GrillaTextoAccesible::grilla() const {
    return static_cast<GrillaTexto*>(widget());
}

int GrillaTextoAccesible::rowCount() const {
    // Without a model, the table has no rows and no columns.
    return grilla()->model() ? grilla()->model()->rowCount() : 0;
}

int GrillaTextoAccesible::columnCount() const {
    return grilla()->model() ? grilla()->model()->columnCount() : 0;
}

int GrillaTextoAccesible::childCount() const {
    // One extra row for the column titles and one extra column for the row titles. For example, 3
    // rows by 2 columns give 4 × 3 = 12 children.
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* GrillaTextoAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // With 2 columns, index 7 gives 7 / 3 − 1 = 1 and 7 % 3 − 1 = 0, so row 1, column 0. Index 0
    // gives (−1, −1), the corner.
    return celda(index / (columnCount() + 1) - 1, index % (columnCount() + 1) - 1);
}

QAccessibleInterface* GrillaTextoAccesible::celda(int fila, int columna) const {
    if (fila < -1 || fila >= rowCount() || columna < -1 || columna >= columnCount()) {
        return nullptr;
    }
    // The key is the child index itself, so this is the inverse of child(): row 1, column 0 with 2
    // columns gives 2 × 3 + 0 + 1 = 7.
    const int clave = (fila + 1) * (columnCount() + 1) + columna + 1;
    return celdaGuardada(clave, [&] { return new CeldaGrillaAccesible(grilla(), fila, columna); });
}

int GrillaTextoAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    const auto* celda = dynamic_cast<const CeldaGrillaAccesible*>(hijo);
    // Interfaces of another kind, invalid cells, or cells of another table give -1.
    if (!celda || !celda->isValid() || celda->parent() != this) {
        return -1;
    }
    return (celda->rowIndex() + 1) * (columnCount() + 1) + celda->columnIndex() + 1;
}

QAccessibleInterface* GrillaTextoAccesible::cellAt(int row, int column) const {
    // Only data cells are reached here; titles come through celda.
    return row >= 0 && column >= 0 ? celda(row, column) : nullptr;
}

QAccessibleInterface* GrillaTextoAccesible::childAt(int x, int y) const {
    const QHeaderView* cabecera = grilla()->horizontalHeader();
    const QPoint enCabecera = cabecera->viewport()->mapFromGlobal(QPoint(x, y));
    if (cabecera->isVisible() && cabecera->viewport()->rect().contains(enCabecera)) {
        // A point past the last section gives -1, which makes it the corner.
        return celda(-1, cabecera->logicalIndexAt(enCabecera.x()));
    }
    // Outside the header, the point is looked up among the grid's cells in its own viewport.
    const QModelIndex i = grilla()->indexAt(grilla()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
}

QString GrillaTextoAccesible::columnDescription(int column) const {
    return column >= 0 && column < columnCount() ? grilla()->model()->headerData(column, Qt::Horizontal).toString()
                                                 : QString();
}

QString GrillaTextoAccesible::rowDescription(int row) const {
    return row >= 0 && row < rowCount() ? grilla()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

QList<int> GrillaTextoAccesible::selectedRows() const {
    QList<int> filas;
    if (QItemSelectionModel* s = grilla()->selectionModel()) {
        // Qt counts a row only when every column of it is selected.
        for (const QModelIndex& i : s->selectedRows()) {
            filas << i.row();
        }
    }
    return filas;
}

QList<int> GrillaTextoAccesible::selectedColumns() const {
    QList<int> columnas;
    if (QItemSelectionModel* s = grilla()->selectionModel()) {
        for (const QModelIndex& i : s->selectedColumns()) {
            columnas << i.column();
        }
    }
    return columnas;
}

int GrillaTextoAccesible::selectedCellCount() const {
    return grilla()->selectionModel() ? int(grilla()->selectionModel()->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> GrillaTextoAccesible::selectedCells() const {
    QList<QAccessibleInterface*> celdas;
    if (QItemSelectionModel* s = grilla()->selectionModel()) {
        for (const QModelIndex& i : s->selectedIndexes()) {
            celdas << cellAt(i.row(), i.column());
        }
    }
    return celdas;
}

bool GrillaTextoAccesible::isRowSelected(int row) const {
    return grilla()->selectionModel() && grilla()->selectionModel()->isRowSelected(row, QModelIndex());
}

bool GrillaTextoAccesible::isColumnSelected(int column) const {
    return grilla()->selectionModel() && grilla()->selectionModel()->isColumnSelected(column, QModelIndex());
}

bool GrillaTextoAccesible::selectRow(int) {
    // One cell at a time, as the table lets the user choose.
    return false;
}

bool GrillaTextoAccesible::selectColumn(int) {
    return false;
}

bool GrillaTextoAccesible::unselectRow(int row) {
    QItemSelectionModel* s = grilla()->selectionModel();
    if (!s || row < 0 || row >= rowCount()) {
        return false;
    }
    // Deselect with Rows, starting from column 0, clears every cell of that row.
    s->select(grilla()->model()->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool GrillaTextoAccesible::unselectColumn(int column) {
    QItemSelectionModel* s = grilla()->selectionModel();
    if (!s || column < 0 || column >= columnCount()) {
        return false;
    }
    // Deselect with Columns, starting from row 0, clears every cell of that column.
    s->select(grilla()->model()->index(0, column), QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}
