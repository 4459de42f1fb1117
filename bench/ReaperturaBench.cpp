#include "TrabajosMayores.h"
#include "VentanaBench.h"
#include "app/principal/frmMain.h"
#include "core/base/IniFile.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Goal: open, step 1 to 2 and step 2 to 3 within 3x one read + one parse of the same file.
// Reopens the 9,999-head project with a million check marks in the real window: the project opened from
// the folder button, then Next twice, each timed apart (the window's own set-up and the deferred entry
// timer of step 2 are left out). Beside them: one read of the file, and one read + parse into the INI layer.
// Each counter is the part's best run, as the machine may be shared; "ratio" is open + both steps over
// read + parse, and "ratio_open", "ratio_step12", "ratio_step23" each part over it. "first_ms" is the
// first run's open + both steps: what a user waits for in a program just started, with every cache
// cold and the memory the job needs still to be handed out by the system.
static void BM_Reapertura_9999Cabezas(benchmark::State& state) {
    EntornoVentana entorno;
    if (!entorno.listo()) {
        state.SkipWithError("the text-box library could not be registered");
        return;
    }
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.vqz");
    if (!EscribirArchivoProyecto(TrabajoNumericoMayor(), ruta)) {
        state.SkipWithError("the project file was not written");
        return;
    }
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    DialogoArchivoGuion dialogos;
    double abrir = 1e9, paso12 = 1e9, paso23 = 1e9, lectura = 1e9, lecturaYAnalisis = 1e9, primera = -1;
    const auto mejor = [](double& parte, double tiempo) { parte = std::min(parte, tiempo); };
    for (auto _ : state) {
        auto ventana = std::make_unique<frmMain>();
        ventana->Form_Initialize();
        ventana->show();
        procesar();
        auto* existente = controlRequerido<QRadioButton>(ventana.get(), QStringLiteral("Option1"), 1);
        auto* btFolder = controlRequerido<QPushButton>(ventana.get(), QStringLiteral("btFolder"));
        auto* ct = controlRequerido<ctAsitente>(ventana.get(), QStringLiteral("ct"));
        auto* LWPrevia = controlRequerido<ListaReporte>(ventana.get(), QStringLiteral("LWPrevia"));

        QElapsedTimer reloj;
        reloj.start();
        existente->click();
        dialogos.elegir(ruta);
        btFolder->click();
        procesar();
        const double a = milisegundos(reloj);

        reloj.restart();
        ct->btSiguiente()->click();
        procesar();
        const double p12 = milisegundos(reloj);
        if (ct->pasoActual() != 2) {
            state.SkipWithError("step 2 was not reached");
            break;
        }
        procesar(150); // the one-shot timer that completes the entry

        reloj.restart();
        ct->btSiguiente()->click();
        procesar();
        const double p23 = milisegundos(reloj);
        if (ct->pasoActual() != 3 || LWPrevia->cantidad() == 0) {
            state.SkipWithError("step 3 was not reached");
            break;
        }
        state.SetIterationTime((a + p12 + p23) / 1e3);
        if (primera < 0) {
            primera = a + p12 + p23;
        }
        mejor(abrir, a);
        mejor(paso12, p12);
        mejor(paso23, p23);
        ventana.reset();

        reloj.restart();
        {
            QFile f(ruta);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll().size());
        }
        mejor(lectura, milisegundos(reloj));
        reloj.restart();
        {
            IniFile ini(ruta);
            ini.cargar();
            benchmark::DoNotOptimize(ini.tieneSeccion(QStringLiteral("Grid")));
        }
        mejor(lecturaYAnalisis, milisegundos(reloj));
    }
    state.counters["open_ms"] = abrir;
    state.counters["step12_ms"] = paso12;
    state.counters["step23_ms"] = paso23;
    state.counters["read_ms"] = lectura;
    state.counters["read_parse_ms"] = lecturaYAnalisis;
    state.counters["first_ms"] = primera;
    const double base = std::max(1e-9, lecturaYAnalisis);
    state.counters["ratio"] = (abrir + paso12 + paso23) / base;
    state.counters["ratio_open"] = abrir / base;
    state.counters["ratio_step12"] = paso12 / base;
    state.counters["ratio_step23"] = paso23 / base;
}
BENCHMARK(BM_Reapertura_9999Cabezas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
