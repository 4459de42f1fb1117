#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The selected item indices in the order they were selected, with constant-time membership. Removals
// only mark an entry; the order is compacted when it is next read, so selecting or inverting thousands
// of items one by one stays linear.
class SeleccionOrdenada {
public:
    void poner(const std::vector<int>& indices);
    void limpiar();
    // Appends the index unless it is present; true when it was added.
    bool agregar(int indice);
    // True when the index was present.
    bool quitar(int indice);
    bool contiene(int indice) const { return m_marca.count(indice) != 0; }
    int cuenta() const { return static_cast<int>(m_marca.size()); }
    // The index at a position of the order (0-based; the position must lie within cuenta()).
    int en(int posicion) const;
    // Puts the order ascending.
    void ordenar();

private:
    void compactar() const;

    mutable std::vector<std::pair<int, uint64_t>> m_orden;
    std::unordered_map<int, uint64_t> m_marca;
    uint64_t m_siguiente = 0;
    mutable bool m_sucia = false;
};
