/*
 * Moves the main window's wizard between its four steps. ct_CambioPanel shows the requested panel
 * and sets the title and extension from the kind and open/new options. It then runs the forward
 * work of the step reached, or the rules for going back. Opened projects get their counts, heads
 * or table from the loaded file, while new jobs start from the counts typed in step 1. Timer1
 * finishes step 2 of an opened numeric project after its load, then stops itself.
 */
#include "app/frmMain.h"

#include "app/EnlaceApariencia.h"
#include "app/EnlacePrevia.h"
#include "app/EnlaceProyecto.h"
#include "app/Paso1Propios.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
const QString kSinTitulo = QStringLiteral("Sin título");
} // namespace

// The second kind option marks a wqz project and the first a vqz one; the title and extension
// follow it.
bool frmMain::proyectoTexto() const {
    return m_c.Option2[1]->isChecked();
}
bool frmMain::proyectoExistente() const {
    return m_c.Option1[1]->isChecked();
}

// The title keeps the project's name only for an opened project with a known name; otherwise the
// name becomes the untitled text. chEspecial is turned off for wqz and turned on only for a named,
// opened vqz project.
void frmMain::TituloPorTipo() {
    if (!proyectoTexto()) {
        m_e.mExtension = QStringLiteral("vqz");
        // Only an opened project keeps its name; a new job is untitled.
        if (proyectoExistente() && !m_e.mNombreProyecto.isEmpty()) {
            PonerTitulo(m_e.mNombreProyecto + QStringLiteral(".vqz - "));
            m_c.chEspecial->setEnabled(true);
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
        m_c.chEspecial->setEnabled(false);
    }
}

// PasoActual is a reference: leaving step 0 for step 1 lands on step 2, and the caller sees the
// changed step.
void frmMain::ct_CambioPanel(int16_t& PasoActual, int16_t& PasoAnterior) {
    try {
        if (PasoActual == 1 && PasoAnterior == 0) {
            PasoActual = 2;
        }
        MostrarPanel(PasoActual);
        TituloPorTipo();
        // Forward work runs only when the step number grows, e.g. 2 to 3; going back from 3 to 2
        // skips PasoTresAdelante.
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
                // Trace for a wqz job going back from 4 to 3: the call runs with 2 and 3 and takes
                // the back path of step 2, which leaves Anterior alone for wqz. Anterior is then
                // turned on after the call.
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
        // Only an out-of-range error turns Next off; any error stops the rest of the step's work.
        if (e.numero() == ErrorEjecucion::FueraDeIntervalo) {
            setSiguienteHabilitado(false);
        }
    } catch (...) {
        // the rest of the step is skipped
    }
}

void frmMain::PasoUno() {
    ColorearTextos(*this, ColorOscuro());
    HabilitarConteos(m_c, true);
    const bool hayCarpeta = !TextoCarpeta(m_c).isEmpty();
    // An opened project refills its counts from the loaded file and then locks them; a new job
    // with a folder path restarts at 1 head and 1 page.
    if (proyectoExistente() && hayCarpeta) {
        // Copies: setting a count refills the field list, which looks the project up again.
        const QString cabezas = ProyectoAbierto(m_e).general.cabezas;
        const QString paginas = ProyectoAbierto(m_e).general.paginas;
        setTextoCabezas(m_c, cabezas);
        setTextoPaginas(m_c, paginas);
        m_paso2->LlenarListaCabezas();
        setSiguienteHabilitado(true);
        HabilitarConteos(m_c, false);
        setAnteriorHabilitado(false);
    } else if (!proyectoExistente() && hayCarpeta) {
        if (m_c.lista) {
            m_c.lista->Clear();
        }
        setTextoCabezas(m_c, QStringLiteral("1"));
        setTextoPaginas(m_c, QStringLiteral("1"));
        EnfocarCabezas(m_c);
        setAnteriorHabilitado(false);
    } else {
        EnfocarCabezas(m_c);
        setAnteriorHabilitado(false);
    }
}

void frmMain::PasoDosAdelante() {
    if (!proyectoExistente() && !proyectoTexto()) {
        m_paso2->OcultarTabla();
        if (!m_paso2->listaCabezasVisible()) {
            return;
        }
        // Until every page has a head range, the head list is reloaded and focused. Once the
        // ranges are complete, Next follows copiasAsignadas when it returns a value and stays as
        // it was when it does not.
        if (!RangoCompletoAsignado(m_e, CLng(TextoPaginas(m_c)))) {
            m_paso2->CargarListaCabezales();
            m_paso2->EnfocarListaCabezas();
            setAnteriorHabilitado(true);
        } else {
            if (const std::optional<bool> copias = m_paso2->copiasAsignadas()) {
                setSiguienteHabilitado(*copias);
            }
            setAnteriorHabilitado(false);
        }
    } else if (proyectoExistente() && m_e.mExtension == QStringLiteral("wqz")) {
        m_paso2->MostrarTabla();
        CargarConfiguracion(*this, m_e.mArchivo);
    } else if (proyectoExistente()) {
        // The file is loaded only when VaciarListaCabezas reports true; Timer1 then enables Next
        // later.
        if (m_paso2->VaciarListaCabezas()) {
            m_paso2->VaciarTabla();
            const QString archivo = m_e.mArchivo;
            CargarConfiguracion(*this, archivo);
            m_paso2->EnfocarListaCabezas();
            m_c.Timer1->start();
            m_paso2->lista2_Click();
        }
    } else {
        // A new wqz job gets a table with one column per head and one row per page, taken from the
        // step 1 counts.
        m_paso2->MostrarTabla();
        m_paso2->setColumnasTabla(CLng(TextoCabezas(m_c)));
        m_paso2->setFilasTabla(CLng(TextoPaginas(m_c)));
        m_paso2->cmdSet_Click();
    }
}

void frmMain::PasoTresAdelante() {
    m_c.fr[3]->show();
    if (m_c.LWPrevia) {
        m_c.LWPrevia->hide();
    }
    m_c.fr[3]->raise();
    // repaint draws at once, so the loading text shows before the preview fill runs.
    repaint();
    m_c.lbEstado->setText(TextoIdioma(QStringLiteral("lbEstadoCargando"), QStringLiteral("Cargando datos..."),
                                      QStringLiteral("Cargando datos...")));
    m_c.lbEstado->repaint();
    setAnteriorHabilitado(false);
    setSiguienteHabilitado(false);
    // Saved check marks belong to an opened project of either kind, never to a new job.
    std::shared_ptr<const DescripcionTrabajo> proyecto;
    if (proyectoExistente() && !m_e.mArchivo.isEmpty()) {
        proyecto = ProyectoLeido(m_e, m_e.mArchivo);
    }
    const ResultadoLlenado r = LlenarPrevia(*this, proyecto ? std::span<const MarcaGuardada>(proyecto->marcas)
                                                            : std::span<const MarcaGuardada>());
    setAnteriorHabilitado(true);
    if (m_c.LWPrevia) {
        m_c.LWPrevia->show();
    }
    if (r.completo) {
        setSiguienteHabilitado(true);
        m_c.lbEstado->setText(
            TextoIdioma(QStringLiteral("lbEstadoTerminado"), QStringLiteral("Terminado"), QStringLiteral("Terminado")));
    } else {
        m_c.lbEstado->setText(r.mensaje);
    }
    m_c.lbEstado->repaint();
}

void frmMain::PasoCuatroAdelante() {
    CargarDestino(m_e, m_c.txPath, m_c.Check3, m_c.Check1, m_c.Option1[0]->isChecked());
    setSiguienteHabilitado(false);
    // Finish is on only when the destination path differs from the project file.
    setFinalHabilitado(m_c.txPath->text() != m_e.mArchivo);
    recientes().PrepararListaRecientes(QString());
    // Clears the text box when it still holds its own control name.
    if (m_c.Text2->toPlainText() == QStringLiteral("Text2")) {
        m_c.Text2->clear();
    }
}

void frmMain::Timer1_Timer() {
    if (proyectoExistente()) {
        setAnteriorHabilitado(false);
        setSiguienteHabilitado(true);
        m_paso2->HabilitarLimpiar();
    }
    m_c.Timer1->stop();
}
