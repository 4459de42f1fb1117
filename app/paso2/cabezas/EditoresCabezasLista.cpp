// Step 2: the head list, its selection and the loading of a head into the editors.
#include "app/paso2/cabezas/CargaCabeza.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/cabezas/ListaCabezas.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/CajasPropias.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <algorithm>

namespace {

// The heads' names in list order: the selection tools tell the copies head by its name.
QStringList nombresCabezas(const EstadoTrabajo& estado) {
    // An empty slot becomes an empty name so the names stay aligned with the head indices.
    QStringList nombres;
    for (const CabezaPtr& h : estado.mCabezas)
        nombres << (h ? h->nombre() : QString());
    return nombres;
}

} // namespace

// DecidirListaCabezales chooses from the page count and the widget's and names' line counts
// whether to do nothing, only disable Back, or rebuild heads and list from the field names.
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
    // Every rebuilt head is listed with the no-values icon.
    for (const QString& n : nombres)
        lista->AddItem(n, -1, kIconoSinValores);
    SeleccionNueva();
    // A rebuild after clearing is not reported here; btLimpiar_Click reports its change itself.
    if (accion == AccionListaCabezales::Reconstruir)
        avisarCambio();
}

// Copies the widget's selection into the job state, skipped while mostrarSeleccion is writing to
// the widget. Selected indices outside the heads are dropped.
void EditoresCabezas::lista2_SelChange() {
    if (m_mostrandoSeleccion)
        return;
    const McListBox& l2 = m_c.lista2;
    std::vector<bool>& seleccion = m_estado.mSeleccionCabezas;
    seleccion.assign(m_estado.mCabezas.size(), false);
    for (int32_t j = 0; j < l2.SelCount(); ++j) {
        const int32_t i = ElementoSeleccionado(l2, j);
        if (i >= 0 && size_t(i) < seleccion.size())
            seleccion[size_t(i)] = true;
    }
    m_estado.mCabezaActual = l2.ListIndex();
}

void EditoresCabezas::SeleccionNueva() {
    const int32_t lineas = int32_t(m_estado.mCabezas.size());
    // Every mark is cleared; with five lines a current 7 becomes 4 and a current -1 becomes 0.
    m_estado.mSeleccionCabezas.assign(size_t(lineas), false);
    // A list with lines always has a current one: the one it had, or the nearest.
    m_estado.mCabezaActual = lineas > 0 ? std::clamp(m_estado.mCabezaActual, 0, lineas - 1) : -1;
    mostrarSeleccion();
}

void EditoresCabezas::SeleccionMultiple(bool multiple) {
    // The selection is cut to the current head before the mode changes, so single selection never
    // starts with several marks.
    soloActual();
    m_c.lista2.setMultiSelect(multiple);
    mostrarSeleccion();
}

void EditoresCabezas::soloActual() {
    std::vector<bool>& seleccion = m_estado.mSeleccionCabezas;
    seleccion.assign(m_estado.mCabezas.size(), false);
    const int32_t actual = m_estado.mCabezaActual;
    if (actual >= 0 && size_t(actual) < seleccion.size())
        seleccion[size_t(actual)] = true;
}

void EditoresCabezas::elegirCabeza(int32_t i) {
    m_estado.mCabezaActual = i;
    soloActual();
    mostrarSeleccion();
}

void EditoresCabezas::mostrarSeleccion() {
    McListBox& l2 = m_c.lista2;
    // The flag is restored when the method returns, so the selection events raised here do not
    // rewrite the state being shown.
    const QScopedValueRollback<bool> mostrando(m_mostrandoSeleccion, true);
    const int32_t actual = m_estado.mCabezaActual;
    // The current line is set only when it differs, so the list is not moved without need.
    if (actual >= 0 && actual < l2.ListCount() && actual != l2.ListIndex())
        l2.setListIndex(actual);
    l2.DesSelectAll();
    const std::vector<bool>& seleccion = m_estado.mSeleccionCabezas;
    for (size_t i = 0; i < seleccion.size(); ++i) {
        if (seleccion[i])
            l2.setSelected(int(i), true);
    }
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
    // Acts only on the automatic tab with heads present and none selected.
    if (m_estado.mSerie.pestana != 0 || m_estado.mCabezas.empty() || CabezasSeleccionadas(m_estado) > 0)
        return;
    // As choosing the tab does: the first head current, without taking the focus from the list.
    elegirCabeza(0);
    // Entry mode loads the head's values only when it has a nonzero minimum or maximum.
    cargarSeleccionCabezas(false, true);
}

