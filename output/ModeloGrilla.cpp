/*
 * Stores a grid's texts in one row-major vector with per-cell integer properties in a hash, and
 * exposes them read-only to Qt views, with row 0 painted in the button colour. Every resize goes
 * through redimensionar, which resets the model and keeps the overlapping cells.
 */
#include "output/ModeloGrilla.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

ModeloGrilla::ModeloGrilla(QObject* parent) : QAbstractTableModel(parent) {
    // Sizes storage for the default 2 by 2 grid.
    m_celdas.resize(size_t(m_filas) * size_t(m_columnas));
}

void ModeloGrilla::redimensionar(int filas, int columnas) {
    filas = std::max(0, filas);
    columnas = std::max(0, columnas);
    if (filas == m_filas && columnas == m_columnas) {
        return;
    }
    // A reset rather than row or column inserts, since every cell's position in the vector changes
    // when the width does.
    beginResetModel();
    std::vector<QString> nuevas(size_t(filas) * size_t(columnas));
    // Copies only the block both sizes share: going from 2x2 to 3x1 keeps (0,0) and (1,0), drops
    // column 1 and leaves row 2 empty.
    const int f = std::min(filas, m_filas);
    const int c = std::min(columnas, m_columnas);
    for (int r = 0; r < f; ++r) {
        for (int k = 0; k < c; ++k) {
            nuevas[size_t(r) * size_t(columnas) + size_t(k)] =
                std::move(m_celdas[size_t(r) * size_t(m_columnas) + size_t(k)]);
        }
    }
    m_celdas = std::move(nuevas);
    m_filas = filas;
    m_columnas = columnas;
    endResetModel();
}

void ModeloGrilla::setFilas(int filas) {
    redimensionar(filas, m_columnas);
}

void ModeloGrilla::setColumnas(int columnas) {
    redimensionar(m_filas, columnas);
}

const QString& ModeloGrilla::texto(int fila, int columna) const {
    static const QString vacio;
    // Out-of-range cells read as a static empty string, so the returned reference stays valid.
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return vacio;
    }
    return m_celdas[size_t(fila) * size_t(m_columnas) + size_t(columna)];
}

void ModeloGrilla::setTexto(int fila, int columna, const QString& texto) {
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return;
    }
    m_celdas[size_t(fila) * size_t(m_columnas) + size_t(columna)] = texto;
    const QModelIndex i = index(fila, columna);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

int ModeloGrilla::propiedadCelda(int fila, int columna) const {
    // The key holds the row in the high 32 bits and the column in the low 32; casting the column
    // to uint32_t keeps a negative column out of the row bits. (1, 2) gives 0x100000002, and unset
    // cells read 0.
    return m_propiedad.value(qint64(fila) << 32 | uint32_t(columna), 0);
}

void ModeloGrilla::setPropiedadCelda(int fila, int columna, int valor) {
    m_propiedad.insert(qint64(fila) << 32 | uint32_t(columna), valor);
}

int ModeloGrilla::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_filas;
}

int ModeloGrilla::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnas;
}

QVariant ModeloGrilla::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return texto(index.row(), index.column());
    }
    if (index.row() == 0 && role == Qt::BackgroundRole) {
        return QPalette().brush(QPalette::Button);
    }
    return {};
}

Qt::ItemFlags ModeloGrilla::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    // No ItemIsEditable: views cannot edit cells, only setTexto changes them.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
