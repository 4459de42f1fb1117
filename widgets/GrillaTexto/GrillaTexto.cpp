/*
 * Puts a ModeloGrilla behind a QTableView, with row 0 hidden and m_fila/m_columna holding the
 * current cell. Program moves go through mover, which sets m_moviendo so that currentChanged skips
 * them, and then emits EnterCell itself. User moves arrive through currentChanged, which pushes
 * the view off row 0 and emits EnterCell only for a real change. Presses on the header are caught
 * by an event filter and become a move to row 1 followed by Click. Widths convert at 15 twips per
 * pixel.
 */
#include "widgets/GrillaTexto/GrillaTexto.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/GrillaTexto/GrillaTextoAccesible.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/common/EstiloBarras.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace {
constexpr int kValorNoValido = 30009;
}

GrillaTexto::GrillaTexto(QWidget* parent) : QTableView(parent), m_modelo(new ModeloGrilla(this)) {
    GrillaTextoAccesible::instalar();
    setModel(m_modelo);
    EstiloBarras::aplicar(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own Tab moves stay off: whoever edits the cells decides where Tab goes (pasarFoco leaves
    // the table); the arrows move between cells.
    setTabKeyNavigation(false);
    // The field names of row 0 are the headings: a header stays put while the cells scroll under it.
    QHeaderView* cabecera = horizontalHeader();
    cabecera->setSectionsClickable(false);
    cabecera->setHighlightSections(false);
    cabecera->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse presses on a header arrive at its viewport, not at the header itself.
    cabecera->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A resize resets the model, and with it the rows the view hides.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &GrillaTexto::ocultarFilaCabecera);
    ocultarFilaCabecera();
}

void GrillaTexto::ocultarFilaCabecera() {
    // With no rows, there is no row 0 to hide.
    if (Rows() > 0) {
        setRowHidden(0, true);
    }
}

bool GrillaTexto::eventFilter(QObject* objeto, QEvent* evento) {
    QHeaderView* cabecera = horizontalHeader();
    if (objeto == cabecera->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // Near a section's edge the press resizes the column.
        const bool borde = cabecera->cursor().shape() == Qt::SplitHCursor ||
                           cabecera->viewport()->cursor().shape() == Qt::SplitHCursor;
        if (raton->button() == Qt::LeftButton && !borde) {
            // logicalIndexAt gives -1 outside every section, and pulsarCabecera rejects that.
            pulsarCabecera(cabecera->logicalIndexAt(raton->position().toPoint()));
        }
    }
    // The event is passed on, so the header still handles the press, for example a resize.
    return QTableView::eventFilter(objeto, evento);
}

void GrillaTexto::pulsarCabecera(int columna) {
    // With fewer than 2 rows there is no data cell to move to.
    if (columna < 0 || columna >= Cols() || Rows() < 2) {
        return;
    }
    const QModelIndex primera = m_modelo->index(1, columna);
    setFocus(Qt::MouseFocusReason);
    // This goes through currentChanged, not mover, which updates m_fila/m_columna and emits
    // EnterCell only if the cell changed.
    setCurrentIndex(primera);
    if (QItemSelectionModel* sel = selectionModel()) {
        sel->select(primera, QItemSelectionModel::ClearAndSelect);
    }
    scrollTo(primera);
    // As a click on that cell: the editor comes up there even when it already was the current one.
    emit Click();
}

bool GrillaTexto::pasarFoco(bool adelante) {
    // Calls QWidget's version directly, bypassing the item view's own handling of focus moves.
    return QWidget::focusNextPrevChild(adelante);
}

int GrillaTexto::Rows() const {
    return m_modelo->filas();
}

void GrillaTexto::setRows(int filas) {
    m_modelo->setFilas(filas);
    // Clamps the current row without moving the view or emitting EnterCell. With row 7 current and
    // 5 rows set, m_fila becomes 4; with 0 rows it becomes 0.
    m_fila = std::min(m_fila, std::max(0, filas - 1));
}

int GrillaTexto::Cols() const {
    return m_modelo->columnas();
}

void GrillaTexto::setCols(int columnas) {
    m_modelo->setColumnas(columnas);
    // Clamps the current column the same way as the row in setRows.
    m_columna = std::min(m_columna, std::max(0, columnas - 1));
}

void GrillaTexto::setRow(int fila) {
    if (fila < 0 || fila >= Rows()) {
        throw ErrorEjecucion(kValorNoValido, QStringLiteral("Invalid Row value"));
    }
    mover(fila, m_columna);
}

void GrillaTexto::setCol(int columna) {
    if (columna < 0 || columna >= Cols()) {
        throw ErrorEjecucion(kValorNoValido, QStringLiteral("Invalid Col value"));
    }
    mover(m_fila, columna);
}

void GrillaTexto::mover(int fila, int columna) {
    // Staying on the same cell emits no EnterCell.
    if (fila == m_fila && columna == m_columna) {
        return;
    }
    m_fila = fila;
    m_columna = columna;
    // The flag keeps currentChanged from handling this move, so EnterCell is emitted once, just
    // below.
    m_moviendo = true;
    setCurrentIndex(m_modelo->index(fila, columna));
    m_moviendo = false;
    emit EnterCell();
}

void GrillaTexto::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    if (m_moviendo || !actual.isValid()) {
        return;
    }
    // With only row 0 present, row 0 is accepted. The re-entrant call meets the remembered cell
    // and emits nothing.
    if (actual.row() == 0 && Rows() > 1) {
        // The header row is not a place the user can move to.
        setCurrentIndex(m_modelo->index(m_fila, m_columna));
        return;
    }
    if (actual.row() != m_fila || actual.column() != m_columna) {
        m_fila = actual.row();
        m_columna = actual.column();
        emit EnterCell();
    }
}

void GrillaTexto::mouseReleaseEvent(QMouseEvent* evento) {
    const QModelIndex celda = indexAt(evento->position().toPoint());
    QTableView::mouseReleaseEvent(evento);
    // Click fires only for a release on the current data cell. A drag that ends on another cell
    // fires nothing, and so does a release on row 0.
    if (evento->button() == Qt::LeftButton && celda.row() > 0 && celda.row() == m_fila && celda.column() == m_columna) {
        emit Click();
    }
}

QString GrillaTexto::Text() const {
    return m_modelo->texto(m_fila, m_columna);
}

void GrillaTexto::setText(const QString& texto) {
    m_modelo->setTexto(m_fila, m_columna, texto);
}

QString GrillaTexto::TextMatrix(int fila, int columna) const {
    return m_modelo->texto(fila, columna);
}

void GrillaTexto::setTextMatrix(int fila, int columna, const QString& texto) {
    m_modelo->setTexto(fila, columna, texto);
}

void GrillaTexto::setColWidth(int columna, double ancho) {
    // Twips become pixels at 15 each: 1440 twips give 96 pixels. Any fraction is truncated, and
    // negative widths become 0.
    setColumnWidth(columna, std::max(0, int(ancho / 15.0)));
}

double GrillaTexto::ColWidth(int columna) const {
    return columnWidth(columna) * 15.0;
}

int GrillaTexto::CellPropiedad() const {
    return m_modelo->propiedadCelda(m_fila, m_columna);
}

void GrillaTexto::setCellPropiedad(int valor) {
    m_modelo->setPropiedadCelda(m_fila, m_columna, valor);
}
