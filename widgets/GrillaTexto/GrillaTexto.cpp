#include "widgets/GrillaTexto/GrillaTexto.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/common/EstiloBarras.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
constexpr int kValorNoValido = 30009;
}

GrillaTexto::GrillaTexto(QWidget* parent) : QTableView(parent), m_modelo(new ModeloGrilla(this)) {
    setModel(m_modelo);
    EstiloBarras::aplicar(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab go on to the next control, as the grid's default tab behaviour does; the arrows move
    // between cells.
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

int GrillaTexto::Rows() const {
    return m_modelo->filas();
}

void GrillaTexto::setRows(int filas) {
    m_modelo->setFilas(filas);
    m_fila = std::min(m_fila, std::max(0, filas - 1));
}

int GrillaTexto::Cols() const {
    return m_modelo->columnas();
}

void GrillaTexto::setCols(int columnas) {
    m_modelo->setColumnas(columnas);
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
    if (fila == m_fila && columna == m_columna) {
        return;
    }
    m_fila = fila;
    m_columna = columna;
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
