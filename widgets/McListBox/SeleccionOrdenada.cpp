#include "widgets/McListBox/SeleccionOrdenada.h"

#include <algorithm>

void SeleccionOrdenada::poner(const std::vector<int>& indices) {
    limpiar();
    for (int i : indices) {
        agregar(i);
    }
}

void SeleccionOrdenada::limpiar() {
    m_orden.clear();
    m_marca.clear();
    m_sucia = false;
}

bool SeleccionOrdenada::agregar(int indice) {
    const uint64_t marca = ++m_siguiente;
    if (!m_marca.emplace(indice, marca).second) {
        return false;
    }
    m_orden.emplace_back(indice, marca);
    return true;
}

bool SeleccionOrdenada::quitar(int indice) {
    if (m_marca.erase(indice) == 0) {
        return false;
    }
    m_sucia = true;
    return true;
}

int SeleccionOrdenada::en(int posicion) const {
    compactar();
    return m_orden[static_cast<size_t>(posicion)].first;
}

void SeleccionOrdenada::ordenar() {
    compactar();
    std::sort(m_orden.begin(), m_orden.end());
}

void SeleccionOrdenada::compactar() const {
    if (!m_sucia) {
        return;
    }
    // An entry stays when its index is still selected by that same selection (a later re-selection
    // carries a newer mark and keeps its own place).
    std::erase_if(m_orden, [this](const std::pair<int, uint64_t>& e) {
        const auto it = m_marca.find(e.first);
        return it == m_marca.end() || it->second != e.second;
    });
    m_sucia = false;
}
