#pragma once

#include "core/base/Look.h"

#include <cstdint>
#include <optional>
#include <vector>

// The rows of a report list: for each, the record of the list's source it shows, its text colour and its
// marks. A preview built in record order keeps only the marks, a byte a row, and works each row's record
// and colour out of its place, so a million records are a megabyte written once. Changing the order or a
// row's colour writes the records and colours out.
class FilasReporte {
public:
    struct Fila {
        int32_t registro = 0;
        ColorWin color = 0;
        uint8_t marcas = 0;
    };
    // The colour of the rows of a build with copies: the copies of each page in turn take the odd and the
    // even page's colour, from the first page (odd).
    struct ColoresPagina {
        int copias = 1;
        ColorWin impar = 0;
        ColorWin par = 0;
    };

    FilasReporte() = default;
    // Rows given one by one.
    FilasReporte(std::vector<Fila> filas);
    // Row i shows record i with marks[i]; with colours, each row's colour is its page's.
    static FilasReporte EnOrden(std::vector<uint8_t> marcas, std::optional<ColoresPagina> colores);

    size_t size() const { return m_marcas.size(); }
    bool empty() const { return m_marcas.empty(); }
    Fila operator[](size_t i) const { return Fila{registro(i), color(i), m_marcas[i]}; }
    int32_t registro(size_t i) const { return m_registros.empty() ? int32_t(i) : m_registros[i]; }
    ColorWin color(size_t i) const;
    uint8_t marcas(size_t i) const { return m_marcas[i]; }
    void setMarcas(size_t i, uint8_t marcas) { m_marcas[i] = marcas; }
    void setColor(size_t i, ColorWin color);

    void push_back(const Fila& fila);
    void erase(size_t i);
    // Keeps the rows the predicate leaves, in their order.
    template <typename F> void eraseIf(F&& quitar) {
        escribirRegistros();
        size_t destino = 0;
        for (size_t i = 0; i < size(); ++i) {
            if (!quitar((*this)[i])) {
                mover(i, destino++);
            }
        }
        recortar(destino);
    }
    // Row i takes the row that was at orden[i].
    void reordenar(const std::vector<int>& orden);
    void clear();

private:
    void escribirRegistros();
    void escribirColores();
    void mover(size_t desde, size_t hasta);
    void recortar(size_t cantidad);

    std::vector<uint8_t> m_marcas;
    std::vector<int32_t> m_registros;         // empty: row i shows record i
    std::vector<ColorWin> m_colores;          // empty: the page's colour, or none
    std::optional<ColoresPagina> m_porPagina; // colours of rows in record order
};
