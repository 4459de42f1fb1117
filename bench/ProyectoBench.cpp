#include "TrabajosMayores.h"
#include "core/base/IniFile.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <sys/resource.h>

namespace {

double segundos(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e9;
}

// Times the project save and read apart and, beside them, the floor: the same bytes saved the way the
// program saves (a temporary file synced and renamed into place) and read back whole with plain file I/O.
// The benchmark's own time is save + read; the counters keep each part's best run (the machine may be
// shared, and a run only ever gets slower by what else happens), and "ratio" is save + read over the floor.
void guardarYLeer(benchmark::State& state, const DescripcionTrabajo& trabajo) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.vqz");
    const QString rutaPlana = dir.path() + QStringLiteral("/plano.bin");
    const QString rutaCruda = dir.path() + QStringLiteral("/crudo.bin");
    double guardar = 1e9, leer = 1e9, pisoEscritura = 1e9, pisoLectura = 1e9, pisoSinSync = 1e9;
    const auto mejor = [](double& parte, double tiempo) { parte = std::min(parte, tiempo); };
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        if (!EscribirArchivoProyecto(trabajo, ruta)) {
            state.SkipWithError("the project file was not written");
            break;
        }
        const double g = segundos(reloj);
        reloj.restart();
        const DescripcionTrabajo leido = LeerArchivoProyecto(ruta);
        const double l = segundos(reloj);
        benchmark::DoNotOptimize(leido.cabezas.size());
        benchmark::DoNotOptimize(leido.filas.celdasGuardadas());
        state.SetIterationTime(g + l);
        mejor(guardar, g);
        mejor(leer, l);

        QByteArray contenido;
        {
            QFile f(ruta);
            f.open(QIODevice::ReadOnly);
            contenido = f.readAll();
        }
        bytes = contenido.size();
        reloj.restart();
        {
            QSaveFile f(rutaPlana);
            f.open(QIODevice::WriteOnly);
            f.write(contenido);
            f.commit();
        }
        mejor(pisoEscritura, segundos(reloj));
        QFile::remove(rutaCruda);
        reloj.restart();
        {
            QFile f(rutaCruda);
            f.open(QIODevice::WriteOnly);
            f.write(contenido);
        }
        mejor(pisoSinSync, segundos(reloj));
        contenido.clear();
        reloj.restart();
        {
            QFile f(rutaPlana);
            f.open(QIODevice::ReadOnly);
            contenido = f.readAll();
        }
        mejor(pisoLectura, segundos(reloj));
        benchmark::DoNotOptimize(contenido.size());
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["save_ms"] = guardar * 1e3;
    state.counters["read_ms"] = leer * 1e3;
    state.counters["floor_save_ms"] = pisoEscritura * 1e3;
    state.counters["floor_read_ms"] = pisoLectura * 1e3;
    state.counters["ratio"] = (guardar + leer) / std::max(1e-9, pisoEscritura + pisoLectura);
    // Beside it, the floor of a bare write that skips the sync a safe save needs.
    state.counters["floor_unsynced_save_ms"] = pisoSinSync * 1e3;
    state.counters["ratio_unsynced"] = (guardar + leer) / std::max(1e-9, pisoSinSync + pisoLectura);
}

} // namespace

// Goal: save + read within 3x the floor.
// Saves and reads back 9,999 heads, the copies head and a check string of a million marks.
static void BM_Proyecto_NumericoMayor(benchmark::State& state) {
    guardarYLeer(state, TrabajoNumericoMayor());
}
BENCHMARK(BM_Proyecto_NumericoMayor)->Unit(benchmark::kMillisecond)->UseManualTime();

// Saves and reads back a dynamic-text table of 99,999 rows and ten columns, with a million marks.
static void BM_Proyecto_TextoMayor(benchmark::State& state) {
    guardarYLeer(state, TrabajoTextoMayor());
}
BENCHMARK(BM_Proyecto_TextoMayor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

namespace {

struct rusage usoProceso() {
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso;
}

long fallosMenores() {
    return usoProceso().ru_minflt;
}

} // namespace

// Goal: the reader within one read + parse of the INI layer.
// Reads the 9,999-head project with a million marks, the reader alone ("reader_ms") beside the INI
// layer's own read and parse of the same file ("floor_ms"); each the best of its runs, "ratio" the one
// over the other. The page faults each took in its best run are shown beside them: on some machines a
// fault costs as much as reading a page.
static void BM_Proyecto_LectorMayor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.vqz");
    if (!EscribirArchivoProyecto(TrabajoNumericoMayor(), ruta)) {
        state.SkipWithError("the project file was not written");
        return;
    }
    double lector = 1e9, piso = 1e9;
    long fallosLector = 0, fallosPiso = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        long fallos = fallosMenores();
        reloj.start();
        std::optional<DescripcionTrabajo> leido = LeerArchivoProyecto(ruta);
        const double l = segundos(reloj);
        if (l < lector) {
            lector = l;
            fallosLector = fallosMenores() - fallos;
        }
        benchmark::DoNotOptimize(leido->cabezas.size());
        leido.reset();
        fallos = fallosMenores();
        reloj.restart();
        {
            IniFile ini(ruta);
            ini.cargar();
            benchmark::DoNotOptimize(ini.tieneSeccion(QStringLiteral("Grid")));
        }
        const double p = segundos(reloj);
        if (p < piso) {
            piso = p;
            fallosPiso = fallosMenores() - fallos;
        }
        state.SetIterationTime(l);
    }
    state.counters["reader_ms"] = lector * 1e3;
    state.counters["floor_ms"] = piso * 1e3;
    state.counters["ratio"] = lector / std::max(1e-9, piso);
    state.counters["reader_faults"] = double(fallosLector);
    state.counters["floor_faults"] = double(fallosPiso);
}
BENCHMARK(BM_Proyecto_LectorMayor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// Opens a project that announces 99,999 pages of 9,999 fields and holds two cells, and sizes the text
// grid to it. Run alone, the process's peak resident size (counter "pico_KB") stays at the few MB the
// program needs anyway: the table keeps only cells with text.
static void BM_Proyecto_TablaAnunciada(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/limites.wqz");
    {
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write("[General]\r\nTipo=Texto\r\nCabezas=9999\r\nPaginas=99999\r\n[Grid]\r\nfila 1=a\\b\r\n");
    }
    for (auto _ : state) {
        const DescripcionTrabajo leido = LeerArchivoProyecto(ruta);
        ModeloGrilla grilla;
        grilla.setFilas(leido.filas.filas() + 1);
        grilla.setColumnas(leido.filas.columnas());
        benchmark::DoNotOptimize(grilla.tabla().celdasGuardadas());
    }
    state.counters["pico_KB"] = double(usoProceso().ru_maxrss);
}
BENCHMARK(BM_Proyecto_TablaAnunciada)->Unit(benchmark::kMillisecond);
