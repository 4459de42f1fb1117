#include "widgets/GrillaTexto/GrillaTextoAccesible.h"

#include "widgets/GrillaTexto/GrillaTexto.h"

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
        return m_grilla && m_grilla->model() && m_fila < m_grilla->model()->rowCount() &&
               m_columna < m_grilla->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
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
        if (!isValid() || (m_fila < 0 && m_columna < 0)) {
            return {};
        }
        if (m_fila < 0 || m_columna < 0) {
            if (t != QAccessible::Name) {
                return {};
            }
            const bool columna = m_fila < 0;
            return m_grilla->model()
                ->headerData(columna ? m_columna : m_fila, columna ? Qt::Horizontal : Qt::Vertical)
                .toString();
        }
        const QModelIndex i = indice();
        if (t == QAccessible::Name) {
            const QString nombre = i.data(Qt::AccessibleTextRole).toString();
            return nombre.isEmpty() ? i.data(Qt::DisplayRole).toString() : nombre;
        }
        if (t == QAccessible::Description) {
            return i.data(Qt::AccessibleDescriptionRole).toString();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || (m_fila < 0 && m_columna < 0)) {
            return {};
        }
        if (m_fila < 0 || m_columna < 0) {
            const QHeaderView* cabecera = titulos();
            if (!cabecera) {
                return {};
            }
            const int seccion = m_fila < 0 ? m_columna : m_fila;
            const int desde = cabecera->sectionViewportPosition(seccion);
            const QRect r = m_fila < 0 ? QRect(desde, 0, cabecera->sectionSize(seccion), cabecera->height())
                                       : QRect(0, desde, cabecera->width(), cabecera->sectionSize(seccion));
            return r.translated(cabecera->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QRect r = m_grilla->visualRect(indice());
        return r.isNull() ? r : r.translated(m_grilla->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (m_fila < 0 || m_columna < 0) {
            const QHeaderView* cabecera = titulos();
            s.invisible = !cabecera || !cabecera->isVisible();
            return s;
        }
        // A hidden table keeps its current cell and may keep the focus; neither is there for the reader.
        const QRect vista(m_grilla->viewport()->mapToGlobal(QPoint(0, 0)), m_grilla->viewport()->size());
        s.invisible = !m_grilla->isVisible() || !vista.intersects(rect());
        const QModelIndex i = indice();
        s.selected = m_grilla->selectionModel() && m_grilla->selectionModel()->isSelected(i);
        s.focused = m_grilla->currentIndex() == i && m_grilla->hasFocus() && m_grilla->isVisible();
        const Qt::ItemFlags banderas = i.flags();
        const QVariant marca = i.data(Qt::CheckStateRole);
        s.checked = marca.isValid() && marca.toInt() == Qt::Checked;
        s.checkable = marca.isValid() && (banderas & Qt::ItemIsUserCheckable);
        if (banderas & Qt::ItemIsSelectable) {
            s.selectable = true;
            s.focusable = true;
            s.multiSelectable = m_grilla->selectionMode() == QAbstractItemView::MultiSelection;
            s.extSelectable = m_grilla->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        s.editable = banderas & Qt::ItemIsEditable;
        s.disabled = !(banderas & Qt::ItemIsEnabled) || !m_grilla->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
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
        QItemSelectionModel* seleccion = isValid() ? m_grilla->selectionModel() : nullptr;
        if (!seleccion || nombre != toggleAction() || m_grilla->selectionMode() == QAbstractItemView::NoSelection) {
            return;
        }
        const QModelIndex i = indice();
        if (seleccion->isSelected(i)) {
            seleccion->select(i, QItemSelectionModel::Deselect);
        } else {
            seleccion->select(i, m_grilla->selectionMode() == QAbstractItemView::SingleSelection
                                     ? QItemSelectionModel::ClearAndSelect
                                     : QItemSelectionModel::Select);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex indice() const { return m_grilla->model()->index(m_fila, m_columna); }
    const QHeaderView* titulos() const {
        return m_fila < 0 ? m_grilla->horizontalHeader() : m_grilla->verticalHeader();
    }
    QAccessibleInterface* titulo(int fila, int columna) const {
        auto* tabla = static_cast<GrillaTextoAccesible*>(parent()->tableInterface());
        return tabla ? tabla->celda(fila, columna) : nullptr;
    }

    QPointer<GrillaTexto> m_grilla;
    int m_fila;
    int m_columna;
};

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("GrillaTexto") && objeto && objeto->isWidgetType()) {
        return new GrillaTextoAccesible(static_cast<GrillaTexto*>(objeto));
    }
    return nullptr;
}

} // namespace

GrillaTextoAccesible::GrillaTextoAccesible(GrillaTexto* grilla) : QAccessibleWidget(grilla, QAccessible::Table) {}

GrillaTextoAccesible::~GrillaTextoAccesible() {
    olvidar();
}

void GrillaTextoAccesible::instalar() {
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}

GrillaTexto* GrillaTextoAccesible::grilla() const {
    return static_cast<GrillaTexto*>(widget());
}

void* GrillaTextoAccesible::interface_cast(QAccessible::InterfaceType tipo) {
    if (tipo == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

void GrillaTextoAccesible::olvidar() const {
    for (QAccessible::Id id : std::as_const(m_hijos)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    m_hijos.clear();
}

int GrillaTextoAccesible::rowCount() const {
    return grilla()->model() ? grilla()->model()->rowCount() : 0;
}

int GrillaTextoAccesible::columnCount() const {
    return grilla()->model() ? grilla()->model()->columnCount() : 0;
}

int GrillaTextoAccesible::childCount() const {
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* GrillaTextoAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return celda(index / (columnCount() + 1) - 1, index % (columnCount() + 1) - 1);
}

QAccessibleInterface* GrillaTextoAccesible::celda(int fila, int columna) const {
    if (fila < -1 || fila >= rowCount() || columna < -1 || columna >= columnCount()) {
        return nullptr;
    }
    const int clave = (fila + 1) * (columnCount() + 1) + columna + 1;
    if (const auto id = m_hijos.value(clave, 0)) {
        return QAccessible::accessibleInterface(id);
    }
    auto* nueva = new CeldaGrillaAccesible(grilla(), fila, columna);
    m_hijos.insert(clave, QAccessible::registerAccessibleInterface(nueva));
    return nueva;
}

int GrillaTextoAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    const auto* celda = dynamic_cast<const CeldaGrillaAccesible*>(hijo);
    if (!celda || !celda->isValid() || celda->parent() != this) {
        return -1;
    }
    return (celda->rowIndex() + 1) * (columnCount() + 1) + celda->columnIndex() + 1;
}

QAccessibleInterface* GrillaTextoAccesible::cellAt(int row, int column) const {
    return row >= 0 && column >= 0 ? celda(row, column) : nullptr;
}

QAccessibleInterface* GrillaTextoAccesible::childAt(int x, int y) const {
    const QHeaderView* cabecera = grilla()->horizontalHeader();
    const QPoint enCabecera = cabecera->viewport()->mapFromGlobal(QPoint(x, y));
    if (cabecera->isVisible() && cabecera->viewport()->rect().contains(enCabecera)) {
        return celda(-1, cabecera->logicalIndexAt(enCabecera.x()));
    }
    const QModelIndex i = grilla()->indexAt(grilla()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
}

QAccessibleInterface* GrillaTextoAccesible::focusChild() const {
    const QModelIndex actual = grilla()->currentIndex();
    return actual.isValid() && grilla()->hasFocus() && grilla()->isVisible() ? cellAt(actual.row(), actual.column())
                                                                             : nullptr;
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
    s->select(grilla()->model()->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool GrillaTextoAccesible::unselectColumn(int column) {
    QItemSelectionModel* s = grilla()->selectionModel();
    if (!s || column < 0 || column >= columnCount()) {
        return false;
    }
    s->select(grilla()->model()->index(0, column), QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

void GrillaTextoAccesible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Rows and columns move with any change; the cells are made again as they are asked for.
    olvidar();
}
