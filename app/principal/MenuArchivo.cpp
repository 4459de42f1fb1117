#include "app/principal/frmMain.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "app/principal/EnlaceProyecto.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QLabel>

void frmMain::mnuArchivo_Click() {
    const bool hayValores = HayValoresAsignados(m_e);
    m_c.mnuAbrir->setEnabled(!hayValores);
    m_c.mnuNuevo->setEnabled(!hayValores);
}

void frmMain::mnuAbrir_Click() {
    // A cancelled dialog leaves the job and the step as they were.
    if (!m_paso1->AbrirProyecto()) {
        return;
    }
    // Back to the start panel, so the next Next prepares step 2 for the opened job.
    m_c.ct->setMPasoActual(0);
    MostrarPanel(1);
    setAnteriorHabilitado(false);
    refrescarBotones();
}

void frmMain::mnuNum_Click() {
    NuevoTrabajo(false);
}

void frmMain::mnuTexto_Click() {
    NuevoTrabajo(true);
}

void frmMain::NuevoTrabajo(bool texto) {
    m_paso1->NuevoTrabajo(texto);
    // Nothing of the previous job may be written or shown again.
    m_paso2->VaciarTabla();
    m_c.ct->setMPasoActual(0);
    MostrarPanel(1);
    m_paso1->EnfocarCabezas();
    setAnteriorHabilitado(false);
    refrescarBotones();
}

void frmMain::MostrarAyudaEstado(QObject* Objeto, const std::optional<QString>& Texto) {
    m_c.lbEstado->setText(Texto ? *Texto : TagControl(Objeto));
}

void btFolder_Click(frmMain& ventana) {
    ventana.paso1().btFolder_Click();
}
