/*
 * Times loading and saving a large ini file: the setup writes 10,000 sections of ten keys once,
 * and each run loads it, changes one key, reads another and saves the whole file again.
 */
#include "core/base/IniFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A project-sized file: 100,000 keys over 10,000 sections, loaded and saved whole.
static void BM_IniFile_LoadSave100kKeys(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.ini");
    {
        IniFile f(ruta);
        for (int s = 0; s < 10000; ++s) {
            const QString sec = QString::number(s);
            for (int k = 0; k < 10; ++k) {
                f.setValor(sec, QStringLiteral("Clave%1").arg(k), QStringLiteral("valor|de|prueba|%1").arg(k));
            }
        }
        f.guardar();
    }
    for (auto _ : state) {
        IniFile f(ruta);
        f.cargar();
        f.setValor(QStringLiteral("5000"), QStringLiteral("Clave3"), QStringLiteral("otro"));
        benchmark::DoNotOptimize(f.valor(QStringLiteral("9999"), QStringLiteral("Clave9")));
        f.guardar();
    }
}
BENCHMARK(BM_IniFile_LoadSave100kKeys)->Unit(benchmark::kMillisecond);
