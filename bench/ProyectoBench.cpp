#include "controls/GrillaTexto/ModeloGrilla.h"
#include "model/DescripcionTrabajo.h"
#include "model/EscritorProyecto.h"
#include "model/EstadoTrabajo.h"
#include "model/LectorProyecto.h"
#include "model/factory.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kCabezas = 9999;
constexpr int kFilas = 99999;
constexpr int kColumnas = 10;
constexpr int kMarcas = 1000000;

QString marcas() {
    std::vector<bool> m(kMarcas);
    for (int i = 0; i < kMarcas; ++i) {
        m[std::size_t(i)] = i % 3 != 0;
    }
    return TextoMarcas(m);
}

DescripcionTrabajo trabajoNumerico() {
    DescripcionTrabajo t;
    t.general.cabezas = QString::number(kCabezas);
    t.general.paginas = QStringLiteral("99999");
    for (int i = 0; i < kCabezas; ++i) {
        CabezaPtr c = NuevaCabezaVacia();
        c->setNombre(QStringLiteral("Campo%1").arg(i + 1));
        c->setMin(1);
        c->setMax(99999);
        c->setSalto(1);
        c->setPosX(12.5);
        c->setTexAntes(QStringLiteral("N\u00BA "));
        t.cabezas.push_back(c);
    }
    CabezaPtr e = NuevaCabezaVacia();
    e->setNombre(kNombreEspecial);
    e->setMax(9);
    e->setEspecial(QStringLiteral("|ORIGINAL|DUPLICADO|TRIPLICADO"));
    t.cabezas.push_back(e);
    t.check = marcas();
    return t;
}

DescripcionTrabajo trabajoTexto() {
    DescripcionTrabajo t;
    t.tipo = kTipoTexto;
    t.cabezasNumericas = false;
    t.general.cabezas = QString::number(kColumnas);
    t.general.paginas = QString::number(kFilas);
    for (int i = 0; i < kColumnas; ++i) {
        t.cabezas.push_back(NuevaCabezaVacia());
        t.cabezas.back()->setNombre(QStringLiteral("Col%1").arg(i));
    }
    t.filas = TablaTextos(kFilas, kColumnas);
    for (int r = 0; r < kFilas; ++r) {
        for (int c = 0; c < kColumnas; ++c) {
            t.filas.setTexto(r, c, QStringLiteral("texto %1-%2").arg(r).arg(c));
        }
    }
    t.check = marcas();
    return t;
}

void guardarYLeer(benchmark::State& state, const DescripcionTrabajo& trabajo) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.vqz");
    for (auto _ : state) {
        if (!EscribirArchivoProyecto(trabajo, ruta)) {
            state.SkipWithError("the project file was not written");
            break;
        }
        const DescripcionTrabajo leido = LeerArchivoProyecto(ruta);
        benchmark::DoNotOptimize(leido.cabezas.size());
        benchmark::DoNotOptimize(leido.filas.celdasGuardadas());
    }
}

} // namespace

// Saves and reads back 9,999 heads, the copies head and a check string of a million marks.
static void BM_Proyecto_NumericoMayor(benchmark::State& state) {
    guardarYLeer(state, trabajoNumerico());
}
BENCHMARK(BM_Proyecto_NumericoMayor)->Unit(benchmark::kMillisecond);

// Saves and reads back a dynamic-text table of 99,999 rows and ten columns, with a million marks.
static void BM_Proyecto_TextoMayor(benchmark::State& state) {
    guardarYLeer(state, trabajoTexto());
}
BENCHMARK(BM_Proyecto_TextoMayor)->Unit(benchmark::kMillisecond);

namespace {

long picoResidenteKB() {
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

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
    state.counters["pico_KB"] = double(picoResidenteKB());
}
BENCHMARK(BM_Proyecto_TablaAnunciada)->Unit(benchmark::kMillisecond);
