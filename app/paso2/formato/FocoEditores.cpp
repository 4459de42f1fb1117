#include "app/paso2/formato/FocoEditores.h"

#include "app/paso2/formato/TeclasEditores.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

FocoEditores::FocoEditores(QWidget* panel, ctAsitente& ct) : m_c(buscarControles(panel)), m_ct(ct) {}

FocoEditores::Controles FocoEditores::buscarControles(QWidget* panel) {
    Controles c;
    c.TabStrip1 = controlRequerido<QTabBar>(panel, QStringLiteral("TabStrip1"));
    c.Frame17 = controlRequerido<PictureBox>(panel, QStringLiteral("Frame17"));
    c.upMin = controlRequerido<upDown>(panel, QStringLiteral("upMin"));
    c.upTope = controlRequerido<upDown>(panel, QStringLiteral("upTope"));
    c.upcifras = controlRequerido<upDown>(panel, QStringLiteral("upcifras"));
    c.Text3 = controlRequerido<QLineEdit>(panel, QStringLiteral("Text3"));
    c.chCifras = controlRequerido<QCheckBox>(panel, QStringLiteral("chCifras"));
    c.btSeries = controlRequerido<QPushButton>(panel, QStringLiteral("btSeries"));
    c.btAplicar = controlRequerido<QPushButton>(panel, QStringLiteral("btAplicar"));
    c.btMas = controlRequerido<QPushButton>(panel, QStringLiteral("btMas"));
    c.txAntes = controlRequerido<QLineEdit>(panel, QStringLiteral("txAntes"));
    c.txDespues = controlRequerido<QLineEdit>(panel, QStringLiteral("txDespues"));
    c.txReemplazo = controlRequerido<QLineEdit>(panel, QStringLiteral("txReemplazo"));
    c.cboTipo = controlRequerido<QComboBox>(panel, QStringLiteral("cboTipo"));
    c.txInic = controlRequerido<QLineEdit>(panel, QStringLiteral("txInic"));
    c.txSalto = controlRequerido<QLineEdit>(panel, QStringLiteral("txSalto"));
    c.txSerie1 = controlRequerido<QLineEdit>(panel, QStringLiteral("txSerie1"));
    c.txSerie2 = controlRequerido<QLineEdit>(panel, QStringLiteral("txSerie2"));
    for (int i = 0; i < int(c.Option3.size()); ++i) {
        c.Option3[size_t(i)] = controlRequerido<QRadioButton>(panel, QStringLiteral("Option3"), i);
    }
    c.txPosX = controlRequerido<QLineEdit>(panel, QStringLiteral("txPosX"));
    c.txPosY = controlRequerido<QLineEdit>(panel, QStringLiteral("txPosY"));
    c.txIncX = controlRequerido<QLineEdit>(panel, QStringLiteral("txIncX"));
    c.txIncY = controlRequerido<QLineEdit>(panel, QStringLiteral("txIncY"));
    return c;
}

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
        {"ct", &m_ct},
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
