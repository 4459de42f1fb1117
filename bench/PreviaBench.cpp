#include "app/paso3/HerramientasRegistros.h"
#include "app/paso3/PreviaRegistros.h"
#include "app/paso4/EscrituraFinal.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Heap bytes in use, mapped blocks included.
double MemoriaMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// A numeric job as the main window holds it, with its two preview lists.
struct Trabajo {
    Trabajo(int paginas, int cabezas, int copias) {
        estado.mPreviaPrincipal = true;
        LWPrevia.resize(800, 400);
        LWPrevia.show();
        LWPrevia1.hide();
        trabajo.numeracion.paginas = paginas;
        trabajo.numeracion.asignacionAutomatica = true;
        trabajo.numeracion.serie1 = QStringLiteral("[");
        trabajo.numeracion.serie2 = QStringLiteral("]");
        for (int j = 0; j < cabezas; ++j) {
            CabezaPtr c = NuevaCabezaVacia();
            c->setNombre(QStringLiteral("Campo%1").arg(j + 1));
            c->setMin(1 + j * 100000);
            c->setMax(100000 + j * 100000);
            c->setCifras(6);
            c->setReemplazo(QStringLiteral("0"));
            c->setTexAntes(QStringLiteral("N"));
            estado.mCabezas.push_back(c);
            trabajo.campos << c->nombre();
        }
        if (copias > 1) {
            CabezaPtr e = NuevaCabezaVacia();
            e->setNombre(kNombreEspecial);
            e->setMin(1);
            e->setMax(copias - 1);
            e->setCifras(4);
            QString especial;
            for (int k = 1; k <= copias; ++k) {
                especial += QStringLiteral("|COPIA%1").arg(k);
            }
            e->setEspecial(especial);
            estado.mCabezas.push_back(e);
            estado.mCopias = CopiasTrabajo{copias, especial.split(QLatin1Char('|'))};
            trabajo.campos << kNombreEspecial;
        }
    }
    ListasPrevia listas() { return {&LWPrevia, &LWPrevia1}; }
    PreviaFusion previa() { return DatosPrevia(estado, listas()); }
    ResultadoPrevia construir() { return LlenarLWPRevia(estado, listas(), trabajo); }

    EstadoTrabajo estado;
    TrabajoPrevia trabajo;
    QWidget ventana;
    ListaReporte LWPrevia{&ventana};
    ListaReporte LWPrevia1{&ventana};
};

// The largest job: 99,999 pages × 10 copies, 10 heads and <ESPECIAL> (999,990 records).
Trabajo& TrabajoGrande() {
    static Trabajo* t = [] {
        auto* nuevo = new Trabajo(99999, 10, 10);
        nuevo->construir();
        return nuevo;
    }();
    return *t;
}

} // namespace

