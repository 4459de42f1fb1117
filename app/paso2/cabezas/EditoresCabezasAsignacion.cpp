// Step 2: the automatic and manual assignment, the mode tabs and clearing.
#include "app/paso2/cabezas/AsignacionManual.h"
#include "app/paso2/cabezas/AsignacionSerie.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/cabezas/ListaCabezas.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/ColorQt.h"
#include "platform/MsgBox.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/Controles.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Keyed in the language file by the button, as its other texts.
QString textoMas(const QPushButton& boton, bool mostrarMas) {
    // The show text is looked up under the button's own language key, the hide text under the
    // fixed key "btMasOcultar", so only the show text follows the button's key.
    return mostrarMas ? TextoIdioma(claveControl(&boton), QStringLiteral("&Mostrar más Opciones"),
                                    QStringLiteral("&Show more Options"))
                      : TextoIdioma(QStringLiteral("btMasOcultar"), QStringLiteral("&Ocultar más Opciones"),
                                    QStringLiteral("&Hide more Options"));
}

} // namespace

// Generates the automatic series over the heads from the shared editor values. It stops without
// changes when the editor has no range, when the user refuses to overwrite assigned values, or
// when CalcularRangosSerie reports an error.
void EditoresCabezas::btSeries_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    const EditorCabeza& ed = m_estado.mEditor;
    if (ed.sinRango())
        return;
    // The question is asked only when some head already holds values; No leaves heads, list and
    // counters untouched.
    if (HayValoresAsignados()) {
        const QString pregunta =
            MensajeO(QStringLiteral("Msg070"),
                     QStringLiteral("Algunos cabezales tienen valores asignados al generar una nueva Serie estos "
                                    "valores se reemplazarán. ¿Desea continuar de todas maneras?"));
        if (MsgBox(pregunta, vbYesNo | vbExclamation) == vbNo)
            return;
    }
    m_estado.mContadorAntes = 0;
    m_estado.mContadorDespues = 0;

    ParametrosSerie p;
    p.inicio = EditorCabeza::numero(ed.inicio);
    p.fin = EditorCabeza::numero(ed.fin);
    p.salto = ed.salto;
    // A page count that is not numeric is not passed, so p.paginas keeps its default.
    if (m_estado.mConteoPaginas.numerico())
        p.paginas = m_estado.mConteoPaginas.numero();
    // Block mode is asked for only when exactly one head is selected.
    p.bloques = CabezasSeleccionadas(m_estado) == 1;
    p.autocompletarCifras = ed.autoCifras;
    p.cifras = EditorCabeza::numero(ed.cifras);
    p.serie1 = m_estado.mSerie.textoAntes;
    p.serie2 = m_estado.mSerie.textoDespues;
    p.antes = ed.textoAntes;
    p.despues = ed.textoDespues;
    p.relleno = ed.relleno;
    p.colocacion = m_estado.mSerie.colocacionAplicada();

    // Validation runs before any head changes, so an error message leaves the job exactly as it
    // was.
    const RangosSerie rangos = CalcularRangosSerie(m_estado.mCabezas, p);
    if (!rangos.error.isEmpty()) {
        MsgBox(rangos.error, vbExclamation | vbOKOnly);
        return;
    }
    // Numbers longer than the digit count are cut: the user hears of it before they are.
    if (const auto aviso = AvisoCifrasCortas(rangos.mayor, rangos.cifras))
        MsgBox(*aviso, vbOKOnly | vbExclamation);
    // Each entry is the new list line of the head at the same index; a null entry, or an index
    // past the list's lines, leaves that line and its icon as they were.
    const auto nuevas = AplicarSerie(m_estado.mCabezas, p, rangos, m_enlaces.CalcularMacro);
    for (size_t i = 0; i < nuevas.size(); ++i) {
        if (!nuevas[i] || int32_t(i) >= m_c.lista2.ListCount())
            continue;
        m_c.lista2.setList(int32_t(i), *nuevas[i]);
        m_c.lista2.setListIcon(int32_t(i), kIconoAsignado);
    }
    // The ranges may settle on another digit count than the editor asked for, e.g. 3 asked and 4
    // computed: the editor then reads "4" and CifrasCargadas lets the view show it.
    if (rangos.cifras != p.cifras) {
        m_estado.mEditor.cifras.leer(QString::number(rangos.cifras));
        if (m_enlaces.CifrasCargadas)
            m_enlaces.CifrasCargadas();
    }

    // A generated series does not count as a hand-set range; btAplicar_Click sets the flag the
    // other way.
    m_estado.mRangosAMano = false;
    // Both branches enable Clear. With ControlPaginas true, Back is enabled only for a job that
    // did not come from an existing file; otherwise the ready image shows, Back is disabled and
    // the special field may be added.
    if (ControlPaginas()) {
        const bool desdeArchivo = m_estado.mOrigen == OrigenTrabajo::Existente;
        avisarCambio();
        fijarAnterior(!desdeArchivo);
        m_c.imgListo.setVisible(false);
        m_c.btLimpiar.setEnabled(true);
    } else {
        m_c.imgOk.setVisible(false);
        m_c.btLimpiar.setEnabled(true);
        avisarCambio();
        if (m_enlaces.HabilitarAgregarEspecial)
            m_enlaces.HabilitarAgregarEspecial();
        fijarAnterior(false);
        m_c.imgListo.setVisible(true);
    }
}

