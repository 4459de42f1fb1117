#pragma once

#include <QString>
#include <optional>

class TablaCeldas;

// The text table's editing operations, without the grid widget: the walk of the cell editor, and
// copy, delete and paste of a block with the clipboard's text form (TAB between cells, CR LF after
// every row).

struct BloqueCeldas {
    int fila1 = 0;
    int fila2 = 0;
    int columna1 = 0;
    int columna2 = 0;
};

struct Celda {
    int fila = 0;
    int columna = 0;
    bool operator==(const Celda&) const = default;
};

// The rectangle between the current cell and the selection's end corner.
BloqueCeldas BloqueSeleccion(const TablaCeldas& tabla);

// Where a key of the cell editor moves the current cell: Up/Down (38/40) walk a column and go on at
// the other end of the neighbouring column, Left/Right (37/39) walk a row likewise; Enter (13) counts as
// Down. Nothing at the far corners, for other keys, or in a table without data rows.
std::optional<Celda> DestinoPaseo(int filas, int columnas, Celda actual, int tecla);

// The block as clipboard text.
QString TextoCopiaBloque(const TablaCeldas& tabla);

// Empties the data cells of the block (the header row keeps the field names); the current cell
// ends on the block's last corner.
void BorrarBloque(TablaCeldas& tabla);

enum class ResultadoPegar {
    Nada,     // the text was empty
    UnaCelda, // text without a line end: all of it went into the current cell
    Bloque,   // rows and cells pasted from the selection's end corner
};

// Pastes clipboard text. CR LF or a lone LF ends a row, TAB parts the cells; the piece after the last
// line end is not pasted. Cells outside the table are dropped; the header row is never written, so
// a block anchored on it starts on the first data row.
ResultadoPegar PegarTexto(TablaCeldas& tabla, const QString& texto);
