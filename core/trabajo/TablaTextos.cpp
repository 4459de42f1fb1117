/*
 * Keeps a sized table's nonempty cells in a map from row number to a vector of cells sorted by
 * column, with m_guardadas counting the stored cells. Every change keeps rows nonempty, cells
 * sorted and inside the table, and the count exact, so reads binary-search one row and missing
 * cells read as a shared empty text.
 */
#include "core/trabajo/TablaTextos.h"

#include <algorithm>

namespace {

// Static, so the reference texto returns stays valid after the call.
const QString& vacio() {
    static const QString v;
    return v;
}

const TablaTextos::Fila& filaVacia() {
    static const TablaTextos::Fila f;
    return f;
}

// Binary search that needs the row in column order: the first cell at or after columna, or end.
TablaTextos::Fila::const_iterator buscar(const TablaTextos::Fila& f, int columna) {
    return std::lower_bound(f.begin(), f.end(), columna,
                            [](const TablaTextos::Celda& c, int col) { return c.columna < col; });
}

} // namespace

// Negative sizes become 0.
TablaTextos::TablaTextos(int filas, int columnas) : m_filas(std::max(0, filas)), m_columnas(std::max(0, columnas)) {}

// The width is found first because setTexto ignores columns beyond m_columnas; empty texts are not
// stored.
TablaTextos::TablaTextos(const std::vector<QStringList>& filas) : m_filas(int(filas.size())) {
    for (const QStringList& f : filas) {
        m_columnas = std::max(m_columnas, int(f.size()));
    }
    for (int r = 0; r < m_filas; ++r) {
        const QStringList& f = filas[size_t(r)];
        for (int c = 0; c < f.size(); ++c) {
            setTexto(r, c, f.at(c));
        }
    }
}

void TablaTextos::redimensionar(int filas, int columnas) {
    m_filas = std::max(0, filas);
    m_columnas = std::max(0, columnas);
    // Rows numbered at or above the new row count go in one range erase.
    m_conTexto.erase(m_conTexto.lower_bound(m_filas), m_conTexto.end());
    // Recounted while the remaining rows are cut to the new width.
    m_guardadas = 0;
    for (auto it = m_conTexto.begin(); it != m_conTexto.end();) {
        Fila& f = it->second;
        f.erase(buscar(f, m_columnas), f.end());
        m_guardadas += qsizetype(f.size());
        // A row whose cells all fell outside the new width is removed, keeping every stored row
        // nonempty.
        it = f.empty() ? m_conTexto.erase(it) : std::next(it);
    }
}

void TablaTextos::vaciar() {
    m_conTexto.clear();
    m_guardadas = 0;
}

const QString& TablaTextos::texto(int fila, int columna) const {
    const auto it = m_conTexto.find(fila);
    if (it == m_conTexto.end()) {
        return vacio();
    }
    const auto c = buscar(it->second, columna);
    return c != it->second.end() && c->columna == columna ? c->texto : vacio();
}

void TablaTextos::setTexto(int fila, int columna, const QString& texto) {
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas) {
        return;
    }
    auto it = m_conTexto.find(fila);
    if (texto.isEmpty()) {
        if (it == m_conTexto.end()) {
            return;
        }
        Fila& f = it->second;
        const auto c = buscar(f, columna);
        if (c != f.end() && c->columna == columna) {
            f.erase(c);
            --m_guardadas;
            if (f.empty()) {
                m_conTexto.erase(it);
            }
        }
        return;
    }
    // The row is created only here, for a nonempty text.
    Fila& f = it == m_conTexto.end() ? m_conTexto[fila] : it->second;
    const auto c = buscar(f, columna);
    if (c != f.end() && c->columna == columna) {
        f[size_t(c - f.cbegin())].texto = texto;
        return;
    }
    // Inserting at the search position keeps column order.
    f.insert(c, Celda{columna, texto});
    ++m_guardadas;
}

void TablaTextos::setFila(int fila, Fila celdas) {
    if (fila < 0 || fila >= m_filas) {
        return;
    }
    std::erase_if(celdas,
                  [this](const Celda& c) { return c.texto.isEmpty() || c.columna < 0 || c.columna >= m_columnas; });
    // A row after the last stored one cannot exist yet, so nothing is removed and the end hint
    // places it without a search.
    const bool alFinal = m_conTexto.empty() || std::prev(m_conTexto.end())->first < fila;
    if (!alFinal) {
        if (const auto it = m_conTexto.find(fila); it != m_conTexto.end()) {
            m_guardadas -= qsizetype(it->second.size());
            m_conTexto.erase(it);
        }
    }
    if (celdas.empty()) {
        return;
    }
    m_guardadas += qsizetype(celdas.size());
    m_conTexto.emplace_hint(alFinal ? m_conTexto.end() : m_conTexto.lower_bound(fila), fila, std::move(celdas));
}

const TablaTextos::Fila& TablaTextos::celdas(int fila) const {
    const auto it = m_conTexto.find(fila);
    return it == m_conTexto.end() ? filaVacia() : it->second;
}

QStringList TablaTextos::fila(int fila) const {
    QStringList out(m_columnas);
    for (const Celda& c : celdas(fila)) {
        out[c.columna] = c.texto;
    }
    return out;
}

QString TablaTextos::unir(int fila, QChar separador) const {
    const Fila& f = celdas(fila);
    // Separators plus texts: 3 columns with "a" in 0 and "bc" in 2 give "a", two separators and
    // "bc", 2 + 3 = 5 characters.
    qsizetype largo = std::max(0, m_columnas - 1);
    for (const Celda& c : f) {
        largo += c.texto.size();
    }
    QString out;
    out.reserve(largo);
    auto celda = f.begin();
    for (int columna = 0; columna < m_columnas; ++columna) {
        if (columna > 0) {
            out += separador;
        }
        // Cells come in column order, so one pass advancing celda meets each at its column.
        if (celda != f.end() && celda->columna == columna) {
            out += celda->texto;
            ++celda;
        }
    }
    return out;
}
