/*
 * Implements the table operations on the abstract TablaCeldas, so the same code runs on the grid
 * and on the in-memory table. BloqueSeleccion turns the two selection corners into a rectangle,
 * which copy and delete then walk. DestinoPaseo works only from the table size and a cell. Paste
 * writes through setTexto inside a LoteCeldas, so the table can hold its change notices until the
 * block is done. Row 0 is treated as the header throughout: the walk, delete and paste all keep to
 * rows 1 and up.
 */
#include "app/paso2/tabla/OperacionesTabla.h"

#include "app/paso2/tabla/TablaCeldas.h"

#include <QStringTokenizer>
#include <QStringView>
#include <algorithm>

namespace {

// Key codes as the cell editor passes them; Enter is turned into Down before the switch.
constexpr int kEnter = 13;
constexpr int kIzquierda = 37;
constexpr int kArriba = 38;
constexpr int kDerecha = 39;
constexpr int kAbajo = 40;

// Holds the table's change notices while a block is written, even when a write throws.
class LoteCeldas {
public:
    // Begin and end are paired by scope, so an early return or a throwing setTexto still ends the
    // batch.
    explicit LoteCeldas(TablaCeldas& tabla) : m_tabla(tabla) { m_tabla.iniciarLote(); }
    ~LoteCeldas() { m_tabla.terminarLote(); }
    LoteCeldas(const LoteCeldas&) = delete;
    LoteCeldas& operator=(const LoteCeldas&) = delete;

private:
    TablaCeldas& m_tabla;
};

} // namespace

BloqueCeldas BloqueSeleccion(const TablaCeldas& tabla) {
    BloqueCeldas b;
    // min and max let either corner come first: a current cell of (5,3) with a selection end of
    // (2,1) gives rows 2..5 and columns 1..3.
    b.fila1 = std::min(tabla.fila(), tabla.filaSel());
    b.fila2 = std::max(tabla.fila(), tabla.filaSel());
    b.columna1 = std::min(tabla.columna(), tabla.columnaSel());
    b.columna2 = std::max(tabla.columna(), tabla.columnaSel());
    return b;
}

std::optional<Celda> DestinoPaseo(int filas, int columnas, Celda actual, int tecla) {
    // Fewer than two rows means only the header exists, so there is no data cell to move to.
    if (filas < 2 || columnas < 1) {
        return std::nullopt;
    }
    if (tecla == kEnter) {
        tecla = kAbajo;
    }
    const int f = actual.fila;
    const int c = actual.columna;
    switch (tecla) {
    case kArriba:
        // Rows stop at 1 because row 0 is the header. With 4 rows and 3 columns, Up from (1,2)
        // wraps to (3,1) and Up from (1,0) yields nothing.
        if (f - 1 >= 1) {
            return Celda{f - 1, c};
        }
        if (c - 1 >= 0) {
            return Celda{filas - 1, c - 1};
        }
        return std::nullopt;
    case kAbajo:
        // In a table of 4 rows and 3 columns, Down from (3,0) goes to (1,1) and Down from (3,2)
        // yields nothing.
        if (f + 1 < filas) {
            return Celda{f + 1, c};
        }
        if (c + 1 < columnas) {
            return Celda{1, c + 1};
        }
        return std::nullopt;
    case kIzquierda:
        // In a table of 3 columns, Left from (2,0) goes to (1,2), the end of the row above, but it
        // never enters the header row.
        if (c - 1 >= 0) {
            return Celda{f, c - 1};
        }
        if (f - 1 >= 1) {
            return Celda{f - 1, columnas - 1};
        }
        return std::nullopt;
    case kDerecha:
        if (c + 1 < columnas) {
            return Celda{f, c + 1};
        }
        if (f + 1 < filas) {
            return Celda{f + 1, 0};
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString TextoCopiaBloque(const TablaCeldas& tabla) {
    const BloqueCeldas b = BloqueSeleccion(tabla);
    QString texto;
    for (int f = b.fila1; f <= b.fila2; ++f) {
        // Every cell but the last in a row is followed by TAB, and the last is followed by CR LF,
        // so a one-column block gives one cell per line with no TAB.
        for (int c = b.columna1; c < b.columna2; ++c) {
            texto += tabla.texto(f, c);
            texto += QLatin1Char('\t');
        }
        texto += tabla.texto(f, b.columna2);
        texto += QLatin1String("\r\n");
    }
    return texto;
}

void BorrarBloque(TablaCeldas& tabla) {
    const BloqueCeldas b = BloqueSeleccion(tabla);
    // Rows are clamped to 1 so the field names survive. A block lying wholly in row 0 returns
    // early and leaves the current cell where it was.
    const int primera = std::max(b.fila1, 1);
    if (b.fila2 < primera) {
        return;
    }
    for (int f = primera; f <= b.fila2; ++f) {
        for (int c = b.columna1; c <= b.columna2; ++c) {
            tabla.setTexto(f, c, QString());
        }
    }
    // setCeldaActual also collapses the selection to this corner.
    tabla.setCeldaActual(b.fila2, b.columna2);
}

ResultadoPegar PegarTexto(TablaCeldas& tabla, const QString& texto) {
    if (texto.isEmpty()) {
        return ResultadoPegar::Nada;
    }
    if (!texto.contains(QLatin1Char('\n'))) {
        // Text without a line end goes into one cell. A current cell on the header is first moved
        // to row 1 of the same column. With no data rows nothing is written, yet UnaCelda is still
        // returned.
        if (tabla.fila() < 1) {
            if (tabla.filas() < 2) {
                return ResultadoPegar::UnaCelda;
            }
            tabla.setCeldaActual(1, tabla.columna());
        }
        tabla.setTexto(tabla.fila(), tabla.columna(), texto);
        return ResultadoPegar::UnaCelda;
    }
    // The block is anchored on the selection's end corner, clamped to stay below the header.
    const int filaAncla = std::max(tabla.filaSel(), 1);
    const int columnaAncla = tabla.columnaSel();
    const int filas = tabla.filas();
    const int columnas = tabla.columnas();
    // A spreadsheet's block may hold 10^5 rows: the text is read in place, once, and the table hears of
    // the whole block at its end rather than of every cell.
    LoteCeldas lote(tabla);
    const QStringView todo(texto);
    qsizetype inicio = 0;
    // The piece after the last line end is not pasted.
    for (int f = filaAncla; f < filas; ++f) {
        // Each pass finds the next LF. For the text a TAB b CR LF c CR LF d anchored at (1,0), row
        // 1 gets a and b and row 2 gets c; d has no LF after it, so the search fails and the loop
        // stops.
        const qsizetype fin = todo.indexOf(QLatin1Char('\n'), inicio);
        if (fin < 0) {
            break;
        }
        // sliced gives a view into texto, so no line is copied; only the cells that are written
        // become strings.
        QStringView linea = todo.sliced(inicio, fin - inicio);
        inicio = fin + 1;
        if (linea.endsWith(QLatin1Char('\r'))) {
            linea.chop(1);
        }
        // A blank line still uses up a table row: f advances and that row is left as it was.
        if (linea.isEmpty()) {
            continue;
        }
        int col = columnaAncla;
        // Cells past the last column are dropped. The tokenizer keeps empty parts by default, so
        // two TABs in a row write an empty string into the cell between them.
        for (const QStringView celda : linea.tokenize(QLatin1Char('\t'))) {
            if (col >= columnas) {
                break;
            }
            tabla.setTexto(f, col++, celda.toString());
        }
    }
    return ResultadoPegar::Bloque;
}