void EditoresCabezas::btMas_Click() {
    QPalette paleta = m_c.picEspecial.palette();
    paleta.setColor(QPalette::Window, aQColor(ColorClaro()));
    m_c.picEspecial.setPalette(paleta);
    // The text is toggled: while it reads the show text the argument is false and the hide text is
    // set, and any other text gets the show text back.
    m_c.btMas.setText(textoMas(m_c.btMas, m_c.btMas.text() != textoMas(m_c.btMas, true)));
    // Frame17 is raised first so the two buttons raised after it stay on top of it and remain
    // clickable.
    m_c.Frame17.raise();
    m_c.btMas.raise();
    m_c.btSeries.raise();
    // Visibility flips: a hidden frame is shown and a shown one hidden.
    m_c.Frame17.setVisible(m_c.Frame17.isHidden());
}

void EditoresCabezas::btMas_MouseMove() {
    mostrarEstado(textoAyudaBtMas());
}

QString EditoresCabezas::textoAyudaBtMas() const {
    // The help text follows the frame, not the button's label: a hidden frame gets the show text.
    const bool oculto = m_c.Frame17.isHidden();
    return oculto ? TextoIdioma(QStringLiteral("btMasTolMostrar"), QStringLiteral("Mostrar mas Opciones"),
                                QStringLiteral("Show more Options"))
                  : TextoIdioma(QStringLiteral("btMasTolOcultar"), QStringLiteral("Ocultar mas Opciones"),
                                QStringLiteral("Hide more Options"));
}

// Applies the editor's range by hand, to every selected head when more than one is selected,
// otherwise to the current head only.
void EditoresCabezas::btAplicar_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
    McListBox* l2 = &m_c.lista2;
    const int32_t actual = this->actual();
    const std::vector<bool>& seleccion = m_estado.mSeleccionCabezas;
    const int32_t seleccionadas = CabezasSeleccionadas(m_estado);
    // Without a current head and with no selection there is nothing to apply.
    if (actual == -1 && seleccionadas == 0)
        return;
    const EditorCabeza& ed = m_estado.mEditor;
    if (ed.sinRango())
        return;
    // The digit-change warning is computed here but shown only when the short-digits warning is
    // not, so the user sees at most one of them.
    const auto cambio = AvisoCambioCifras(m_estado.mUltimasCifras, ed.cifras);
    // Numbers longer than the digit count are cut: that warning says more than the change of count.
    const int64_t desde = EditorCabeza::numero(ed.inicio);
    const int64_t hasta = EditorCabeza::numero(ed.fin);
    // The bound with more decimal characters decides; on a tie the end wins. E.g. 999 to 1000
    // picks 1000, and 1000 down to 10 picks 1000.
    const int64_t mayor = QString::number(desde).size() > QString::number(hasta).size() ? desde : hasta;
    if (const auto aviso = AvisoCifrasCortas(mayor, EditorCabeza::numero(ed.cifras)))
        MsgBox(*aviso, vbOKOnly | vbExclamation);
    else if (cambio)
        MsgBox(*cambio, vbOKOnly | vbExclamation);

    ParametrosManual p;
    p.salto = ed.salto;
    p.inicio = EditorCabeza::numero(ed.inicio);
    p.fin = EditorCabeza::numero(ed.fin);
    p.antes = ed.textoAntes;
    p.despues = ed.textoDespues;
    p.relleno = ed.relleno;
    p.cifras = EditorCabeza::numero(ed.cifras);
    p.posX = m_estado.mSerie.posX;
    p.posY = m_estado.mSerie.posY;
    // The range text is built once and appended to each changed head's name to form its list line.
    const QString rango = TextoRangoCabeza(ed.inicio.texto(), ed.fin.texto(), p.cifras, p.relleno, p.antes, p.despues);
    // An index outside the heads or an empty slot yields null, and that head is skipped.
    auto cabeza = [this](int32_t i) -> ClsCabezas* {
        return i >= 0 && size_t(i) < m_estado.mCabezas.size() ? m_estado.mCabezas[size_t(i)].get() : nullptr;
    };
    // With one or no selected head only the current head is changed, through the single-head rule.
    if (seleccionadas > 1) {
        for (int32_t i = 0; size_t(i) < seleccion.size(); ++i) {
            ClsCabezas* h = seleccion[size_t(i)] ? cabeza(i) : nullptr;
            if (!h)
                continue;
            AplicarManualVarias(*h, p);
            l2->setList(i, h->nombre() + rango);
            l2->setListIcon(i, kIconoAsignado);
        }
    } else if (ClsCabezas* h = cabeza(actual)) {
        AplicarManualUna(*h, p);
        l2->setList(actual, h->nombre() + rango);
        l2->setListIcon(actual, kIconoAsignado);
    }
    // The range now counts as set by hand, and Apply is switched off.
    m_estado.mRangosAMano = true;
    m_c.btAplicar.setEnabled(false);
    // Back is enabled only when ControlPaginas holds; either way Clear is enabled and the change
    // is reported.
    if (ControlPaginas()) {
        avisarCambio();
        m_c.imgListo.setVisible(false);
        m_c.btLimpiar.setEnabled(true);
        fijarAnterior(true);
    } else {
        m_c.imgOk.setVisible(false);
        avisarCambio();
        m_c.imgListo.setVisible(true);
        m_c.btLimpiar.setEnabled(true);
        fijarAnterior(false);
    }
    l2->setFocus();
}

