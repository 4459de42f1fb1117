#include "VentanaBench.h"
#include "app/paso4/OpcionesDestino.h"
#include "app/principal/frmMain.h"
#include "core/base/Lenguaje.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "widgets/ListaReporte/FilasReporte.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The largest numbered job as a user sets it up: one head numbered 1 to 99,999 and ten copies of every page
// (999,990 records), taken to step 4 with the project's saving on.
class TrabajoFinal {
public:
    explicit TrabajoFinal(const QString& destino) {
        m_ventana.Form_Initialize();
        m_ventana.show();
        procesar();
        clic(c<QRadioButton>("Option1", 0));
        clic(c<QRadioButton>("Option2", 0));
        escribir(c<upDown>("upCabezas")->tx(), QStringLiteral("1"));
        clic(c<QCheckBox>("chEspecial"));
        escribir(c<upDown>("upPag")->tx(), QStringLiteral("99999"));
        clic(ct()->btSiguiente());
        QTabBar* pestanas = c<QTabBar>("TabStrip1");
        QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(0).center());
        fila(0);
        escribir(c<upDown>("upMin")->tx(), QStringLiteral("1"));
        clic(c<QPushButton>("btSeries"));
        fila(1);
        clic(c<QRadioButton>("Option4", 9));
        clic(c<QPushButton>("Command1"));
        clic(ct()->btSiguiente());
        clic(ct()->btSiguiente());
        escribir(c<QLineEdit>("txPath"), destino);
        if (!c<QCheckBox>("Check3")->isChecked()) {
            clic(c<QCheckBox>("Check3"));
        }
    }

    bool listo() const { return ct()->pasoActual() == 4 && previa()->cantidad() == 999990; }
    ctAsitente* ct() const { return c<ctAsitente>("ct"); }
    ListaReporte* previa() const { return c<ListaReporte>("LWPrevia"); }

private:
    template <typename T> T* c(const char* nombre, int indice = -1) const {
        return controlRequerido<T>(&m_ventana, QString::fromLatin1(nombre), indice);
    }
    static void clic(QAbstractButton* boton) {
        const bool marca = qobject_cast<QRadioButton*>(boton) || qobject_cast<QCheckBox*>(boton);
        QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier,
                          marca ? QPoint(7, boton->height() / 2) : boton->rect().center());
        procesar();
    }
    static void escribir(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        procesar();
    }
    void fila(int n) {
        auto* lista = c<McListBox>("lista2");
        QWidget* superficie = lista->findChild<QAbstractScrollArea*>()->viewport();
        const int alto = lista->RowHeight();
        QTest::mouseClick(superficie, Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, (n - lista->TopIndex()) * alto + alto / 2));
        procesar();
    }

    mutable frmMain m_ventana;
};

} // namespace

// Goal: Finish asks its 10000-record question before it reads the rows, so the user answers at once.
// Finish on the largest numbered job with the project's saving on, answered No at that question: the time
// from the press to the question, beside the floor, the least a Finish does before it may ask: the synced
// save of the destination into the registry store that comes first, and at most one pass over the preview's
// rows. "ratio" is the wait over that floor (at most 1 when no more than that comes first), each part the
// best of the runs.
static void BM_Final_PreguntaAntesDeLeer(benchmark::State& state) {
    EntornoVentana entorno;
    if (!entorno.listo()) {
        state.SkipWithError("the text-box library could not be registered");
        return;
    }
    QTemporaryDir dir;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    DialogoArchivoGuion dialogos;
    TrabajoFinal trabajo(dir.path() + QStringLiteral("/final.txt"));
    if (!trabajo.listo()) {
        state.SkipWithError("step 4 of the largest job was not reached");
        return;
    }
    const QString pregunta = Mensaje(QStringLiteral("Msg004"));
    double espera = 1e9, pasada = 1e9, ajuste = 1e9;
    for (auto _ : state) {
        guion.limpiar();
        QElapsedTimer reloj;
        double hastaPregunta = -1;
        guion.responderCon([&] {
            hastaPregunta = milisegundos(reloj);
            return vbNo;
        });
        trabajo.ct()->setBtFinalEnabled(true);
        reloj.start();
        trabajo.ct()->btFinal()->click();
        if (hastaPregunta < 0 || guion.mostrados().empty() || guion.mostrados().front().texto != pregunta) {
            state.SkipWithError("the 10000-record question was not the first message");
            break;
        }
        state.SetIterationTime(hastaPregunta / 1e3);
        espera = std::min(espera, hastaPregunta);

        reloj.restart();
        const FilasReporte& filas = trabajo.previa()->modelo().filas();
        int64_t marcadas = 0;
        for (size_t i = 0; i < filas.size(); ++i) {
            marcadas += filas.registro(i) >= 0 && (filas.marcas(i) & ModeloReporte::Marcado) != 0;
        }
        benchmark::DoNotOptimize(marcadas);
        pasada = std::min(pasada, milisegundos(reloj));

        reloj.restart();
        SaveSetting(AppFabricante(), SeccionPrograma(), QStringLiteral("Plantilla"), dir.path());
        ajuste = std::min(ajuste, milisegundos(reloj));
    }
    state.counters["question_ms"] = espera;
    state.counters["pass_ms"] = pasada;
    state.counters["setting_ms"] = ajuste;
    state.counters["ratio"] = espera / std::max(1e-9, pasada + ajuste);
}
BENCHMARK(BM_Final_PreguntaAntesDeLeer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
