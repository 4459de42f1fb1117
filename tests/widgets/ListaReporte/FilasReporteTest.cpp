/*
 * Checks FilasReporte, a store of report rows that can be built from one marks byte per record
 * plus optional page colours, against a plain vector of Fila written out by hand. FilasEscritas
 * and EnOrden build the same rows in these two ways from one case. Iguales compares the two
 * through both the indexing operator and the per-field accessors. The tests then apply each kind
 * of change to both sides and compare again after every step. The cases cover no rows, no colours,
 * one copy a page, copies that split the rows unevenly and a copies count of zero.
 */
#include "widgets/ListaReporte/FilasReporte.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Fila = FilasReporte::Fila;
using Colores = std::optional<FilasReporte::ColoresPagina>;

// Page colours for the odd and even pages; they differ so that a row placed on the wrong page
// shows up as a colour mismatch.
constexpr ColorWin kImpar = 0x00112233;
constexpr ColorWin kPar = 0x00445566;

// Marks come from the record number alone, so both builders agree without sharing state: bit 1
// unless the record is a multiple of 5, bit 4 for multiples of 7. Record 0 gives 4, record 5 gives
// 0, record 7 gives 5 and record 35 gives 4.
uint8_t MarcasDe(int32_t r) {
    return uint8_t(r % 5 == 0 ? 0 : 1) | uint8_t(r % 7 == 0 ? 4 : 0);
}

// The rows written out one by one, page by page, as a build lists them.
std::vector<Fila> FilasEscritas(int32_t n, const Colores& colores) {
    std::vector<Fila> filas;
    // A copies count below 1, as in the case with 0, is taken as one row a page; without colours
    // the page split doesn't matter, because every colour stays 0.
    const int copias = colores ? std::max(1, colores->copias) : 1;
    int32_t r = 0;
    for (int pagina = 0; r < n; ++pagina) {
        for (int c = 0; c < copias && r < n; ++c, ++r) {
            // Page 0 is the first page and counts as odd, so it takes impar. With 3 copies and 23
            // rows, rows 0 to 2 are impar, rows 3 to 5 are par, and the last page, 7, holds rows
            // 21 and 22 in par.
            const ColorWin color = !colores ? 0 : (pagina % 2 == 0 ? colores->impar : colores->par);
            filas.push_back(Fila{r, color, MarcasDe(r)});
        }
    }
    return filas;
}

// Gives FilasReporte only the marks, one per record, and the page colours; the test expects it to
// yield records 0 to n-1 and each record's page colour from these alone.
FilasReporte EnOrden(int32_t n, const Colores& colores) {
    std::vector<uint8_t> marcas;
    for (int32_t r = 0; r < n; ++r) {
        marcas.push_back(MarcasDe(r));
    }
    return FilasReporte::EnOrden(std::move(marcas), colores);
}

::testing::AssertionResult Iguales(const FilasReporte& filas, const std::vector<Fila>& esperadas) {
    // A size mismatch is reported first, so the loop below never indexes past the end of either
    // side.
    if (filas.size() != esperadas.size()) {
        return ::testing::AssertionFailure() << filas.size() << " rows, expected " << esperadas.size();
    }
    for (size_t i = 0; i < esperadas.size(); ++i) {
        const Fila f = filas[i];
        const Fila& e = esperadas[i];
        // Each row is read both as a whole Fila and through registro, color and marcas, so every
        // way of reading a row must agree with the expected one.
        if (f.registro != e.registro || f.color != e.color || f.marcas != e.marcas || filas.registro(i) != e.registro ||
            filas.color(i) != e.color || filas.marcas(i) != e.marcas) {
            // Reports only the first row that differs, with both sides' values; marks are printed
            // as int because a uint8_t would stream as a character.
            return ::testing::AssertionFailure()
                   << "row " << i << ": record " << f.registro << " colour " << f.color << " marks " << int(f.marcas)
                   << ", expected record " << e.registro << " colour " << e.color << " marks " << int(e.marcas);
        }
    }
    return ::testing::AssertionSuccess();
}

struct Caso {
    int32_t filas;
    Colores colores;
};

// Each case is a row count with optional page colours: empty and single-row lists, rows without
// colours and page splits that are even or uneven.
const Caso kCasos[] = {
    {0, std::nullopt},
    {1, std::nullopt},
    {23, std::nullopt},
    {1, FilasReporte::ColoresPagina{2, kImpar, kPar}},
    {23, FilasReporte::ColoresPagina{1, kImpar, kPar}},
    {23, FilasReporte::ColoresPagina{3, kImpar, kPar}},
    {24, FilasReporte::ColoresPagina{10, kImpar, kPar}},
    {24, FilasReporte::ColoresPagina{0, kImpar, kPar}}, // no copies count: one copy a page
};

