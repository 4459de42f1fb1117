/*
 * Handles step 1 on the main window. The source choice switches between an existing project file
 * and a new project, enabling one set of controls and locking the other. The kind choice sets the
 * project extension. The File menu entries bring the wizard back to its first panel with the right
 * choices made. Most handler statements run through seguir, so a failing one does not stop the
 * rest.
 */
#include "app/frmMain.h"

#include "app/EnlaceProyecto.h"
#include "app/Paso1Propios.h"
#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr ColorWin kGris = 0x00C0C0C0;

// Statements of a handler that goes on after a failing one.
template <typename F> void seguir(F&& paso) {
    try {
        paso();
    } catch (...) {
    }
}
} // namespace

void frmMain::Option1_Click(int Index) {
    (void)Index;
    ControlesMain& c = m_c;
    // The second source option is the existing project file: the kind is forced to the first
    // option and locked, and the origin frame and counts are greyed.
    if (c.Option1[1]->isChecked()) {
        seguir([&] { c.btFolder->setEnabled(true); });
        seguir([&] {
            c.Option2[0]->setChecked(true);
            c.Option2[0]->setEnabled(false);
            c.Option2[1]->setEnabled(false);
        });
        seguir([&] {
            c.Frame4->setEnabled(false);
            DibujarMarco(*c.Frame4, TituloOrigen(), kGris);
        });
        seguir([&] {
            c.Frame6->setEnabled(false);
            c.Frame6->hide();
            c.chPred->setEnabled(false);
            c.chEspecial->setEnabled(false);
            HabilitarConteos(c, false);
        });
        seguir([&] { AjustarPropiosPaso1(c, true); });
        // The path box is checked at once. An invalid path turns Next off; a valid one leaves Next
        // as it was.
        seguir([&] {
            bool valido = false;
            ValidarArchivoConfiguracion(*this, valido);
            if (!valido) {
                setSiguienteHabilitado(false);
            }
        });
    } else {
        seguir([&] { AjustarPropiosPaso1(c, false); });
        seguir([&] { c.chEspecial->setEnabled(true); });
        seguir([&] {
            c.Frame4->setEnabled(true);
            DibujarMarco(*c.Frame4, TituloOrigen(), ColorOscuro());
        });
        seguir([&] { c.btFolder->setEnabled(false); });
        seguir([&] {
            c.Option2[0]->setEnabled(true);
            c.Option2[1]->setEnabled(true);
        });
        seguir([&] {
            c.Frame6->setEnabled(true);
            c.Frame6->show();
            c.chPred->setEnabled(true);
            HabilitarConteos(c, true);
        });
    }
    // Both branches end by focusing the heads box, which does nothing while it is disabled, and by
    // emptying the list.
    seguir([&] { EnfocarCabezas(c); });
    seguir([&] {
        if (c.lista) {
            c.lista->Clear();
        }
    });
    repaint();
}

void frmMain::Option2_Click(int Index) {
    try {
        // Index 0 gives the vqz extension and allows the special option. Index 1 gives wqz and
        // clears and locks that option. Any other index only moves the focus.
        if (Index == 0) {
            m_e.mExtension = QStringLiteral("vqz");
            m_c.chEspecial->setEnabled(true);
        } else if (Index == 1) {
            m_e.mExtension = QStringLiteral("wqz");
            m_c.chEspecial->setEnabled(false);
            m_c.chEspecial->setChecked(false);
        }
        EnfocarCabezas(m_c);
    } catch (...) {
        // the handler stops quietly
    }
}

void frmMain::mnuArchivo_Click() {
    // Open and New stay disabled while the job has assigned values.
    const bool hayValores = HayValoresAsignados(m_e);
    m_c.mnuAbrir->setEnabled(!hayValores);
    m_c.mnuNuevo->setEnabled(!hayValores);
}

void frmMain::mnuAbrir_Click() {
    // Back to the start panel, so the next Next prepares step 2 for the opened job.
    m_c.Option1[1]->setChecked(true);
    if (m_c.ct) {
        m_c.ct->setMPasoActual(0);
    }
    MostrarPanel(1);
    setAnteriorHabilitado(false);
    btFolder_Click(*this);
    if (!HayCabezas(m_c)) {
        setSiguienteHabilitado(false);
    }
}

void frmMain::mnuNum_Click() {
    // Both new-project entries choose the new source, differing only in the kind option. Next then
    // follows the heads count.
    m_c.Option1[0]->setChecked(true);
    m_c.Option2[0]->setChecked(true);
    if (m_c.ct) {
        m_c.ct->setMPasoActual(0);
    }
    MostrarPanel(1);
    setAnteriorHabilitado(false);
    setSiguienteHabilitado(HayCabezas(m_c));
}

void frmMain::mnuTexto_Click() {
    m_c.Option1[0]->setChecked(true);
    m_c.Option2[1]->setChecked(true);
    if (m_c.ct) {
        m_c.ct->setMPasoActual(0);
    }
    MostrarPanel(1);
    setAnteriorHabilitado(false);
    setSiguienteHabilitado(HayCabezas(m_c));
}

void frmMain::MostrarAyudaEstado(QObject* Objeto, const std::optional<QString>& Texto) {
    // A given text wins; without one, the status line shows the control's tag.
    m_c.lbEstado->setText(Texto ? *Texto : TagControl(Objeto));
}
