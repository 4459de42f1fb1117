// An opened project into step 2: its heads into the head list, or its table into the grid.
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"

#include "core/base/Numeros.h"
#include "core/base/Seguir.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "core/trabajo/factory.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

namespace {

constexpr int kIconoConValores = 1;

// Cell k of a row of `celdas` cells as the file held it. The table keeps a row's surplus cells in its last
// column, which ends with the row's last cell; the ones before it are overwritten there anyway.
const QString& textoDeCelda(const TablaTextos& tabla, int fila, int k, int celdas) {
    const int ultima = tabla.columnas() - 1;
    return k < ultima || k + 1 == celdas ? tabla.texto(fila, std::min(k, ultima)) : tabla.texto(fila, -1);
}

// Whether every head's line is short enough for the list to take whenever it is made: a run of more than
// 32767 characters is refused when added, so such a line is made and checked at once.
bool lineasCortas(const std::vector<CabezaPtr>& cabezas, const QString& s1, const QString& s2) {
    constexpr qsizetype kMaximo = 32767;
    for (const CabezaPtr& h : cabezas) {
        if (!h) {
            return false;
        }
        const qsizetype serie = s1.size() + h->texMacro().size() + s2.size();
        const qsizetype extremo =
            h->texAntes().size() + 2 * serie + h->textDespues().size() + std::max<qsizetype>(h->cifras(), 12);
        if (h->nombre().size() + 2 * extremo + 10 > kMaximo) {
            return false;
        }
    }
    return true;
}

} // namespace

void Paso2::CargarCabezas(const std::shared_ptr<const DescripcionTrabajo>& proyecto) {
    const DescripcionTrabajo& t = *proyecto;
    EstadoTrabajo& e = m_e;
    ControlesPaso2& c = *m_c;
    // The job's own heads, made from the file's: the editors change them, the file as read stays as it was.
    e.mCabezas = CopiasCabezas(t.cabezas);
    // A name longer than a list line holds was listed cut in step 1 (and the user told): the job keeps
    // it cut too, so its heads, the lists and the merge file's header agree.
    for (const CabezaPtr& h : e.mCabezas) {
        if (h && h->nombre().size() > kMaxRunLista) {
            h->setNombre(CortarParaLista(h->nombre()));
        }
    }
    e.mCopias = t.copias;
    // The file's copies head comes with its copies as they were applied.
    e.mCopiasAsignadas = t.conEspecial() && !e.mCabezas.empty();
    const QString s1 = e.mSerie.textoAntes;
    const QString s2 = e.mSerie.textoDespues;
    const int colocacion = e.mSerie.colocacionAplicada();
    // The copies head, last, shows its name instead of a range.
    const bool especial = t.conEspecial() && !e.mCabezas.empty();
    if (lineasCortas(t.cabezas, s1, s2)) {
        // Thousands of lines of which a page is seen: each made from the heads as read when it is drawn or
        // read. The file's heads never change; the editors change the job's copies and set their lines anew.
        const int normales = int(t.cabezas.size()) - (especial ? 1 : 0);
        c.lista2->AddItemsDiferidos(
            normales,
            [proyecto, s1, s2, colocacion](int k) {
                return LineaCabeza(*proyecto->cabezas[size_t(k)], s1, s2, colocacion);
            },
            kIconoConValores);
        if (especial) {
            c.lista2->AddItem(kNombreEspecial, -1, kIconoConValores);
        }
    } else {
        c.lista2->AddItems(LineasCabezas(e.mCabezas, s1, s2, colocacion, especial), kIconoConValores);
    }
    m_cabezas->SeleccionNueva();
    if (especial) {
        const int copias = e.mCabezas.back()->max();
        if (copias >= 0 && copias < kMaxCopias)
            c.Option4[copias]->setChecked(true);
        MostrarOpcionesEspecial();
    }
}

void Paso2::CargarGrilla(int32_t& cabezas, int32_t& paginas, const QString& archivo) {
    EstadoTrabajo& e = m_e;
    ControlesPaso2& c = *m_c;
    GrillaTexto* grilla = c.Grid1;
    seguir([&] {
        // Sizing keeps the cells that fit: a row or cell the file leaves empty must not show the previous job's.
        grilla->modelo().vaciar();
        e.mFilasTabla = paginas;
        e.mColumnasTabla = cabezas;
        grilla->hide();
        cmdSet_Click();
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

int Paso2::pestana() const {
    return m_e.mSerie.pestana;
}

void Paso2::ElegirPestana(int pestana) {
    m_c->TabStrip1->setCurrentIndex(pestana);
}

void Paso2::MostrarSoloCabezas() {
    m_c->Frame19->hide();
    m_c->Frame7->show();
}

void Paso2::MostrarSoloTabla() {
    m_c->Frame7->hide();
    m_c->Frame19->show();
}

const ModeloGrilla& Paso2::tablaTextos() const {
    return m_c->Grid1->modelo();
}
