/*
 * Adapts the GrillaTexto widget to TablaCeldas. The grid's current cell is reported as the
 * selection's end corner (filaSel and columnaSel). fila and columna are worked out from the grid's
 * selection model as the opposite corner of the range that holds the current cell. Batching is
 * passed on to the grid's model.
 */
#include "app/paso2/tabla/TablaGrilla.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QItemSelectionModel>

namespace {

// The corner of the selected block opposite the current cell; the current cell when the block is
// a single cell or the selection does not hold it.
std::pair<int, int> esquinaOpuesta(const GrillaTexto& g) {
    const int f = g.Row();
    const int c = g.Col();
    const QItemSelectionModel* sel = g.selectionModel();
    // With no selection model, the block is the current cell alone.
    if (!sel) {
        return {f, c};
    }
    for (const QItemSelectionRange& r : sel->selection()) {
        if (f >= r.top() && f <= r.bottom() && c >= r.left() && c <= r.right()) {
            // For a range of rows 2..5 and columns 1..3, a current cell of (5,3) gives (2,1) and
            // (2,1) gives (5,3). Only the first range that holds the current cell counts, and a
            // one-cell range returns the cell itself.
            return {f == r.top() ? r.bottom() : r.top(), c == r.left() ? r.right() : r.left()};
        }
    }
    return {f, c};
}

} // namespace

int TablaGrilla::filas() const {
    return m_grilla.Rows();
}

int TablaGrilla::columnas() const {
    return m_grilla.Cols();
}

int TablaGrilla::fila() const {
    return esquinaOpuesta(m_grilla).first;
}

int TablaGrilla::columna() const {
    return esquinaOpuesta(m_grilla).second;
}

int TablaGrilla::filaSel() const {
    return m_grilla.Row();
}

int TablaGrilla::columnaSel() const {
    return m_grilla.Col();
}

void TablaGrilla::setCeldaActual(int fila, int columna) {
    try {
        m_grilla.setRow(fila);
        m_grilla.setCol(columna);
    } catch (const ErrorEjecucion&) {
        // A cell the grid refuses is skipped.
    }
    // This selects the cell the grid actually ended on, not the one asked for. So even after a
    // refused move both corners agree, and fila() and filaSel() report the same cell.
    if (QItemSelectionModel* sel = m_grilla.selectionModel()) {
        sel->select(m_grilla.model()->index(m_grilla.Row(), m_grilla.Col()), QItemSelectionModel::ClearAndSelect);
    }
}

QString TablaGrilla::texto(int fila, int columna) const {
    return m_grilla.TextMatrix(fila, columna);
}

void TablaGrilla::setTexto(int fila, int columna, const QString& texto) {
    m_grilla.setTextMatrix(fila, columna, texto);
}

void TablaGrilla::iniciarLote() {
    m_grilla.modelo().iniciarLote();
}

void TablaGrilla::terminarLote() {
    m_grilla.modelo().terminarLote();
}