// Cancels a tab change while heads hold values over the complete range, and records the refusal so
// the following TabStrip1_Click does nothing.
void EditoresCabezas::TabStrip1_BeforeClick(bool& cancelar) {
    if (HayValoresAsignados() && RangoCompletoAsignado()) {
        cancelar = true;
        m_estado.mCambioRechazado = true;
        MsgBox(MensajeO(QStringLiteral("Msg085"),
                        QStringLiteral("No se puede cambiar de Modo cuando los cabezales tienen valores asignados!. "
                                       "Si desea generar una plantilla de otro tipo a la seleccionada actualmente "
                                       "deberá primero presionar el botón Limpiar que está debajo de la lista para "
                                       "quitar los valores asignados de los cabezales")),
               vbOKOnly | vbInformation);
        return;
    }
    // Clearing the flag lets the Click that follows an accepted change run.
    m_estado.mCambioRechazado = false;
}

// Hides the three option frames and then shows those of the chosen tab; a tab other than the first
// two leaves all three hidden.
void EditoresCabezas::TabStrip1_Click() {
    if (m_estado.mCambioRechazado)
        return;
    m_c.Frame12.setVisible(false);
    m_c.Frame9.setVisible(false);
    m_c.Frame17.setVisible(false);
    // The stored tab is zero-based: 0 gives 1, the automatic series, and 1 gives 2, the manual
    // assignment.
    const int pestana = m_estado.mSerie.pestana + 1;
    if (pestana != 1 && pestana != 2)
        return;
    const bool automatico = pestana == 1;
    if (!automatico)
        m_c.Frame9.setVisible(true);
    // The shared editors go where the tab's design rows put them.
    if (m_enlaces.ColocarPestana)
        m_enlaces.ColocarPestana(pestana - 1);
    if (automatico) {
        m_c.Frame12.setVisible(true);
        // The automatic tab makes the first head current and loads it as a click on the list
        // would.
        SeleccionMultiple(true);
        if (!m_estado.mCabezas.empty())
            elegirCabeza(0);
        lista2_Click();
    } else {
        // The manual tab enables the select-all, invert and deselect buttons.
        m_c.btSel.setEnabled(true);
        m_c.btInv.setEnabled(true);
        m_c.btDes.setEnabled(true);
        SeleccionMultiple(true);
    }
    // The button text is reset to match the tab: the show text for the automatic tab, the hide
    // text for the manual one.
    m_c.btMas.setText(textoMas(m_c.btMas, automatico));
}

void EditoresCabezas::TabStrip1_MouseUp() {
    // The tab is stored as "Serie" for the first and "Secuencial" for any other, under section
    // "Asignar", key "Tipo", of the configuration file.
    EscribirINI(QStringLiteral("Asignar"), QStringLiteral("Tipo"),
                m_estado.mSerie.pestana == 0 ? QStringLiteral("Serie") : QStringLiteral("Secuencial"), RutaConfig());
}

void EditoresCabezas::btLimpiar_Click() {
    const QString pregunta =
        MensajeO(QStringLiteral("Msg086"),
                 QStringLiteral("Algunos cabezales tienen valores asignados al generar una nueva Serie estos valores "
                                "se reemplazarán. ¿Desea continuar de todas maneras?"));
    // The second button is the default, and any answer but Yes cancels, so nothing is cleared by
    // mistake.
    if (MsgBox(pregunta, vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Atención!")) != vbYes)
        return;
    LimpiarValoresCabezas(m_estado);
    m_c.lbEjemplo.clear();
    // Emptying the widget first means CargarListaCabezales decides on an empty list before the
    // heads are listed again.
    m_c.lista2.Clear();
    CargarListaCabezales();
    if (m_enlaces.ElegirNuevo)
        m_enlaces.ElegirNuevo();
    avisarCambio();
    fijarAnterior(true);
    m_c.imgListo.setVisible(false);
    // Both flags are reset so the copies must be applied again and a tab change is not treated as
    // refused.
    m_estado.mCopiasAsignadas = false;
    m_estado.mCambioRechazado = false;
    m_c.btLimpiar.setEnabled(false);
    // The editors are reloaded from the new current head and the focus returns to the list.
    lista2_Click();
    m_c.lista2.setFocus();
}
