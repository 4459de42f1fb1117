// Step 2: the head list, its selection and the loading of a head into the editors.
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/cabezas/ListaCabezas.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/upDown/upDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <cmath>

namespace {

// The heads' names in list order: the selection tools tell the copies head by its name.
QStringList nombresCabezas(const EstadoTrabajo& estado) {
    QStringList nombres;
    for (const CabezaPtr& h : estado.mCabezas)
        nombres << (h ? h->nombre() : QString());
    return nombres;
}

// A position as the box shows it: two decimals at most, no trailing zeros.
QString textoPosicion(double valor) {
    return TextoNumero(std::round(valor * 100.0) / 100.0);
}

} // namespace

void EditoresCabezas::CargarListaCabezales() {
    McListBox* lista = &m_c.lista2;
    const QStringList nombres = NombresCampos(m_estado);
    const auto accion = DecidirListaCabezales(m_estado, paginas(), lista->ListCount(), int(nombres.size()));
    switch (accion) {
    case AccionListaCabezales::Nada:
        return;
    case AccionListaCabezales::SoloDeshabilitarAtras:
        fijarAnterior(false);
        return;
    case AccionListaCabezales::Reconstruir:
    case AccionListaCabezales::ReconstruirTrasLimpiar:
        break;
    }
    lista->Clear();
    ReconstruirCabezas(m_estado, nombres);
    m_estado.mSeleccionCabezas.assign(size_t(nombres.size()), false);
    for (const QString& n : nombres)
        lista->AddItem(n, -1, kIconoSinValores);
    if (accion == AccionListaCabezales::Reconstruir)
        avisarCambio();
}

void EditoresCabezas::lista2_Click() {
    cargarSeleccionCabezas(true);
}

// Arrowing through the heads loads each one as a click does, but the focus stays in the list so the
// next arrow still moves there.
void EditoresCabezas::lista2_MovidaConTeclado() {
    cargarSeleccionCabezas(false);
}

void EditoresCabezas::EntrarEditores() {
    McListBox& l2 = m_c.lista2;
    if (m_estado.mSerie.pestana != 0 || l2.ListCount() == 0 || l2.SelCount() > 0)
        return;
    // As choosing the tab does: the first head current, without taking the focus from the list.
    l2.setListIndex(0);
    cargarSeleccionCabezas(false, true);
}

void EditoresCabezas::ClicPrimeraCabeza() {
    if (m_c.lista2.ListCount() == 0)
        return;
    m_c.lista2.setListIndex(0);
    lista2_Click();
}

void EditoresCabezas::cargarSeleccionCabezas(bool focoAlInicio, bool entrada) {
    McListBox* l2 = &m_c.lista2;
    if (m_c.fr2.isHidden())
        return;
    m_c.upMin.setEnabled(l2->SelCount() >= 1);
    std::vector<bool>& seleccion = m_estado.mSeleccionCabezas;
    for (int32_t i = 0; i < l2->ListCount() && size_t(i) < seleccion.size(); ++i)
        seleccion[size_t(i)] = l2->Selected(i);
    if (l2->Text() == kNombreEspecial) {
        m_c.picEspecial.setVisible(true);
        m_estado.mCargando = true;
        MostrarOpcionesEspecial();
        m_estado.mCargando = false;
        m_c.picEspecial.raise();
        m_c.TabStrip1.setVisible(false);
    } else {
        m_c.picEspecial.setVisible(false);
        m_c.TabStrip1.setVisible(true);
        if (l2->ListIndex() != -1) {
            const ClsCabezas* h = cabeza(l2->ListIndex());
            if (!entrada || (h && (h->min() != 0 || h->max() != 0)))
                CargarCabezal(int16_t(l2->ListIndex()));
            const ConteoTrabajo& cifras = m_estado.mEditor.cifras;
            if (!cifras.numerico() || cifras.numero() <= 0)
                m_c.upcifras.setText(QStringLiteral("1"));
            m_c.Frame9.setEnabled(true);
            if (pestanaManual() || !m_estado.mEditor.sinRango())
                m_c.btSeries.setEnabled(true);
        } else {
            m_c.btSeries.setEnabled(false);
        }
        m_c.btAplicar.setEnabled(false);
        if (focoAlInicio && m_c.upMin.Enabled() && m_c.upMin.ForeColor() == ColorOscuro())
            m_c.upMin.setFocus();
    }
}

