#include "app/paso2/formato/FocoEditores.h"

#include "app/paso2/ControlesPaso2.h"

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

bool Automatico(const ControlesPaso2& c) {
    return !c.TabStrip1 || c.TabStrip1->currentIndex() == 0;
}

EstadoFoco EstadoFocoDe(const ControlesPaso2& c) {
    EstadoFoco e;
    e.automatico = Automatico(c);
    const int tipo = c.cboTipo ? c.cboTipo->currentIndex() : -1;
    e.serieDigitos = tipo == 2 || tipo == 3;
    e.btSeriesHabilitado = c.btSeries && c.btSeries->isEnabledTo(c.btSeries->parentWidget());
    e.btAplicarHabilitado = c.btAplicar && c.btAplicar->isEnabledTo(c.btAplicar->parentWidget());
    e.upcifrasHabilitado = c.upcifras && c.upcifras->Enabled();
    e.frame17Visible = c.Frame17 && !c.Frame17->isHidden();
    e.txIncXVisible = c.txIncX && !c.txIncX->isHidden();
    return e;
}

QWidget* ControlDeNombre(const ControlesPaso2& c, const QString& n) {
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

bool MoverConEnter(const ControlesPaso2& c, const QString& caja) {
    const auto mov = DestinoEnter(caja, EstadoFocoDe(c));
    if (!mov) {
        return false;
    }
    if (QWidget* destino = ControlDeNombre(c, mov->destino)) {
        // A control that cannot take the focus is passed over.
        if (destino->isEnabled() && destino->isVisible()) {
            destino->setFocus(Qt::TabFocusReason);
        }
    }
    return mov->consumido;
}
