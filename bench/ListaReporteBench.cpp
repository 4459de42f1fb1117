/*
 * Times giving a million rows at once to a preview list already shown in a window. Filas builds
 * the row table and Textos the shared text source; each run clears the model, assigns both and
 * repaints the viewport, with the reset and the paint recorded apart.
 */
#include "core/numeracion/FuenteTextos.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFilas = 1000000;

std::vector<ModeloReporte::Fila> Filas(int registros) {
    std::vector<ModeloReporte::Fila> filas(static_cast<size_t>(kFilas));
    for (int i = 0; i < kFilas; ++i) {
        // Rows cycle through the records: with 100 records, row 250 points at record 50, so each
        // record appears 10,000 times.
        filas[size_t(i)].registro = i % registros;
        filas[size_t(i)].marcas = ModeloReporte::Marcado;
    }
    return filas;
}

std::shared_ptr<FuenteTextos> Textos(int registros, int columnas) {
    auto fuente = std::make_shared<FuenteTextos>();
    for (int r = 0; r < registros; ++r) {
        // The first column is the one-based number padded to six digits, so record 0 shows
        // "000001"; column c of record r holds "N" and r*10+c, e.g. r=2, c=3 gives "N23".
        const int32_t i = fuente->agregar(QStringLiteral("%1").arg(r + 1, 6, 10, QLatin1Char('0')));
        for (int c = 1; c < columnas; ++c) {
            fuente->setTexto(i, c, QStringLiteral("N%1").arg(r * 10 + c));
        }
    }
    return fuente;
}

} // namespace

// A preview list shown in a window gets a million rows at once: the reset and the first paint.
static void BM_ListaReporte_Reinicio1M(benchmark::State& state) {
    QWidget ventana;
    ventana.resize(800, 400);
    ListaReporte lista(&ventana);
    lista.setGeometry(0, 0, 800, 400);
    lista.setCasillas(true);
    for (int c = 0; c < 10; ++c) {
        lista.agregarColumna(QStringLiteral("Campo%1").arg(c + 1), 1200);
    }
    ventana.show();
    QApplication::processEvents();
    const auto fuente = Textos(100, 10);
    double mejor = 1e9, mejorReinicio = 1e9;
    for (auto _ : state) {
        FilasReporte filas = Filas(100);
        lista.modelo().limpiar();
        // Pending events from the clear are run here, so their work stays out of the timed
        // assignment.
        QApplication::processEvents();
        QElapsedTimer reloj;
        reloj.start();
        lista.modelo().asignar(fuente, std::move(filas));
        const double reinicio = double(reloj.nsecsElapsed()) / 1e6;
        lista.viewport()->repaint();
        const double ms = double(reloj.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        mejor = std::min(mejor, ms);
        mejorReinicio = std::min(mejorReinicio, reinicio);
    }
    state.counters["best_ms"] = mejor;
    state.counters["reset_ms"] = mejorReinicio;
}
BENCHMARK(BM_ListaReporte_Reinicio1M)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
