/*
 * Keeps a grid's texts in a TablaTextos and offers them as a Qt table model whose row 0 also
 * serves as the horizontal header. Writing a cell announces that cell, plus its heading when the
 * cell is in row 0. While a batch is open, writes instead widen a bounding block, and the block is
 * announced once when the outermost batch closes. A resize resets the whole model, and vaciar
 * announces the whole table in one signal. Per-cell integer properties sit in a separate hash and
 * send no signals.
 */
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <algorithm>

ModeloGrilla::ModeloGrilla(QObject* parent) : QAbstractTableModel(parent) {}

// Negative sizes become 0. A size equal to the current one returns before the reset, so views keep
// their state; any other size resets the whole model.
void ModeloGrilla::redimensionar(int filas, int columnas) {
    filas = std::max(0, filas);
    columnas = std::max(0, columnas);
    if (filas == m_celdas.filas() && columnas == m_celdas.columnas()) {
        return;
    }
    beginResetModel();
    m_celdas.redimensionar(filas, columnas);
    endResetModel();
}

void ModeloGrilla::setFilas(int filas) {
    redimensionar(filas, columnas());
}

void ModeloGrilla::setColumnas(int columnas) {
    redimensionar(filas(), columnas);
}

const QString& ModeloGrilla::texto(int fila, int columna) const {
    return m_celdas.texto(fila, columna);
}

void ModeloGrilla::setTexto(int fila, int columna, const QString& texto) {
    // A write outside the table is dropped and sends no signal.
    if (fila < 0 || fila >= filas() || columna < 0 || columna >= columnas()) {
        return;
    }
    m_celdas.setTexto(fila, columna, texto);
    if (m_lote > 0) {
        // The first write of a batch finds the block empty and makes it that one cell. Later
        // writes widen it: writes at (3,5) and then (1,7) give rows 1..3 and columns 5..7.
        if (m_fila1 > m_fila2) {
            m_fila1 = m_fila2 = fila;
            m_columna1 = m_columna2 = columna;
        } else {
            m_fila1 = std::min(m_fila1, fila);
            m_fila2 = std::max(m_fila2, fila);
            m_columna1 = std::min(m_columna1, columna);
            m_columna2 = std::max(m_columna2, columna);
        }
        return;
    }
    const QModelIndex i = index(fila, columna);
    emit dataChanged(i, i, {Qt::DisplayRole});
    // Row 0 supplies the headings, so the header repaints too.
    if (fila == 0) {
        emit headerDataChanged(Qt::Horizontal, columna, columna);
    }
}

void ModeloGrilla::iniciarLote() {
    ++m_lote;
}

void ModeloGrilla::terminarLote() {
    // A close with no open batch does nothing. An inner close only counts down. An empty block
    // announces nothing.
    if (m_lote == 0 || --m_lote > 0 || m_fila1 > m_fila2) {
        return;
    }
    // A resize inside the batch may have left the block partly outside the table.
    const int fila2 = std::min(m_fila2, filas() - 1);
    const int columna2 = std::min(m_columna2, columnas() - 1);
    const QModelIndex a = index(m_fila1, m_columna1);
    const QModelIndex b = index(fila2, columna2);
    // The block is set back to empty here, so the next batch starts with no cells.
    m_fila2 = m_columna2 = -1;
    m_fila1 = m_columna1 = 0;
    // If the table shrank to no rows or columns, or the block now starts past its end, the indexes
    // are invalid and nothing is sent.
    if (a.isValid() && b.isValid()) {
        emit dataChanged(a, b, {Qt::DisplayRole});
        if (a.row() == 0) {
            emit headerDataChanged(Qt::Horizontal, a.column(), b.column());
        }
    }
}

void ModeloGrilla::vaciar() {
    // With no text stored there is nothing to clear and no signal is sent.
    if (m_celdas.celdasGuardadas() == 0) {
        return;
    }
    m_celdas.vaciar();
    emit dataChanged(index(0, 0), index(filas() - 1, columnas() - 1), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, 0, columnas() - 1);
}

int ModeloGrilla::propiedadCelda(int fila, int columna) const {
    // The key packs the row into the high 32 bits and the column, as unsigned, into the low 32
    // bits, so (1,2) and (2,1) never collide. A property never set reads as 0.
    return m_propiedad.value(qint64(fila) << 32 | uint32_t(columna), 0);
}

void ModeloGrilla::setPropiedadCelda(int fila, int columna, int valor) {
    // No range check and no signal: properties are not part of what the views show.
    m_propiedad.insert(qint64(fila) << 32 | uint32_t(columna), valor);
}

int ModeloGrilla::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : filas();
}

int ModeloGrilla::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnas();
}

QVariant ModeloGrilla::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return texto(index.row(), index.column());
    }
    // Row 0 gets the default palette's button brush, so it looks like a header.
    if (index.row() == 0 && role == Qt::BackgroundRole) {
        return QPalette().brush(QPalette::Button);
    }
    return {};
}

QVariant ModeloGrilla::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headings come from row 0. Everything else, or an empty table, falls
    // back to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && filas() > 0 && section >= 0 &&
        section < columnas()) {
        return texto(0, section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModeloGrilla::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    // Enabled and selectable, but not editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
