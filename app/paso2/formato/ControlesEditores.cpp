/*
 * Holds raw pointers to the step 2 editor controls and answers the Enter chain's questions from
 * them. estadoFoco takes a snapshot of the tab, the series type and the button, spin box and panel
 * states. moverConEnter passes that snapshot and a box name to DestinoEnter, then resolves the
 * returned destination name through porNombre. Missing controls count as disabled or hidden, but a
 * missing tab bar counts as the automatic tab.
 */
#include "app/paso2/formato/ControlesEditores.h"

#include "app/paso2/formato/TeclasEditores.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

bool ControlesEditores::automatico() const {
    return !TabStrip1 || TabStrip1->currentIndex() == 0;
}

EstadoFoco ControlesEditores::estadoFoco() const {
    EstadoFoco e;
    e.automatico = automatico();
    const int tipo = cboTipo ? cboTipo->currentIndex() : -1;
    // Combo indexes 2 and 3 are the digit series; with no combo the index is -1, so this is false.
    e.serieDigitos = tipo == 2 || tipo == 3;
    // isEnabledTo the parent looks at the button's own enabled state, not at whether a panel above
    // it is disabled.
    e.btSeriesHabilitado = btSeries && btSeries->isEnabledTo(btSeries->parentWidget());
    e.btAplicarHabilitado = btAplicar && btAplicar->isEnabledTo(btAplicar->parentWidget());
    e.upcifrasHabilitado = upcifras && upcifras->Enabled();
    e.frame17Visible = Frame17 && !Frame17->isHidden();
    e.txIncXVisible = txIncX && !txIncX->isHidden();
    return e;
}

QWidget* ControlesEditores::porNombre(const QString& n) const {
    const std::pair<const char*, QWidget*> tabla[] = {
        {"upMin", upMin},
        {"upTope", upTope},
        {"upcifras", upcifras},
        {"Text3", Text3},
        {"chCifras", chCifras},
        {"btSeries", btSeries},
        {"btAplicar", btAplicar},
        {"btMas", btMas},
        {"txAntes", txAntes},
        {"txDespues", txDespues},
        {"txReemplazo", txReemplazo},
        {"cboTipo", cboTipo},
        {"txInic", txInic},
        {"txSalto", txSalto},
        {"txSerie1", txSerie1},
        {"txSerie2", txSerie2},
        {"Option3(0)", Option3[0]},
        {"txPosX", txPosX},
        {"txPosY", txPosY},
        {"txIncX", txIncX},
        {"txIncY", txIncY},
        {"ct", ct},
    };
    for (const auto& [nombre, w] : tabla) {
        // The match is exact and case-sensitive; an unlisted name, or a listed control left null,
        // yields null.
        if (n == QLatin1String(nombre)) {
            return w;
        }
    }
    return nullptr;
}

bool ControlesEditores::moverConEnter(const QString& caja) const {
    const auto mov = DestinoEnter(caja, estadoFoco());
    if (!mov) {
        return false;
    }
    if (QWidget* destino = porNombre(mov->destino)) {
        // A control that cannot take the focus is passed over.
        if (destino->isEnabled() && destino->isVisible()) {
            destino->setFocus(Qt::TabFocusReason);
        }
    }
    // The key is reported as used up even when the destination was skipped or not found.
    return mov->consumido;
}
