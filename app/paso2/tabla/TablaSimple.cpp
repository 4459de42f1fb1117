/*
 * Keeps the cells in one row-major vector and the two selection corners in plain fields. Every
 * access checks its indices, and a call outside the table does nothing or returns an empty string.
 */
#include "app/paso2/tabla/TablaSimple.h"

#include <algorithm>

// Negative sizes become 0, which gives an empty table; the vector is sized once and never grows.
TablaSimple::TablaSimple(int filas, int columnas)
    : m_filas(std::max(filas, 0)), m_columnas(std::max(columnas, 0)),
      m_celdas(static_cast<size_t>(m_filas) * static_cast<size_t>(m_columnas)) {}

void TablaSimple::setCeldaActual(int fila, int columna) {
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return;
    }
    // Setting both corners is what collapses the selection to a single cell.
    m_fila = m_filaSel = fila;
    m_columna = m_columnaSel = columna;
}

void TablaSimple::setSeleccion(int filaSel, int columnaSel) {
    if (filaSel < 0 || filaSel >= m_filas || columnaSel < 0 || columnaSel >= m_columnas) {
        return;
    }
    m_filaSel = filaSel;
    m_columnaSel = columnaSel;
}

QString TablaSimple::texto(int fila, int columna) const {
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return QString();
    }
    // Cells are stored row by row: with 3 columns, cell (2,1) is at 2*3+1 = 7.
    return m_celdas[static_cast<size_t>(fila) * static_cast<size_t>(m_columnas) + static_cast<size_t>(columna)];
}

void TablaSimple::setTexto(int fila, int columna, const QString& texto) {
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return;
    }
    m_celdas[static_cast<size_t>(fila) * static_cast<size_t>(m_columnas) + static_cast<size_t>(columna)] = texto;
}
