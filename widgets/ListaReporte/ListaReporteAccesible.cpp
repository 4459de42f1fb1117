/*
 * Describes the report list to assistive technology as a table whose child indices run over the
 * column titles first, then the cells row by row, each at (row + 1) * columns + column.
 * ListaReporteAccesible answers the table's questions from the list's model and selection model,
 * and hands out CeldaAccesible objects for single cells or titles, made through celdaGuardada
 * under a 64-bit key. A cell keeps only a QPointer to the list and its row and column, so each
 * call reads the model afresh. Selection changes go through the list's 1-based setSeleccionado.
 */
#include "widgets/ListaReporte/ListaReporteAccesible.h"

#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/common/ElementoVistaAccesible.h"
#include "widgets/common/InstalarAccesible.h"

#include <QHeaderView>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace {

// A cell of the list, or a column title when the row is -1.
class CeldaAccesible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    // Row -1 makes a column title; the cell stores no text or state of its own, only where it is.
    CeldaAccesible(ListaReporte* lista, int fila, int columna) : m_lista(lista), m_fila(fila), m_columna(columna) {}

    bool isValid() const override {
        // A title's row of -1 always passes the row test; a cell turns invalid once the list is
        // destroyed, since the QPointer then reads null, or once rows or columns are removed below
        // its position.
        return m_lista && m_fila < m_lista->modelo().cantidad() && m_columna < m_lista->modelo().cantidadColumnas();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_lista ? m_lista->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_lista.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return m_fila < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            // Name is the title for row -1, otherwise the model's text at the 0-based row and
            // column.
            return m_fila < 0 ? m_lista->modelo().columna(m_columna).texto : m_lista->modelo().texto(m_fila, m_columna);
        }
        // A cell of a record's values tells whose it is: its record's number, read with the record's mark.
        if (t == QAccessible::Description && m_fila >= 0 && m_columna > 0 && m_lista->casillas()) {
            return m_lista->modelo().texto(m_fila, 0);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        if (m_fila < 0) {
            const QHeaderView* cabecera = m_lista->horizontalHeader();
            // The title's rectangle is its header section as placed in the header's viewport, so
            // scrolling the header shifts it, then moved to screen coordinates.
            const QRect r(cabecera->sectionViewportPosition(m_columna), 0, cabecera->sectionSize(m_columna),
                          cabecera->height());
            return r.translated(cabecera->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return RectElementoAccesible(*m_lista, indiceModelo());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            return s;
        }
        if (m_fila < 0) {
            // A title is there while the header is, scrolled out of sight or not.
            s.invisible = !m_lista->horizontalHeader()->isVisible();
            s.disabled = !m_lista->horizontalHeader()->isEnabled();
            return s;
        }
        // A hidden list keeps its current cell and may keep the focus; neither is there for the reader.
        const QRect vista(m_lista->mapToGlobal(QPoint(0, 0)), m_lista->size());
        // Both rectangles are global, so a cell scrolled outside the list's area on screen counts
        // as invisible.
        s.invisible = !m_lista->isVisible() || !vista.intersects(rect());
        const QModelIndex i = indiceModelo();
        s.selected = m_lista->selectionModel()->isSelected(i);
        s.focused = m_lista->selectionModel()->currentIndex() == i && m_lista->hasFocus() && m_lista->isVisible();
        // The mark is the record's: every cell of its row reads it, as Space toggles it from any of them.
        const QModelIndex casilla = i.siblingAtColumn(0);
        const QVariant marca = casilla.data(Qt::CheckStateRole);
        s.checked = marca.isValid() && marca.toInt() == Qt::Checked;
        s.checkable = marca.isValid() && (casilla.flags() & Qt::ItemIsUserCheckable);
        s.selectable = true;
        s.focusable = true;
        // Only plain MultiSelection counts as multi-selectable; ExtendedSelection, which the list
        // starts with, sets extSelectable instead.
        s.multiSelectable = m_lista->selectionMode() == QAbstractItemView::MultiSelection;
        s.extSelectable = m_lista->selectionMode() == QAbstractItemView::ExtendedSelection;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // Titles expose neither the table-cell nor the action interface, so they are read only as
        // column headers.
        if (tipo == QAccessible::TableCellInterface && m_fila >= 0) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (tipo == QAccessible::ActionInterface && m_fila >= 0) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // The table cell.
    bool isSelected() const override { return isValid() && m_lista->selectionModel()->isSelected(indiceModelo()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* tabla = parent();
        // The parent's table interface is this list's ListaReporteAccesible, and child(m_columna)
        // is this column's title because the first columnCount children are the titles: with 3
        // columns, child(2) gives row 2 / 3 - 1 = -1, column 2.
        if (auto* t = tabla ? tabla->tableInterface() : nullptr) {
            auto* lista = static_cast<ListaReporteAccesible*>(t);
            return {lista->child(m_columna)};
        }
        return {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_columna; }
    int rowIndex() const override { return m_fila; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Its one action, as a table cell's: toggling selects or clears its row.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& nombre) override {
        if (!isValid() || nombre != toggleAction() || m_lista->selectionMode() == QAbstractItemView::NoSelection) {
            return;
        }
        const bool seleccionada = isSelected();
        // In single selection the other row is cleared first, so selecting this one leaves it
        // alone selected; clearing a selected row needs no such step.
        if (!seleccionada && m_lista->selectionMode() == QAbstractItemView::SingleSelection) {
            m_lista->clearSelection();
        }
        // setSeleccionado counts rows from 1, hence m_fila + 1; it goes through the selection
        // model, whose change also sets the model's Seleccionado mark.
        m_lista->setSeleccionado(m_fila + 1, !seleccionada);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex indiceModelo() const { return m_lista->modelo().index(m_fila, m_columna); }

    QPointer<ListaReporte> m_lista;
    int m_fila;
    int m_columna;
};

} // namespace

ListaReporteAccesible::ListaReporteAccesible(ListaReporte* lista) : TablaAccesible(lista) {}

void ListaReporteAccesible::instalar() {
    InstalarAccesible<ListaReporte, ListaReporteAccesible>();
}

ListaReporte* ListaReporteAccesible::lista() const {
    return static_cast<ListaReporte*>(widget());
}

int ListaReporteAccesible::rowCount() const {
    return lista()->modelo().cantidad();
}

int ListaReporteAccesible::columnCount() const {
    return lista()->modelo().cantidadColumnas();
}

int ListaReporteAccesible::childCount() const {
    // A million records by ten thousand heads is more children than an index can count: the ones past it
    // are still reached as cells of the table.
    return int(std::min<qint64>((qint64(rowCount()) + 1) * columnCount(), std::numeric_limits<int>::max()));
}

QAccessibleInterface* ListaReporteAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // With 4 columns, index 9 gives row 9 / 4 - 1 = 1 and column 9 % 4 = 1, while index 3 gives
    // row -1, the title of column 3. With no columns childCount is 0, so the range check returns
    // before the division is reached.
    return celda(index / columnCount() - 1, index % columnCount());
}

QAccessibleInterface* ListaReporteAccesible::celda(int fila, int columna) const {
    // The key has the child index's layout but is worked out in 64 bits, so cells beyond what an
    // int index reaches still get a key of their own.
    const qint64 clave = (qint64(fila) + 1) * columnCount() + columna;
    return celdaGuardada(clave, [&] { return new CeldaAccesible(lista(), fila, columna); });
}

int ListaReporteAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    const auto* celda = dynamic_cast<const CeldaAccesible*>(hijo);
    // Only cells of this same list count: another kind of interface, a cell whose row or column
    // has gone, or a cell of another list gives -1.
    if (!celda || !celda->isValid() || celda->parent() != this) {
        return -1;
    }
    // indice gives -1 as well for a cell past the int-clamped child count.
    return indice(celda->rowIndex(), celda->columnIndex());
}

QAccessibleInterface* ListaReporteAccesible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    return celda(row, column);
}

