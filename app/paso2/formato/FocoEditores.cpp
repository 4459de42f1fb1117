/*
 * Maps the step 2 editors to the ControlFoco values of the Enter chain and carries out each Enter
 * move. EstadoFocoDe reads the tab and series type from the shared SerieTrabajo and everything
 * else from the controls. DestinoEnter turns the source control and that state into a destination.
 * Control then resolves the destination to a widget, with the wizard bar as the fallback.
 */
#include "app/paso2/formato/FocoEditores.h"

#include "core/trabajo/SerieTrabajo.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FocoEditores::FocoEditores(const Controles& controles, const SerieTrabajo& serie, ctAsitente& ct)
    : m_c(controles), m_serie(serie), m_ct(ct) {}

bool FocoEditores::Automatico() const {
    // Tab 0 is the automatic series tab; the value is read from the series state rather than from
    // a tab widget.
    return m_serie.pestana == 0;
}

EstadoFoco FocoEditores::EstadoFocoDe() const {
    const Controles& c = m_c;
    EstadoFoco e;
    e.automatico = Automatico();
    const int tipo = m_serie.tipo;
    e.serieDigitos = tipo == 2 || tipo == 3;
    e.btSeriesHabilitado = c.btSeries.isEnabledTo(c.btSeries.parentWidget());
    e.btAplicarHabilitado = c.btAplicar.isEnabledTo(c.btAplicar.parentWidget());
    e.upcifrasHabilitado = c.upcifras.Enabled();
    e.frame17Visible = !c.Frame17.isHidden();
    e.txIncXVisible = !c.txIncX.isHidden();
    return e;
}

QWidget& FocoEditores::Control(ControlFoco control) const {
    using C = ControlFoco;
    const Controles& c = m_c;
    switch (control) {
    case C::upMin:
        return c.upMin;
    case C::txReemplazo:
        return c.txReemplazo;
    case C::Text3:
        return c.Text3;
    case C::upcifras:
        return c.upcifras;
    case C::chCifras:
        return c.chCifras;
    case C::cboTipo:
        return c.cboTipo;
    case C::txInic:
        return c.txInic;
    case C::txSerie1:
        return c.txSerie1;
    case C::txSerie2:
        return c.txSerie2;
    case C::txSalto:
        return c.txSalto;
    case C::txAntes:
        return c.txAntes;
    case C::txDespues:
        return c.txDespues;
    case C::txPosX:
        return c.txPosX;
    case C::txPosY:
        return c.txPosY;
    case C::txIncX:
        return c.txIncX;
    case C::txIncY:
        return c.txIncY;
    case C::Option3:
        // The chain's Option3 entry always resolves to the first placement option.
        return c.Option3;
    case C::btSeries:
        return c.btSeries;
    case C::btAplicar:
        return c.btAplicar;
    case C::btMas:
        return c.btMas;
    // ct, and any value the switch does not list, falls through to the wizard bar.
    case C::ct:
        break;
    }
    return m_ct;
}

bool FocoEditores::MoverConEnter(ControlFoco desde) const {
    const auto mov = DestinoEnter(desde, EstadoFocoDe());
    if (!mov) {
        return false;
    }
    QWidget& destino = Control(mov->destino);
    // A control that cannot take the focus is passed over.
    if (destino.isEnabled() && destino.isVisible()) {
        destino.setFocus(Qt::TabFocusReason);
    }
    // The key is reported as used up even when the destination could not take the focus.
    return mov->consumido;
}
