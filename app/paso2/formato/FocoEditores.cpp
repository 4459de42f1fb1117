#include "app/paso2/formato/FocoEditores.h"

#include "app/paso2/formato/TeclasEditores.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

bool FocoEditores::Automatico() const {
    return m_c.TabStrip1->currentIndex() == 0;
}

EstadoFoco FocoEditores::EstadoFocoDe() const {
    const Controles& c = m_c;
    EstadoFoco e;
    e.automatico = Automatico();
    const int tipo = c.cboTipo->currentIndex();
    e.serieDigitos = tipo == 2 || tipo == 3;
    e.btSeriesHabilitado = c.btSeries->isEnabledTo(c.btSeries->parentWidget());
    e.btAplicarHabilitado = c.btAplicar->isEnabledTo(c.btAplicar->parentWidget());
    e.upcifrasHabilitado = c.upcifras->Enabled();
    e.frame17Visible = !c.Frame17->isHidden();
    e.txIncXVisible = !c.txIncX->isHidden();
    return e;
}

QWidget* FocoEditores::ControlDeNombre(const QString& n) const {
    const Controles& c = m_c;
    const std::pair<const char*, QWidget*> tabla[] = {
        {"upMin", c.upMin},
        {"upTope", c.upTope},
        {"upcifras", c.upcifras},
        {"Text3", c.Text3},
        {"chCifras", c.chCifras},
        {"btSeries", c.btSeries},
        {"btAplicar", c.btAplicar},
        {"btMas", c.btMas},
        {"txAntes", c.txAntes},
        {"txDespues", c.txDespues},
        {"txReemplazo", c.txReemplazo},
        {"cboTipo", c.cboTipo},
        {"txInic", c.txInic},
        {"txSalto", c.txSalto},
        {"txSerie1", c.txSerie1},
        {"txSerie2", c.txSerie2},
        {"Option3(0)", c.Option3[0]},
        {"txPosX", c.txPosX},
        {"txPosY", c.txPosY},
        {"txIncX", c.txIncX},
        {"txIncY", c.txIncY},
        {"ct", c.ct},
    };
    for (const auto& [nombre, w] : tabla) {
        if (n == QLatin1String(nombre)) {
            return w;
        }
    }
    return nullptr;
}

bool FocoEditores::MoverConEnter(const QString& caja) const {
    const auto mov = DestinoEnter(caja, EstadoFocoDe());
    if (!mov) {
        return false;
    }
    if (QWidget* destino = ControlDeNombre(mov->destino)) {
        // A control that cannot take the focus is passed over.
        if (destino->isEnabled() && destino->isVisible()) {
            destino->setFocus(Qt::TabFocusReason);
        }
    }
    return mov->consumido;
}
