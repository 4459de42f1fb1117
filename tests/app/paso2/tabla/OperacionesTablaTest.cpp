/*
 * Checks the table operations on a TablaSimple whose row 0 is a header. DestinoPaseo walks the
 * data cells by key code, and TextoCopiaBloque writes the selected block as tab-separated cells
 * with CR LF at the end of each row. BorrarBloque empties the block, and PegarTexto writes
 * clipboard text back from an anchor cell. Each block is spanned by the current cell and the
 * selection end, in either order. No operation writes to the header row.
 */
#include "app/paso2/tabla/OperacionesTabla.h"
#include "app/paso2/tabla/TablaSimple.h"

#include <gtest/gtest.h>

namespace {

// A table with a header and `datos` data rows; cell (f, c) holds "f,c".
TablaSimple tablaLlena(int datos, int columnas) {
    // One extra row for the header, so tablaLlena(4, 3) has rows 0..4 and its cells read "0,0"
    // through "4,2".
    TablaSimple t(datos + 1, columnas);
    for (int f = 0; f <= datos; ++f) {
        for (int c = 0; c < columnas; ++c) {
            t.setTexto(f, c, QStringLiteral("%1,%2").arg(f).arg(c));
        }
    }
    return t;
}

QStringList fila(const TablaCeldas& t, int f) {
    QStringList out;
    for (int c = 0; c < t.columnas(); ++c) {
        out << t.texto(f, c);
    }
    return out;
}

// With 4 rows and 3 columns, keys 40 and 13 move one row down and wrap from row 3 to row 1 of the
// next column. Key 38 moves up and wraps from row 1 to row 3 of the previous column. Keys 37 and
// 39 move along the row and wrap to the adjacent row. Past the first or last data cell, and for
// any other key, there is no move. Row 0 is never a target.
TEST(OperacionesTabla, Walkthrough) {
    // 4 rows (header + 3) by 3 columns.
    struct Caso {
        Celda desde;
        int tecla;
        std::optional<Celda> hasta;
    } casos[] = {
        {{2, 1}, 40, Celda{3, 1}}, {{3, 1}, 40, Celda{1, 2}},  {{3, 2}, 40, std::nullopt}, {{2, 1}, 13, Celda{3, 1}},
        {{3, 0}, 13, Celda{1, 1}}, {{2, 1}, 38, Celda{1, 1}},  {{1, 1}, 38, Celda{3, 0}},  {{1, 0}, 38, std::nullopt},
        {{2, 1}, 37, Celda{2, 0}}, {{2, 0}, 37, Celda{1, 2}},  {{1, 0}, 37, std::nullopt}, {{2, 1}, 39, Celda{2, 2}},
        {{2, 2}, 39, Celda{3, 0}}, {{3, 2}, 39, std::nullopt}, {{2, 1}, 65, std::nullopt}, {{2, 1}, 9, std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DestinoPaseo(4, 3, c.desde, c.tecla), c.hasta)
            << c.desde.fila << "," << c.desde.columna << " key " << c.tecla;
    }
    // Without data rows nothing walks.
    EXPECT_EQ(DestinoPaseo(1, 3, {0, 0}, 40), std::nullopt);
}

TEST(OperacionesTabla, CopyInClipboardFormat) {
    TablaSimple t(4, 3);
    t.setTexto(1, 0, "a");
    t.setTexto(1, 1, "b");
    t.setTexto(2, 0, "c");
    t.setTexto(2, 1, "d");
    // Current cell (1,0) and selection end (2,1) span a 2 by 2 block.
    t.setCeldaActual(1, 0);
    t.setSeleccion(2, 1);
    EXPECT_EQ(TextoCopiaBloque(t), QStringLiteral("a\tb\r\nc\td\r\n"));
    // Selected the other way round: the same block.
    t.setCeldaActual(2, 1);
    t.setSeleccion(1, 0);
    EXPECT_EQ(TextoCopiaBloque(t), QStringLiteral("a\tb\r\nc\td\r\n"));
    // One empty cell gives CR LF alone.
    t.setCeldaActual(3, 2);
    EXPECT_EQ(TextoCopiaBloque(t), QStringLiteral("\r\n"));
}

TEST(OperacionesTabla, DeleteBlockInEitherDirection) {
    for (bool alReves : {false, true}) {
        TablaSimple t = tablaLlena(4, 3);
        if (alReves) {
            t.setCeldaActual(3, 2);
            t.setSeleccion(2, 1);
        } else {
            t.setCeldaActual(2, 1);
            t.setSeleccion(3, 2);
        }
        BorrarBloque(t);
        EXPECT_EQ(fila(t, 1), (QStringList{"1,0", "1,1", "1,2"}));
        EXPECT_EQ(fila(t, 2), (QStringList{"2,0", "", ""}));
        EXPECT_EQ(fila(t, 3), (QStringList{"3,0", "", ""}));
        EXPECT_EQ(fila(t, 4), (QStringList{"4,0", "4,1", "4,2"}));
        // In both directions the current cell and the selection end up together on the block's
        // bottom-right corner, (3,2).
        EXPECT_EQ((Celda{t.fila(), t.columna()}), (Celda{3, 2}));
        EXPECT_EQ((Celda{t.filaSel(), t.columnaSel()}), (Celda{3, 2}));
    }
}

TEST(OperacionesTabla, DeleteNeverEmptiesTheHeader) {
    TablaSimple t = tablaLlena(2, 3);
    // A current cell on the header row deletes nothing there.
    t.setCeldaActual(0, 2); // where a sizing leaves the current cell
    BorrarBloque(t);
    EXPECT_EQ(t.texto(0, 2), "0,2");
    t.setCeldaActual(0, 0);
    t.setSeleccion(1, 1);
    // A block that starts on row 0 is cut to the data rows, so only row 1, columns 0 and 1, is
    // emptied.
    BorrarBloque(t);
    EXPECT_EQ(fila(t, 0), (QStringList{"0,0", "0,1", "0,2"}));
    EXPECT_EQ(fila(t, 1), (QStringList{"", "", "1,2"}));
}

struct CasoPegar {
    const char* nombre;
    QString texto;
    Celda actual;
    ResultadoPegar resultado;
    std::vector<QStringList> filas; // rows 1.. after the paste
};

TEST(OperacionesTabla, Paste) {
    // Every case starts from 4 empty data rows under the header "A", "B", "C". Text ending its
    // lines with CR LF or LF pastes as a block from the anchor. Trailing text with no line end is
    // dropped, and a single line with no line end goes whole into one cell, tab and all. Cells
    // past the table edge are cut off, and an anchor on the header moves down to row 1.
    const CasoPegar casos[] = {
        {"dos filas con CRLF",
         "a\tb\r\nc\r\n",
         {3, 1},
         ResultadoPegar::Bloque,
         {{"", "", ""}, {"", "", ""}, {"", "a", "b"}, {"", "c", ""}}},
        {"sin salto final pega solo la primera",
         "a\r\nb",
         {1, 0},
         ResultadoPegar::Bloque,
         {{"a", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"una linea con tab va entera a la celda",
         "x\ty",
         {2, 2},
         ResultadoPegar::UnaCelda,
         {{"", "", ""}, {"", "", "x\ty"}, {"", "", ""}, {"", "", ""}}},
        {"bloque ancho se corta",
         "1\t2\t3\t4\r\n",
         {1, 1},
         ResultadoPegar::Bloque,
         {{"", "1", "2"}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"bloque alto se corta",
         "1\r\n2\r\n3\r\n",
         {3, 0},
         ResultadoPegar::Bloque,
         {{"", "", ""}, {"", "", ""}, {"1", "", ""}, {"2", "", ""}}},
        {"LF solo tambien termina fila",
         "a\tb\nc\td\n",
         {1, 0},
         ResultadoPegar::Bloque,
         {{"a", "b", ""}, {"c", "d", ""}, {"", "", ""}, {"", "", ""}}},
        {"mezcla de CRLF y LF",
         "a\r\nb\nc\r\n",
         {1, 0},
         ResultadoPegar::Bloque,
         {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}, {"", "", ""}}},
        {"linea vacia ocupa su fila",
         "a\r\n\r\nc\r\n",
         {1, 0},
         ResultadoPegar::Bloque,
         {{"a", "", ""}, {"", "", ""}, {"c", "", ""}, {"", "", ""}}},
        {"celdas vacias se escriben",
         "\tz\r\n",
         {1, 0},
         ResultadoPegar::Bloque,
         {{"", "z", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"texto vacio no cambia nada",
         "",
         {1, 0},
         ResultadoPegar::Nada,
         {{"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"anclado en la cabecera empieza en la fila 1",
         "p\tq\r\n",
         {0, 1},
         ResultadoPegar::Bloque,
         {{"", "p", "q"}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"una linea en la cabecera va a la fila 1",
         "w",
         {0, 2},
         ResultadoPegar::UnaCelda,
         {{"", "", "w"}, {"", "", ""}, {"", "", ""}, {"", "", ""}}},
    };
    for (const auto& c : casos) {
        TablaSimple t(5, 3);
        t.setTexto(0, 0, "A");
        t.setTexto(0, 1, "B");
        t.setTexto(0, 2, "C");
        // The anchor of the first case, (3,1), gets "a" and "b" in row 3. Row 4 gets "c" in column
        // 1 and an empty column 2, and the extra row goes past nothing.
        t.setCeldaActual(c.actual.fila, c.actual.columna);
        EXPECT_EQ(PegarTexto(t, c.texto), c.resultado) << c.nombre;
        // The header check on each case shows that no paste reaches row 0.
        EXPECT_EQ(fila(t, 0), (QStringList{"A", "B", "C"})) << c.nombre;
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(fila(t, f), c.filas[static_cast<size_t>(f - 1)]) << c.nombre << " row " << f;
        }
    }
}

TEST(OperacionesTabla, PasteAnchorsAtTheEndOfTheSelection) {
    TablaSimple t(5, 3);
    t.setCeldaActual(1, 0);
    // The paste anchors at the selection end, (2,1), not at the current cell, so row 1 stays
    // empty.
    t.setSeleccion(2, 1);
    PegarTexto(t, "a\tb\r\n");
    EXPECT_EQ(fila(t, 2), (QStringList{"", "a", "b"}));
    EXPECT_EQ(fila(t, 1), (QStringList{"", "", ""}));
}

// Text copied from rows 1..3 and pasted at (1,0) of an empty table of the same width rebuilds the
// same rows.
TEST(OperacionesTabla, CopyAndPasteGiveBackTheBlock) {
    TablaSimple origen = tablaLlena(3, 3);
    origen.setCeldaActual(1, 0);
    origen.setSeleccion(3, 2);
    TablaSimple destino(4, 3);
    destino.setCeldaActual(1, 0);
    PegarTexto(destino, TextoCopiaBloque(origen));
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(fila(destino, f), fila(origen, f));
    }
}

} // namespace