// Rows kept as marks alone show the same records, colours and marks as the rows written out.
TEST(FilasReporte, RowsInRecordOrderAreTheRowsWrittenOut) {
    for (const Caso& caso : kCasos) {
        // The trace names the case, so a failure inside the loop shows which row count and copies
        // count produced it.
        SCOPED_TRACE(std::to_string(caso.filas) + " rows, copies " +
                     (caso.colores ? std::to_string(caso.colores->copias) : std::string("none")));
        EXPECT_TRUE(Iguales(EnOrden(caso.filas, caso.colores), FilasEscritas(caso.filas, caso.colores)));
    }
}

// Whatever is done to the rows, they stay what the same changes make of the rows written out: marks, rows
// taken out, a new order, a row's own colour and rows added.
TEST(FilasReporte, ChangesGiveWhatTheyGiveToTheRowsWrittenOut) {
    using Paso = std::pair<const char*, std::function<void(FilasReporte&, std::vector<Fila>&)>>;
    // Steps run in this order, each applied to both the FilasReporte and the expected vector, so a
    // divergence is caught right after the step that caused it.
    const std::vector<Paso> pasos = {
        {"marks",
         [](FilasReporte& f, std::vector<Fila>& e) {
             // Flips bit 1 on every third row, which unmarks marked rows and marks unmarked ones.
             for (size_t i = 0; i < e.size(); i += 3) {
                 f.setMarcas(i, uint8_t(e[i].marcas ^ 1));
                 e[i].marcas ^= 1;
             }
         }},
        {"take some out",
         [](FilasReporte& f, std::vector<Fila>& e) {
             // The same predicate goes to both sides, so eraseIf must drop exactly the rows
             // std::erase_if drops and keep the others in their order.
             auto quitar = [](const Fila& x) { return x.registro % 4 == 1; };
             f.eraseIf(quitar);
             std::erase_if(e, quitar);
         }},
        {"take the first out",
         [](FilasReporte& f, std::vector<Fila>& e) {
             // Skipped when no rows are left, as in the case of 0 rows or after earlier removals.
             if (!e.empty()) {
                 f.erase(0);
                 e.erase(e.begin());
             }
         }},
        {"reverse",
         [](FilasReporte& f, std::vector<Fila>& e) {
             std::vector<int> orden;
             // The loop tests i-- > 0 before using i, so it counts down from size - 1 to 0 without
             // going below zero, and an empty vector gives an empty order.
             for (size_t i = e.size(); i-- > 0;) {
                 orden.push_back(int(i));
             }
             // The order lists the old positions from last to first.
             f.reordenar(orden);
             std::reverse(e.begin(), e.end());
         }},
        {"a row's colour",
         [](FilasReporte& f, std::vector<Fila>& e) {
             if (e.size() > 2) {
                 // Sets row 2's own colour in place of whatever its page gave it; rows past the
                 // first two are needed.
                 f.setColor(2, 0x00ABCDEF);
                 e[2].color = 0x00ABCDEF;
             }
         }},
        {"add",
         [](FilasReporte& f, std::vector<Fila>& e) {
             // Record 900 lies outside every case's range and its colour is neither page colour,
             // so a row added to rows built from marks must keep its own fields.
             f.push_back(Fila{900, 0x00010203, 1});
             e.push_back(Fila{900, 0x00010203, 1});
         }},
        {"take the last out",
         [](FilasReporte& f, std::vector<Fila>& e) {
             if (!e.empty()) {
                 // The index is taken from e before pop_back, so it names the last row on both
                 // sides.
                 f.erase(e.size() - 1);
                 e.pop_back();
             }
         }},
    };
    for (const Caso& caso : kCasos) {
        // Each change also starts on its own from rows in record order.
        for (size_t primero = 0; primero < pasos.size(); ++primero) {
            // A fresh pair of row sets for every starting step, so each suffix of the steps also
            // runs from rows in record order.
            FilasReporte filas = EnOrden(caso.filas, caso.colores);
            std::vector<Fila> esperadas = FilasEscritas(caso.filas, caso.colores);
            for (size_t p = primero; p < pasos.size(); ++p) {
                SCOPED_TRACE(std::to_string(caso.filas) + " rows, from '" + pasos[primero].first + "', after '" +
                             pasos[p].first + "'");
                pasos[p].second(filas, esperadas);
                // ASSERT stops the test at the first mismatch, so later steps don't pile up
                // failures that follow from it.
                ASSERT_TRUE(Iguales(filas, esperadas));
            }
        }
    }
}

// Rows given one by one keep a repeated record, differing colours and a marks value (8) that
// MarcasDe never produces; clear then leaves no rows.
TEST(FilasReporte, RowsGivenOneByOneKeepEachField) {
    const std::vector<Fila> dadas = {{7, 0x00FF0000, 3}, {2, 0, 0}, {7, 0x0000FF00, 8}};
    FilasReporte filas(dadas);
    EXPECT_TRUE(Iguales(filas, dadas));
    filas.clear();
    EXPECT_TRUE(filas.empty());
}

} // namespace
