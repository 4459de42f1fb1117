#include "widgets/McListBox/McListBox.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The head list of a 9,999-head job: filled in one loop, then painted once.
static void BM_McListBox_AddItem10kAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        McListBox lista;
        lista.resize(240, 400);
        for (int i = 0; i < 10000; ++i) {
            lista.AddItem(QStringLiteral("Campo %1").arg(i), -1, 1);
        }
        lista.Refresh();
        lista.DrawList();
        benchmark::DoNotOptimize(lista.imagen().constBits());
    }
}
BENCHMARK(BM_McListBox_AddItem10kAndPaint)->Unit(benchmark::kMillisecond);

// Select-all by hand and invert over 9,999 items, with the coalesced repaint.
static void BM_McListBox_SelectAndInvert9999(benchmark::State& state) {
    McListBox lista;
    lista.resize(240, 400);
    lista.setAutoRefresh(false);
    for (int i = 0; i < 9999; ++i) {
        lista.AddItem(QString::number(i));
    }
    lista.setMultiSelect(true);
    for (auto _ : state) {
        for (int i = 0; i < 9999; ++i) {
            lista.setSelected(i, true);
        }
        for (int i = 0; i < 9999; ++i) {
            lista.setSelected(i, !lista.Selected(i));
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(lista.SelCount());
    }
}
BENCHMARK(BM_McListBox_SelectAndInvert9999)->Unit(benchmark::kMillisecond);
