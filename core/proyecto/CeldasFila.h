#pragma once

#include "core/proyecto/FuenteProyecto.h"
#include "core/trabajo/TablaTextos.h"

#include <vector>

// The cells of a table row as its "fila n" value holds them, split at each "\\". A full table holds a
// million cells: the row's text is decoded once into one block of memory that its cells share (each a
// slice of it, ended by its own terminator), one allocation per row instead of one per cell. A cell
// changed later gets a block of its own, as any shared string does.
class CeldasFila {
public:
    // The cells with text of the row's first `columnas` pieces, in column order; pieces beyond the last
    // column all land in it, which keeps the row's last piece.
    TablaTextos::Fila leer(const ValorProyecto& valor, int columnas);
    // How many pieces the row last read held.
    qsizetype piezas() const { return qsizetype(m_cortes.size()); }

private:
    std::vector<qsizetype> m_cortes; // where each piece ends, kept from row to row
};
