#include "VentanaBench.h"
#include "app/principal/frmMain.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Portapapeles.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringTokenizer>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFilas = 100000;
constexpr int kColumnas = 5;

// A spreadsheet's block as its clipboard holds it: TAB between cells, CR LF after every row.
QString BloqueHoja() {
    QString texto;
    texto.reserve(qsizetype(kFilas) * kColumnas * 12);
    for (int r = 0; r < kFilas; ++r) {
        for (int c = 0; c < kColumnas; ++c) {
            if (c > 0) {
                texto += QLatin1Char('\t');
            }
            texto += QStringLiteral("texto %1-%2").arg(r).arg(c);
        }
        texto += QLatin1String("\r\n");
    }
    return texto;
}

template <typename T> T* control(frmMain& v, const char* nombre, int indice = -1) {
    return controlRequerido<T>(&v, QString::fromLatin1(nombre), indice);
}

void clic(QAbstractButton* boton) {
    const bool marca = qobject_cast<QRadioButton*>(boton) != nullptr;
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier,
                      marca ? QPoint(7, boton->height() / 2) : boton->rect().center());
    procesar();
}

void escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    procesar();
}

} // namespace

// Goal: within 2 s. A block of 100,000 rows by 5 columns pasted with the Paste button into the text table
// of a new job of 5 fields and 99,999 pages (the last row falls outside), the table shown, from its first
// data cell; the window's repaint after it is counted. The floor is parsing the pasted text alone: one
// pass that finds every cell. "ratio" is the paste over that pass, each the best of the runs.
static void BM_Pegar_100000Filas5Columnas(benchmark::State& state) {
    EntornoVentana entorno;
    if (!entorno.listo()) {
        state.SkipWithError("the text-box library could not be registered");
        return;
    }
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    DialogoArchivoGuion dialogos;
    frmMain ventana;
    ventana.Form_Initialize();
    ventana.show();
    procesar();
    clic(control<QRadioButton>(ventana, "Option1", 0));
    clic(control<QRadioButton>(ventana, "Option2", 1));
    escribir(control<upDown>(ventana, "upCabezas")->tx(), QString::number(kColumnas));
    escribir(control<upDown>(ventana, "upPag")->tx(), QStringLiteral("99999"));
    clic(control<ctAsitente>(ventana, "ct")->btSiguiente());
    GrillaTexto* grilla = control<GrillaTexto>(ventana, "Grid1");
    if (control<ctAsitente>(ventana, "ct")->pasoActual() != 2 || grilla->Rows() != 100000 ||
        grilla->Cols() != kColumnas) {
        state.SkipWithError("the text table of step 2 was not reached");
        return;
    }
    PortapapelesPrueba portapapeles(BloqueHoja());
    QPushButton* pegar = control<QPushButton>(ventana, "cmdPaste");
    double pegado = 1e9, analisis = 1e9;
    for (auto _ : state) {
        // From an empty table each time, its first data cell current.
        const QRect celda = grilla->visualRect(grilla->model()->index(1, 0));
        QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        procesar();

        QElapsedTimer reloj;
        reloj.start();
        pegar->click();
        procesar();
        const double t = milisegundos(reloj);
        state.SetIterationTime(t / 1e3);
        pegado = std::min(pegado, t);
        if (grilla->TextMatrix(99999, 4) != QStringLiteral("texto 99998-4")) {
            state.SkipWithError("the block was not pasted");
            break;
        }

        reloj.restart();
        qsizetype celdas = 0;
        for (const QStringView linea : QStringView(portapapeles.texto()).tokenize(QLatin1Char('\n'))) {
            for (const QStringView c : linea.tokenize(QLatin1Char('\t'))) {
                celdas += c.size() > 0;
            }
        }
        benchmark::DoNotOptimize(celdas);
        analisis = std::min(analisis, milisegundos(reloj));

        grilla->modelo().vaciar();
        procesar();
    }
    state.counters["paste_ms"] = pegado;
    state.counters["parse_ms"] = analisis;
    state.counters["ratio"] = pegado / std::max(1e-9, analisis);
}
BENCHMARK(BM_Pegar_100000Filas5Columnas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
