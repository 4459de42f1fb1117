#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"
#include "core/base/Seguir.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

namespace {

void ponerTexto(QLineEdit* caja, const std::optional<QString>& valor) {
    if (valor) {
        caja->setText(*valor);
    }
}

} // namespace

void Paso2::LeerAjustesSerie(AjustesGenerales& g) const {
    const ControlesPaso2& c = *m_c;
    g.modoSerie = c.TabStrip1->currentIndex() == 0;
    g.macroTipo = c.cboTipo->currentIndex();
    g.macroValorInicial = c.txInic->text();
    g.macroTextoAntes = c.txSerie1->text();
    g.macroTextoDespues = c.txSerie2->text();
    g.macroIncremento = c.txSalto->text();
    g.macroOpcion = c.Option3[0]->isChecked() ? 0 : (c.Option3[1]->isChecked() ? 1 : 2);
    g.macroPosX = c.txPosX->text();
    g.macroPosY = c.txPosY->text();
    g.macroIncX = c.txIncX->text();
    g.macroIncY = c.txIncY->text();
    g.salto = m_e.mSalto;
}

void Paso2::LeerOpcionesSerie(OpcionesNumeracion& o) const {
    const ControlesPaso2& c = *m_c;
    o.asignacionAutomatica = c.TabStrip1->currentIndex() <= 0;
    for (int i = 0; i < 3; ++i) {
        if (c.Option3[i]->isChecked()) {
            o.colocacion = static_cast<Colocacion>(i);
        }
    }
    o.serie1 = c.txSerie1->text();
    o.serie2 = c.txSerie2->text();
}

void Paso2::PonerAjustesSerie(const AjustesGenerales& g) {
    ControlesPaso2& c = *m_c;
    // The series type's own handler puts the type's first character into the start box.
    seguir([&] {
        if (g.macroTipo) {
            c.cboTipo->setCurrentIndex(*g.macroTipo);
        }
    });
    seguir([&] { ponerTexto(c.txInic, g.macroValorInicial); });
    seguir([&] { ponerTexto(c.txSerie1, g.macroTextoAntes); });
    seguir([&] { ponerTexto(c.txSerie2, g.macroTextoDespues); });
    seguir([&] { ponerTexto(c.txSalto, g.macroIncremento); });
    seguir([&] {
        if (g.macroOpcion) {
            c.Option3[std::clamp(*g.macroOpcion, 0, 2)]->setChecked(true);
        }
    });
    seguir([&] { ponerTexto(c.txPosX, g.macroPosX); });
    seguir([&] { ponerTexto(c.txPosY, g.macroPosY); });
    seguir([&] { ponerTexto(c.txIncX, g.macroIncX); });
    seguir([&] { ponerTexto(c.txIncY, g.macroIncY); });
    seguir([&] {
        if (g.cifrasPrimera) {
            c.upcifras->setText(g.cifrasPrimera->texto());
        }
    });
}

void Paso2::PonerSalto(const ConteoTrabajo& salto) {
    m_c->Text3->setText(salto.texto());
}