// Goal: under 0.5 s and under 64 MiB added memory.
static void BM_Previa_99999Paginas10Copias(benchmark::State& state) {
    double memoria = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Trabajo>(99999, 10, 10);
        const double antes = MemoriaMiB();
        state.ResumeTiming();
        const ResultadoPrevia r = t->construir();
        state.PauseTiming();
        memoria = MemoriaMiB() - antes;
        if (!r.completo || r.registros != 999990) {
            state.SkipWithError("incomplete build");
        }
        t.reset();
        state.ResumeTiming();
    }
    state.counters["MiB_added"] = memoria;
    state.counters["records"] = 999990;
}
BENCHMARK(BM_Previa_99999Paginas10Copias)->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: under 0.5 s.
static void BM_Previa_1000Paginas9999Cabezas(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Trabajo>(1000, 9999, 1);
        state.ResumeTiming();
        const ResultadoPrevia r = t->construir();
        state.PauseTiming();
        if (!r.completo || r.registros != 1000) {
            state.SkipWithError("incomplete build");
        }
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Previa_1000Paginas9999Cabezas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The columns of a preview of 9,999 heads given their widths: one pass over the header, not one per column.
// Two sets of names take turns so that every column really changes width at each build.
static void BM_Previa_Columnas9999Cabezas(benchmark::State& state) {
    QWidget ventana;
    ListaReporte lista(&ventana);
    lista.resize(800, 400);
    ventana.show();
    EstadoTrabajo estado;
    QStringList campos[2];
    for (int j = 0; j < 9999; ++j) {
        campos[0] << QStringLiteral("Campo%1").arg(j + 1);
        campos[1] << QStringLiteral("Cabeza n\u00FAmero %1").arg(j + 1);
    }
    int vuelta = 0;
    for (auto _ : state) {
        lista.resize(vuelta % 2 ? 800 : 900, 400);
        PrepararListaPrevia(lista, estado, campos[vuelta++ % 2], false);
        QCoreApplication::processEvents();
    }
    state.counters["columns"] = lista.cantidadColumnas();
}
BENCHMARK(BM_Previa_Columnas9999Cabezas)->Unit(benchmark::kMillisecond);

// Goal for each tool on 10^6 records: under 0.2 s.
static void BM_Herramienta_Invertir(benchmark::State& state) {
    Trabajo& t = TrabajoGrande();
    for (auto _ : state) {
        InvertirMarcas(t.LWPrevia.modelo(), false);
    }
}
BENCHMARK(BM_Herramienta_Invertir)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Herramienta_Cada(benchmark::State& state) {
    Trabajo& t = TrabajoGrande();
    for (auto _ : state) {
        QString n = QStringLiteral("3");
        MarcarCada(t.LWPrevia.modelo(), false, n, QStringLiteral("2"));
    }
}
BENCHMARK(BM_Herramienta_Cada)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Herramienta_Invertir_Vista(benchmark::State& state) {
    Trabajo& t = TrabajoGrande();
    for (auto _ : state) {
        btVol_Click(t.estado, t.listas(), t.trabajo.campos, false); // the reversed view
        state.PauseTiming();
        btVol_Click(t.estado, t.listas(), t.trabajo.campos, false); // back to the main list
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Herramienta_Invertir_Vista)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Herramienta_BorrarUnoDeCadaDos(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Trabajo t(99999, 10, 10);
        t.construir();
        ModeloReporte& m = t.LWPrevia.modelo();
        for (int i = 0; i < m.cantidad(); i += 2) {
            m.setMarca(i, ModeloReporte::Seleccionado, true);
        }
        state.ResumeTiming();
        const int64_t borrados = BorrarSeleccionados(m);
        state.PauseTiming();
        if (borrados != 499995) {
            state.SkipWithError("wrong delete");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Herramienta_BorrarUnoDeCadaDos)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same delete made in the reversed view: the main list shows the one store and follows it.
static void BM_Herramienta_BorrarEnVistaInvertida(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Trabajo t(99999, 10, 10);
        t.construir();
        t.LWPrevia.show();
        btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
        ModeloReporte& m = t.LWPrevia1.modelo();
        for (int i = 0; i < m.cantidad(); i += 2) {
            m.setMarca(i, ModeloReporte::Seleccionado, true);
        }
        state.ResumeTiming();
        const int64_t borrados = BorrarSeleccionados(m);
        state.PauseTiming();
        if (borrados != 499995 || t.LWPrevia.cantidad() != 499995) {
            state.SkipWithError("wrong delete");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Herramienta_BorrarEnVistaInvertida)->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: the writer reaches at least half the throughput of one plain buffered write of the same bytes.
// Both sides save the way the program saves a user's file (a temporary file synced and renamed into
// place), so the ratio measures what formatting and streaming cost; a bare write without the sync is
// shown beside it. The benchmark's own time is the writer's alone: reading the file back and the two
// baselines are timed apart and shown as counters.
static void EscribirContraPlano(benchmark::State& state, const QString& nombre, bool unicode) {
    Trabajo& t = TrabajoGrande();
    MarcarTodos(t.LWPrevia.modelo(), false);
    QTemporaryDir dir;
    const QString ruta = dir.path() + QLatin1Char('/') + nombre;
    const QString rutaPlana = dir.path() + QStringLiteral("/plano.bin");
    const QString rutaCruda = dir.path() + QStringLiteral("/crudo.bin");
    MsgBoxGuion guion; // answers Yes to the 10000-record and overwrite questions
    double escritor = 1e9, plano = 1e9, crudo = 1e9, relectura = 1e9;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        const ResultadoEscritura r = nombre.endsWith(QStringLiteral(".csv"))
                                         ? EscribirArchivoCSV(t.previa(), ruta)
                                         : EscribirArchivoTXT(t.previa(), ruta, unicode);
        const double tiempo = reloj.nsecsElapsed() / 1e9;
        state.SetIterationTime(tiempo);
        escritor = std::min(escritor, tiempo);
        if (r != ResultadoEscritura::Escrito) {
            state.SkipWithError("write failed");
            break;
        }
        QByteArray contenido;
        reloj.restart();
        {
            QFile f(ruta);
            f.open(QIODevice::ReadOnly);
            contenido = f.readAll();
        }
        relectura = std::min(relectura, reloj.nsecsElapsed() / 1e9);
        bytes = contenido.size();
        reloj.restart();
        {
            QSaveFile f(rutaPlana);
            f.open(QIODevice::WriteOnly);
            f.write(contenido);
            f.commit();
        }
        plano = std::min(plano, reloj.nsecsElapsed() / 1e9);
        QFile::remove(rutaCruda);
        reloj.restart();
        {
            QFile f(rutaCruda);
            f.open(QIODevice::WriteOnly);
            f.write(contenido);
        }
        crudo = std::min(crudo, reloj.nsecsElapsed() / 1e9);
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["writer_MBps"] = double(bytes) / escritor / 1e6;
    state.counters["plain_MBps"] = double(bytes) / plano / 1e6;
    state.counters["ratio"] = plano / escritor;
    state.counters["unsynced_MBps"] = double(bytes) / crudo / 1e6;
    // Each part alone (best of the runs): the writer, reading its file back, and the two baselines.
    state.counters["writer_ms"] = escritor * 1e3;
    state.counters["readback_ms"] = relectura * 1e3;
    state.counters["plain_ms"] = plano * 1e3;
    state.counters["unsynced_ms"] = crudo * 1e3;
}

static void BM_Escritor_TXT_1252(benchmark::State& state) {
    EscribirContraPlano(state, QStringLiteral("l.txt"), false);
}
BENCHMARK(BM_Escritor_TXT_1252)->Unit(benchmark::kMillisecond)->Iterations(6)->UseManualTime();
static void BM_Escritor_TXT_UTF16(benchmark::State& state) {
    EscribirContraPlano(state, QStringLiteral("l.txt"), true);
}
BENCHMARK(BM_Escritor_TXT_UTF16)->Unit(benchmark::kMillisecond)->Iterations(6)->UseManualTime();
static void BM_Escritor_CSV(benchmark::State& state) {
    EscribirContraPlano(state, QStringLiteral("l.csv"), false);
}
BENCHMARK(BM_Escritor_CSV)->Unit(benchmark::kMillisecond)->Iterations(6)->UseManualTime();
