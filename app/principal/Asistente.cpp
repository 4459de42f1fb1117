#include "app/principal/frmMain.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/EnlaceApariencia.h"
#include "app/principal/EnlaceProyecto.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/PaginaAsistente.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
const QString kSinTitulo = QStringLiteral("Sin título");
} // namespace

bool frmMain::proyectoTexto() const {
    return m_paso1->texto();
}
bool frmMain::proyectoExistente() const {
    return m_paso1->existente();
}

void frmMain::TituloPorTipo() {
    if (!proyectoTexto()) {
        m_e.mExtension = QStringLiteral("vqz");
        // Only an opened project keeps its name; a new job is untitled.
        if (proyectoExistente() && !m_e.mNombreProyecto.isEmpty()) {
            PonerTitulo(m_e.mNombreProyecto + QStringLiteral(".vqz - "));
            m_paso1->HabilitarEspecial(true);
        } else {
            m_e.mNombreProyecto = kSinTitulo;
            PonerTitulo(kSinTitulo + QStringLiteral(".vqz - "));
        }
    } else {
        if (proyectoExistente() && !m_e.mNombreProyecto.isEmpty()) {
            PonerTitulo(m_e.mNombreProyecto + QStringLiteral(".wqz - "));
        } else {
            m_e.mNombreProyecto = kSinTitulo;
            PonerTitulo(kSinTitulo + QStringLiteral(".wqz - "));
        }
        m_e.mExtension = QStringLiteral("wqz");
        m_paso1->HabilitarEspecial(false);
    }
}

void frmMain::ct_CambioPanel(int16_t& PasoActual, int16_t& PasoAnterior) {
    try {
        if (PasoActual == 1 && PasoAnterior == 0) {
            PasoActual = 2;
        }
        MostrarPanel(PasoActual);
        if (PaginaAsistente* pagina = paginaActual()) {
            pagina->EntrarPagina();
        }
        TituloPorTipo();
        const bool adelante = PasoActual > PasoAnterior;
        switch (PasoActual) {
        case 1:
            PasoUno();
            break;
        case 2:
            if (adelante) {
                PasoDosAdelante();
            } else if (!proyectoTexto()) {
                setAnteriorHabilitado(false);
            }
            break;
        case 3:
            if (adelante) {
                PasoTresAdelante();
            } else if (proyectoTexto()) {
                // A dynamic-text job has no preview to go back to: on to step 2.
                PasoActual = int16_t(PasoActual - 1);
                int16_t anterior = int16_t(PasoAnterior - 1);
                ct_CambioPanel(PasoActual, anterior);
                setAnteriorHabilitado(true);
            }
            break;
        case 4:
            if (adelante) {
                PasoCuatroAdelante();
            }
            break;
        default:
            break;
        }
    } catch (const ErrorEjecucion& e) {
        PaginaAsistente* pagina = paginaActual();
        if (e.numero() == ErrorEjecucion::FueraDeIntervalo && pagina) {
            pagina->EntradaFallida();
        }
    } catch (...) {
        // the rest of the step is skipped
    }
    // Whatever the step's work changed of the job, the shown page answers for it.
    refrescarBotones();
}

void frmMain::PasoUno() {
    ColorearTextos(*this, ColorOscuro());
    m_paso1->HabilitarConteos(true);
    const bool hayCarpeta = !m_paso1->carpeta().isEmpty();
    if (proyectoExistente() && hayCarpeta) {
        m_paso1->VolverAlProyecto();
        setAnteriorHabilitado(false);
    } else if (!proyectoExistente() && hayCarpeta) {
        m_paso1->LimpiarLista();
        const ConteoTrabajo uno(QStringLiteral("1"));
        m_paso1->setConteos(uno, uno);
        m_paso1->EnfocarCabezas();
        setAnteriorHabilitado(false);
    } else {
        m_paso1->EnfocarCabezas();
        setAnteriorHabilitado(false);
    }
}

void frmMain::PasoDosAdelante() {
    if (!proyectoExistente() && !proyectoTexto()) {
        m_paso2->OcultarTabla();
        if (!RangoCompletoAsignado(m_e, m_e.mConteoPaginas.valor())) {
            m_paso2->CargarListaCabezales();
            m_paso2->EntrarEditores();
            m_paso2->EnfocarListaCabezas();
            setAnteriorHabilitado(true);
        } else {
            setAnteriorHabilitado(false);
        }
    } else if (proyectoExistente() && m_e.mExtension == QStringLiteral("wqz")) {
        m_paso2->MostrarTabla();
        CargarConfiguracion(*this, m_e.mArchivo);
    } else if (proyectoExistente()) {
        if (m_paso2->VaciarListaCabezas()) {
            m_paso2->VaciarTabla();
            const QString archivo = m_e.mArchivo;
            CargarConfiguracion(*this, archivo);
            m_paso2->EnfocarListaCabezas();
            m_c.Timer1->start();
            m_paso2->ClicPrimeraCabeza();
        }
    } else {
        m_paso2->MostrarTabla();
        m_e.mColumnasTabla = m_e.mConteoCabezas.valor();
        m_e.mFilasTabla = m_e.mConteoPaginas.valor();
        m_paso2->cmdSet_Click();
    }
}

void frmMain::PasoTresAdelante() {
    m_c.fr[3]->show();
    m_paso3->OcultarPrevia();
    m_c.fr[3]->raise();
    // Showing a panel queues a later update of it and of each child; handing those over now lets the
    // repaint below paint them, instead of painting the whole panel a second time after the fill. The
    // repaint brings the whole window up to date: the panel and whatever else changed with the step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    m_c.fr[3]->repaint();
    m_c.lbEstado->setText(TextoIdioma(QStringLiteral("lbEstadoCargando"), QStringLiteral("Cargando datos..."),
                                      QStringLiteral("Cargando datos...")));
    m_c.lbEstado->repaint();
    setAnteriorHabilitado(false);
    // Saved check marks belong to an opened project of either kind, never to a new job.
    std::shared_ptr<const DescripcionTrabajo> proyecto;
    if (proyectoExistente() && !m_e.mArchivo.isEmpty()) {
        proyecto = ProyectoLeido(m_e, m_e.mArchivo);
    }
    TrabajoPrevia trabajo = trabajoPrevia();
    if (proyecto) {
        trabajo.marcas = proyecto->marcas;
    }
    const ResultadoLlenado r = m_paso3->LlenarPrevia(std::move(trabajo));
    setAnteriorHabilitado(true);
    m_paso3->MostrarPrevia();
    if (r.completo) {
        m_c.lbEstado->setText(
            TextoIdioma(QStringLiteral("lbEstadoTerminado"), QStringLiteral("Terminado"), QStringLiteral("Terminado")));
    } else {
        m_c.lbEstado->setText(r.mensaje);
    }
    // Painted with the list, once the focus has moved into the page: a repaint here would paint the list
    // now and again for the focus.
    m_c.lbEstado->update();
}

void frmMain::PasoCuatroAdelante() {
    m_paso4->PasoCuatroAdelante(m_paso1->nuevo());
}

void frmMain::Timer1_Timer() {
    if (proyectoExistente()) {
        setAnteriorHabilitado(false);
        m_paso2->HabilitarLimpiar();
    }
    m_c.Timer1->stop();
}
