// Entering step 2 with an opened project: its settings, heads or table go into the window.
#include "app/EnlaceProyecto.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso4/Paso4.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {

constexpr int kIconoConValores = 1;
constexpr int kMaxCopias = 10;

// Statements that go on after a failing one.
template <typename F> void seguir(F&& paso) {
    try {
        paso();
    } catch (...) {
    }
}

// A file whose kind is unknown or whose values cannot be read: nothing of it is used, the program ends.
void archivoDanado(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    e.mMensaje =
        MensajeO(QStringLiteral("Msg069"), QStringLiteral("Archivo de configuración dañado. El sistema se cerrará"));
    MsgBox(e.mMensaje, vbCritical | vbOKOnly);
    FinPrograma();
}

int colocacionElegida(const ControlesMain& c) {
    for (int i = 0; i < 2; ++i) {
        if (c.Option3[i]->isChecked()) {
            return i;
        }
    }
    return SerieAmbos;
}

// The job's own heads, made from the file's: the editors change them, the file as read stays as it was.
std::vector<CabezaPtr> copiasCabezas(const std::vector<CabezaPtr>& cabezas) {
    std::vector<CabezaPtr> copias;
    copias.reserve(cabezas.size());
    for (const CabezaPtr& h : cabezas) {
        copias.push_back(h ? std::make_shared<ClsCabezas>(*h) : nullptr);
    }
    return copias;
}

// The heads and series settings as the reader gave them; false when the file turned out damaged (the
// program is ending).
bool cargarCabezas(frmMain& ventana, const DescripcionTrabajo& t) {
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    ventana.paso2().PonerAjustesSerie(t.general);
    if (t.lectura.errorCabezas) {
        archivoDanado(ventana);
        return false;
    }
    e.mCabezas = copiasCabezas(t.cabezas);
    const QString s1 = c.txSerie1->text();
    const QString s2 = c.txSerie2->text();
    const int colocacion = colocacionElegida(c);
    // The copies head, last, shows its name instead of a range.
    const bool especial = t.conEspecial() && !e.mCabezas.empty();
    c.lista2->AddItems(LineasCabezas(e.mCabezas, s1, s2, colocacion, especial), kIconoConValores);
    if (especial) {
        const int copias = e.mCabezas.back()->max();
        if (copias >= 0 && copias < kMaxCopias) {
            c.Option4[copias]->setChecked(true);
            e.mCopias = int16_t(copias);
        }
        ventana.paso2().MostrarOpcionesEspecial();
    }
    return true;
}

// Cell k of a row of `celdas` cells as the file held it. The table keeps a row's surplus cells in its last
// column, which ends with the row's last cell; the ones before it are overwritten there anyway.
const QString& textoDeCelda(const TablaTextos& tabla, int fila, int k, int celdas) {
    const int ultima = tabla.columnas() - 1;
    return k < ultima || k + 1 == celdas ? tabla.texto(fila, std::min(k, ultima)) : tabla.texto(fila, -1);
}

} // namespace

void CargarConfiguracion(frmMain& ventana, const QString& archivo) {
    CRaton raton;
    raton.setDefPuntero(11);
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    const std::shared_ptr<const DescripcionTrabajo> proyecto = ProyectoLeido(e, archivo);
    const DescripcionTrabajo& t = *proyecto;
    const bool existe = t.lectura.existe;
    seguir([&] { ventana.paso2().PonerSalto(existe ? t.general.salto : QString()); });
    seguir([&] { ventana.paso4().setComentario(existe ? t.general.comentario : QString()); });
    if (!existe) {
        return;
    }
    if (t.lectura.danado) {
        archivoDanado(ventana);
        return;
    }
    if (t.tipo == kTipoNumerico) {
        e.mTipoProyecto = kTipoNumerico;
        // The heads of the file replace whatever the window held, before the tab is chosen.
        e.mCabezas.clear();
        seguir([&] { c.TabStrip1->setCurrentIndex(t.general.modoSerie ? 0 : 1); });
        e.mSentido = t.sentido;
        bool cargado = true;
        seguir([&] { cargado = cargarCabezas(ventana, t); });
        if (cargado) {
            ventana.setSiguienteHabilitado(true);
        }
        return;
    }
    e.mTipoProyecto = kTipoTexto;
    int32_t cabezas = 0;
    int32_t paginas = 0;
    seguir([&] { cabezas = e.mConteoCabezas.valor(); });
    seguir([&] { paginas = e.mConteoPaginas.valor(); });
    QString ruta = archivo;
    seguir([&] { CargarGrilla(ventana, cabezas, paginas, ruta); });
    e.mSentido = t.sentido;
}

void CargarCabezas(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    const std::shared_ptr<const DescripcionTrabajo> proyecto = ProyectoLeido(e, e.mArchivo);
    (void)cargarCabezas(ventana, *proyecto);
}

void CargarGrilla(frmMain& ventana, int32_t& cabezas, int32_t& paginas, const QString& archivo) {
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    GrillaTexto* grilla = c.Grid1;
    seguir([&] {
        c.txtRows->setText(QString::number(paginas));
        c.txtColumns->setText(QString::number(cabezas));
        grilla->hide();
        ventana.paso2().cmdSet_Click();
    });
    e.mCargandoGrilla = true;
    const std::shared_ptr<const DescripcionTrabajo> proyecto = ProyectoLeido(e, archivo);
    const TablaTextos& tabla = proyecto->filas;
    const std::vector<int>& celdasPorFila = proyecto->lectura.celdasPorFila;
    const int columnas = grilla->Cols();
    for (int32_t r = 1; r <= paginas && r < grilla->Rows(); ++r) {
        // A row the file lacks (pages added after opening) stays empty.
        const int celdas = size_t(r - 1) < celdasPorFila.size() ? celdasPorFila[size_t(r - 1)] : 0;
        if (celdas == 0 || columnas <= 0) {
            continue;
        }
        e.mCargando = true;
        seguir([&] {
            grilla->setRow(r);
            grilla->setCol(0);
        });
        double ancho = 0;
        seguir([&] { ancho = double(CLng(grilla->Width() / double(celdas))); });
        for (int k = 0; k < celdas; ++k) {
            // Cells beyond the last column all land in it, so it keeps the row's last cell.
            const int columna = std::min(k, columnas - 1);
            if (k < columnas) {
                seguir([&] { grilla->setColWidth(columna, ancho); });
            }
            seguir([&] {
                grilla->setText(textoDeCelda(tabla, r - 1, k, celdas));
                grilla->setCellPropiedad(1);
            });
            if (k + 1 < columnas) {
                seguir([&] { grilla->setCol(k + 1); });
            }
        }
        e.mCargando = false;
    }
    e.mCargandoGrilla = false;
    seguir([&] {
        if (grilla->Rows() > 1) {
            grilla->setRow(1);
            grilla->setCol(0);
        }
    });
    seguir([&] { c.txtEdit->hide(); });
    grilla->show();
}