void EditoresCabezas::ClicPrimeraCabeza() {
    if (m_estado.mCabezas.empty())
        return;
    elegirCabeza(0);
    lista2_Click();
}

// Shows the copies panel for the copies head, or the tabs and the loaded head's values for any
// other; nothing happens while fr2 is hidden.
void EditoresCabezas::cargarSeleccionCabezas(bool focoAlInicio, bool entrada) {
    if (m_c.fr2.isHidden())
        return;
    m_c.upMin.setEnabled(CabezasSeleccionadas(m_estado) >= 1);
    const int32_t actual = this->actual();
    const ClsCabezas* h = cabeza(actual);
    if (h && h->nombre() == kNombreEspecial) {
        m_c.picEspecial.setVisible(true);
        // While this flag is set MostrarOpcionesEspecial leaves the copy-count options unchecked.
        m_estado.mCargando = true;
        MostrarOpcionesEspecial();
        m_estado.mCargando = false;
        m_c.picEspecial.raise();
        m_c.TabStrip1.setVisible(false);
    } else {
        m_c.picEspecial.setVisible(false);
        m_c.TabStrip1.setVisible(true);
        if (actual != -1) {
            if (!entrada || (h && (h->min() != 0 || h->max() != 0)))
                CargarCabezal(int16_t(actual));
            ConteoTrabajo& cifras = m_estado.mEditor.cifras;
            // A digit count that is empty, not numeric or not positive becomes 1, e.g. "0" reads
            // "1".
            if (!cifras.numerico() || cifras.numero() <= 0)
                cifras.leer(QStringLiteral("1"));
            // Once, with every value in place: the boxes, the end's count, Apply and the example line.
            if (m_enlaces.MostrarEditores)
                m_enlaces.MostrarEditores();
            m_c.Frame9.setEnabled(true);
            // Series is enabled on the manual tab, or on the automatic tab only when the editor
            // has a range.
            if (pestanaManual() || !m_estado.mEditor.sinRango())
                m_c.btSeries.setEnabled(true);
        } else {
            m_c.btSeries.setEnabled(false);
        }
        // Apply stays off after each load.
        m_c.btAplicar.setEnabled(false);
        // The focus moves only when asked, and only to an enabled minimum box shown in the dark
        // colour.
        if (focoAlInicio && m_c.upMin.Enabled() && m_c.upMin.ForeColor() == ColorOscuro())
            m_c.upMin.setFocus();
    }
}

// The head's values go into the job state; the caller shows them once every rule has run.
void EditoresCabezas::CargarCabezal(int16_t indice) {
    const ClsCabezas* h = cabeza(indice);
    if (!h)
        return;
    // RangoCargado is told whether the head had a range; without one Series and Apply are switched
    // off.
    const bool conRango = CargarCabezaEnEditor(*h, m_estado.mEditor, m_estado.mSerie);
    if (m_enlaces.RangoCargado)
        m_enlaces.RangoCargado(conRango);
    if (conRango)
        return;
    m_c.btSeries.setEnabled(false);
    m_c.btAplicar.setEnabled(false);
}

void EditoresCabezas::btSel_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    // The names are passed so the copies head can be told apart; the minimum box is enabled
    // whenever heads exist, whatever ends up selected.
    m_estado.mSeleccionCabezas = SeleccionTodas(nombresCabezas(m_estado));
    mostrarSeleccion();
    m_c.upMin.setEnabled(!m_estado.mCabezas.empty());
}

void EditoresCabezas::btDes_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    m_estado.mSeleccionCabezas.assign(m_estado.mCabezas.size(), false);
    mostrarSeleccion();
    m_c.upMin.setEnabled(!m_estado.mCabezas.empty());
}

void EditoresCabezas::btInv_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    // Inverts from the current marks, using the names as select-all does.
    m_estado.mSeleccionCabezas = SeleccionInvertida(nombresCabezas(m_estado), m_estado.mSeleccionCabezas);
    mostrarSeleccion();
    m_c.upMin.setEnabled(!m_estado.mCabezas.empty());
}

void EditoresCabezas::lista2_MouseMove() {
    mostrarEstado(TextoCantidadCabezales(m_c.lista2.ListCount()));
}

void EditoresCabezas::lista2_MouseUp() {
    // Validates the minimum and maximum with false after each release of the mouse over the list.
    if (m_enlaces.ValidarRangoMinMax)
        m_enlaces.ValidarRangoMinMax(false);
}