QAccessibleInterface* ListaReporteAccesible::childAt(int x, int y) const {
    const QHeaderView* cabecera = lista()->horizontalHeader();
    const QPoint enCabecera = cabecera->viewport()->mapFromGlobal(QPoint(x, y));
    // The header is tried first, in its viewport's coordinates; logicalIndexAt gives -1 past the
    // last section, and child(columna) is the title because titles are the first children.
    if (cabecera->isVisible() && cabecera->viewport()->rect().contains(enCabecera)) {
        const int columna = cabecera->logicalIndexAt(enCabecera.x());
        return columna >= 0 ? child(columna) : nullptr;
    }
    // Otherwise the point is mapped into the list's viewport, where indexAt gives an invalid index
    // if no cell is there.
    const QModelIndex i = lista()->indexAt(lista()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
}

QString ListaReporteAccesible::columnDescription(int column) const {
    return column >= 0 && column < columnCount() ? lista()->modelo().columna(column).texto : QString();
}

QList<int> ListaReporteAccesible::selectedRows() const {
    QList<int> filas;
    // Rows come 0-based from the selection model, not from the model's marks.
    for (const QModelIndex& i : lista()->selectionModel()->selectedRows()) {
        filas << i.row();
    }
    return filas;
}

int ListaReporteAccesible::selectedRowCount() const {
    return int(lista()->selectionModel()->selectedRows().size());
}

int ListaReporteAccesible::selectedCellCount() const {
    // Selection is by whole rows, so each selected row counts all its columns: 3 rows of 4 columns
    // give 12.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ListaReporteAccesible::selectedCells() const {
    QList<QAccessibleInterface*> celdas;
    for (int fila : selectedRows()) {
        for (int c = 0; c < columnCount(); ++c) {
            celdas << cellAt(fila, c);
        }
    }
    return celdas;
}

bool ListaReporteAccesible::isRowSelected(int row) const {
    // The range test comes first because seleccionado raises ErrorEjecucion outside 1 .. count; it
    // reads the model's Seleccionado mark, which the list keeps in step with its selection model.
    return row >= 0 && row < rowCount() && lista()->seleccionado(row + 1);
}

bool ListaReporteAccesible::selectRow(int row) {
    // Refused with false out of range or when the list takes no selection; in single selection the
    // previous row is cleared so only this one stays selected.
    if (row < 0 || row >= rowCount() || lista()->selectionMode() == QAbstractItemView::NoSelection) {
        return false;
    }
    if (lista()->selectionMode() == QAbstractItemView::SingleSelection) {
        lista()->clearSelection();
    }
    lista()->setSeleccionado(row + 1, true);
    return true;
}

bool ListaReporteAccesible::unselectRow(int row) {
    // Only the range is checked; a row that is not selected stays as it is and the call still
    // returns true.
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    lista()->setSeleccionado(row + 1, false);
    return true;
}