void EditoresCabezas::CargarCabezal(int16_t indice) {
    if (indice < 0 || size_t(indice) >= m_estado.mCabezas.size() || !m_estado.mCabezas[size_t(indice)])
        return;
    const ClsCabezas& h = *m_estado.mCabezas[size_t(indice)];
    if (h.max() != 0 || h.min() != 0) {
        m_c.upMin.setValue(h.min());
        m_c.upcifras.setValue(std::clamp<int32_t>(h.cifras(), 0, 9999999));
        m_c.txAntes.setText(h.texAntes());
        m_c.txDespues.setText(h.textDespues());
        m_c.txReemplazo.setText(h.reemplazo());
        m_c.txPosX.setText(textoPosicion(h.posX()));
        m_c.txPosY.setText(textoPosicion(h.posY()));
        m_c.Text3.setText(QString::number(h.salto()));
        return;
    }
    m_c.upMin.setValue(0);
    m_c.upTope.setValue(0);
    if (m_estado.mEditor.relleno != QStringLiteral(" "))
        m_c.txReemplazo.setText(QStringLiteral("0"));
    for (QLineEdit* caja : {&m_c.txPosX, &m_c.txPosY, &m_c.txIncX, &m_c.txIncY})
        caja->setText(QStringLiteral("0"));
    m_c.btSeries.setEnabled(false);
    m_c.btAplicar.setEnabled(false);
}

// Selects or clears one head in the list and in the selection kept.
void EditoresCabezas::seleccionarCabezal(int32_t i, bool seleccionado) {
    m_c.lista2.setSelected(i, seleccionado);
    if (i >= 0 && size_t(i) < m_estado.mSeleccionCabezas.size())
        m_estado.mSeleccionCabezas[size_t(i)] = seleccionado;
}

void EditoresCabezas::btSel_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    m_c.lista2.DesSelectAll();
    const QStringList lineas = nombresCabezas(m_estado);
    const std::vector<bool> sel = SeleccionTodas(lineas);
    for (int32_t i = 0; i < int32_t(sel.size()); ++i) {
        if (!sel[size_t(i)])
            continue;
        seleccionarCabezal(i, true);
    }
    m_c.upMin.setEnabled(m_c.lista2.ListCount() > 0);
}

void EditoresCabezas::btDes_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    m_c.lista2.DesSelectAll();
    for (int32_t i = 0; i < m_c.lista2.ListCount(); ++i) {
        seleccionarCabezal(i, false);
    }
    m_c.upMin.setEnabled(m_c.lista2.ListCount() > 0);
}

void EditoresCabezas::btInv_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    m_c.lista2.DesSelectAll();
    const QStringList lineas = nombresCabezas(m_estado);
    const std::vector<bool> sel = SeleccionInvertida(lineas, m_estado.mSeleccionCabezas);
    for (int32_t i = 0; i < int32_t(sel.size()); ++i) {
        if (lineas.at(i) == kNombreEspecial)
            continue;
        seleccionarCabezal(i, sel[size_t(i)]);
    }
    m_c.upMin.setEnabled(m_c.lista2.ListCount() > 0);
}

void EditoresCabezas::lista2_MouseMove() {
    mostrarEstado(TextoCantidadCabezales(m_c.lista2.ListCount()));
}

void EditoresCabezas::lista2_MouseUp() {
    if (m_enlaces.ValidarRangoMinMax)
        m_enlaces.ValidarRangoMinMax(false);
}
