/*
 * Keeps report rows as parallel vectors of marks, record numbers and colours. A list from EnOrden
 * holds only marks: each row's record is its position, and its colour, if any, comes from the
 * parity of the record's page. escribirRegistros and escribirColores write those implied values
 * out before a change that would break them. Indexes are used unchecked, so callers keep them
 * below size().
 */
#include "widgets/ListaReporte/FilasReporte.h"

FilasReporte::FilasReporte(std::vector<Fila> filas) {
    m_marcas.reserve(filas.size());
    m_registros.reserve(filas.size());
    m_colores.reserve(filas.size());
    for (const Fila& f : filas) {
        m_marcas.push_back(f.marcas);
        m_registros.push_back(f.registro);
        m_colores.push_back(f.color);
    }
}

FilasReporte FilasReporte::EnOrden(std::vector<uint8_t> marcas, std::optional<ColoresPagina> colores) {
    FilasReporte filas;
    filas.m_marcas = std::move(marcas);
    // A copies count below 1 would divide by zero in color(), so it is raised to 1.
    if (colores && colores->copias < 1) {
        colores->copias = 1;
    }
    filas.m_porPagina = colores;
    return filas;
}

ColorWin FilasReporte::color(size_t i) const {
    if (!m_colores.empty()) {
        return m_colores[i];
    }
    // No stored colours and no page rule: every row reads colour 0.
    if (!m_porPagina) {
        return 0;
    }
    // The record's place in the build gives its page: record r is a copy of page r / copies.
    const int64_t pagina = int64_t(registro(i)) / m_porPagina->copias;
    return pagina % 2 == 0 ? m_porPagina->impar : m_porPagina->par;
}

void FilasReporte::setColor(size_t i, ColorWin color) {
    // Changing one colour first writes out every row's page colour, since the page rule can no
    // longer describe the rows.
    escribirColores();
    m_colores[i] = color;
}

void FilasReporte::push_back(const Fila& fila) {
    escribirRegistros();
    escribirColores();
    m_marcas.push_back(fila.marcas);
    m_registros.push_back(fila.registro);
    m_colores.push_back(fila.color);
}

// A page's colour follows the record, so rows that move or go keep it once their records are written out.
void FilasReporte::erase(size_t i) {
    escribirRegistros();
    const auto sitio = std::ptrdiff_t(i);
    m_marcas.erase(m_marcas.begin() + sitio);
    m_registros.erase(m_registros.begin() + sitio);
    // An empty colour vector means colours are computed or absent, so there is nothing to erase.
    if (!m_colores.empty()) {
        m_colores.erase(m_colores.begin() + sitio);
    }
}

void FilasReporte::reordenar(const std::vector<int>& orden) {
    escribirRegistros();
    // The copy keeps the sources intact while rows are overwritten. orden[i] is the old place of
    // new row i, so {2,0,1} brings old row 2 first.
    const FilasReporte antes = *this;
    for (size_t i = 0; i < orden.size(); ++i) {
        const auto desde = size_t(orden[i]);
        m_marcas[i] = antes.m_marcas[desde];
        m_registros[i] = antes.m_registros[desde];
        if (!m_colores.empty()) {
            m_colores[i] = antes.m_colores[desde];
        }
    }
}

void FilasReporte::clear() {
    *this = FilasReporte();
}

void FilasReporte::escribirRegistros() {
    // Records are written as 0..n-1, the numbering their positions already implied.
    if (m_registros.size() == size()) {
        return;
    }
    m_registros.resize(size());
    for (size_t i = 0; i < size(); ++i) {
        m_registros[i] = int32_t(i);
    }
}

void FilasReporte::escribirColores() {
    // Each colour is computed through color() while the page rule still holds, and the rule is
    // dropped once the vector replaces it.
    if (m_colores.size() == size()) {
        return;
    }
    std::vector<ColorWin> colores(size());
    for (size_t i = 0; i < size(); ++i) {
        colores[i] = color(i);
    }
    m_colores = std::move(colores);
    m_porPagina.reset();
}

void FilasReporte::mover(size_t desde, size_t hasta) {
    // The source row keeps its values. Only the destination is overwritten.
    m_marcas[hasta] = m_marcas[desde];
    m_registros[hasta] = m_registros[desde];
    if (!m_colores.empty()) {
        m_colores[hasta] = m_colores[desde];
    }
}

void FilasReporte::recortar(size_t cantidad) {
    // Keeps the first cantidad rows; colours are cut only when they are stored.
    m_marcas.resize(cantidad);
    m_registros.resize(cantidad);
    if (!m_colores.empty()) {
        m_colores.resize(cantidad);
    }
}
