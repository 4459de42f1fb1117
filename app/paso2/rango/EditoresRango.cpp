/*
 * Keeps the step 2 range editors consistent with the job state: a change of the start, the step
 * box Text3 or the page count recomputes the end through FinDelRango, and with automatic digits
 * the end's length drives the digit count. Handlers read the EstadoTrabajo editor fields the page
 * binds to the boxes, not the widgets' text. An overflow sets m_desbordado and keeps Apply
 * disabled until a later end computation succeeds, while m_cifrasAceptadas holds the last writable
 * digit count so a refused one can be put back. Enter in each editor is handed to FocoEditores.
 */
#include "app/paso2/rango/EditoresRango.h"

#include "app/paso2/formato/FocoEditores.h"

#include "app/paso2/cabezas/AsignacionManual.h"
#include "app/paso2/formato/TeclasEditores.h"
#include "app/paso2/rango/ReglasRango.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/FocoEntreControles.h"
#include "platform/MsgBox.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Digit box backgrounds: grey while automatic digits disable it, white while it can be typed in.
constexpr ColorWin kFondoGris = 0xE0E0E0;
constexpr ColorWin kFondoBlanco = 0xFFFFFF;

// The step box as a number; a text that is no number (while it is being typed) counts as no step.
int32_t saltoDe(const ConteoTrabajo& salto) {
    if (!salto.numerico()) {
        return 0;
    }
    // valor can still throw for a numeric text; that too gives 0 instead of reaching the callers'
    // overflow handling.
    try {
        return salto.valor();
    } catch (const ErrorEjecucion&) {
        return 0;
    }
}

// The length of a count as its box shows it.
int32_t largo(const ConteoTrabajo& conteo) {
    // Characters of the text, not digits of the value: "007" is 3 long.
    return static_cast<int32_t>(conteo.texto().size());
}

} // namespace

// Enter in a spin box moves the focus along the editors' chain.
void EditoresRango::conectarEnter(upDown& caja, ControlFoco control) {
    // DirectConnection runs the move while upDown is still emitting the key press.
    connect(
        &caja, &upDown::KeyPress, this,
        [this, control](int& k) {
            // 13 is Enter's code; every other key is left to the box.
            if (k == 13) {
                m_foco.MoverConEnter(control);
            }
        },
        Qt::DirectConnection);
}

EditoresRango::EditoresRango(const Controles& controles, QLabel& lbEstado, const FocoEditores& foco,
                             EstadoTrabajo& estado, QObject* parent)
    : QObject(parent), m_c(controles), m_lbEstado(lbEstado), m_foco(foco), m_estado(estado) {
    // The page binds each box to the job state before these handlers listen: each reads the state.
    m_cifrasAceptadas = EditorCabeza::numero(m_estado.mEditor.cifras);
    connect(&m_c.upMin, &upDown::Change, this, &EditoresRango::upMin_Change);
    connect(&m_c.upMin, &upDown::Click, this, &EditoresRango::upMin_Change);
    conectarEnter(m_c.upMin, ControlFoco::upMin);
    connect(&m_c.upTope, &upDown::Change, this, &EditoresRango::upTope_Change);
    connect(&m_c.upcifras, &upDown::Change, this, &EditoresRango::upcifras_Change);
    connect(&m_c.upcifras, &upDown::Click, this, &EditoresRango::upcifras_Click);
    conectarEnter(m_c.upcifras, ControlFoco::upcifras);
    connect(&m_c.Text3, &QLineEdit::textChanged, this, &EditoresRango::Text3_Change);
    // Text3's filter selects its text on entry, restores the step on leaving, moves on Enter and
    // swallows '/'.
    m_c.Text3.installEventFilter(this);
    connect(&m_c.chCifras, &QCheckBox::toggled, this, &EditoresRango::chCifras_Click);
    m_c.chCifras.installEventFilter(this);
}

void EditoresRango::marcarDesbordamiento() {
    m_desbordado = true;
    // The end shown is the one before the failed change: Apply must not take it.
    QAbstractButton& aplicar = m_foco.Automatico() ? m_c.btSeries : m_c.btAplicar;
    aplicar.setEnabled(false);
}

void EditoresRango::upMin_Change() {
    // With no head selected the start is forced to 0 and nothing is recomputed.
    if (CabezasSeleccionadas(m_estado) == 0) {
        m_c.upMin.setText(QStringLiteral("0"));
        return;
    }
    try {
        // With automatic digits a start longer than the digit count widens the count to the end's
        // current length.
        if (m_estado.mEditor.autoCifras &&
            EditorCabeza::numero(m_estado.mEditor.cifras) < largo(m_estado.mEditor.inicio)) {
            m_c.upcifras.setValue(largo(m_estado.mEditor.fin));
        }
        const int32_t inicio = m_estado.mEditor.inicio.valor();
        const int32_t paginas = m_estado.mConteoPaginas.valor();
        // mCabezaActual -1 means no current head; FinDelRango gets true only with a head in the
        // manual tab.
        const bool hayActual = m_estado.mCabezaActual != -1;
        const int32_t salto = saltoDe(m_estado.mEditor.salto);
        const int32_t fin = FinDelRango(inicio, paginas, salto, hayActual && !m_foco.Automatico());
        // Cleared only once FinDelRango has returned, so a success after an overflow lets
        // ValidarRangoMinMax below enable Apply again.
        m_desbordado = false;
        m_c.upTope.setText(QString::number(fin));
    } catch (const ErrorEjecucion& e) {
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("upMin_Change"), e);
        if (e.numero() == ErrorEjecucion::Desbordamiento) {
            marcarDesbordamiento();
        }
        return;
    }
    ValidarRangoMinMax(true);
    if (m_actualizarVistaPrevia) {
        m_actualizarVistaPrevia();
    }
}

void EditoresRango::Text3_Change() {
    try {
        const int32_t inicio = m_estado.mEditor.inicio.valor();
        const int32_t paginas = m_estado.mConteoPaginas.valor();
        // A step that is no number yet (being typed) gives one number per page; leaving the box
        // puts "1" back.
        const int32_t fin = FinDelRango(inicio, paginas, saltoDe(m_estado.mEditor.salto), !m_foco.Automatico());
        m_desbordado = false;
        m_c.upTope.setText(QString::number(fin));
    } catch (const ErrorEjecucion& e) {
        if (e.numero() == ErrorEjecucion::Desbordamiento) {
            marcarDesbordamiento();
        }
    }
}

void EditoresRango::calcularFin() {
    EditorCabeza& ed = m_estado.mEditor;
    try {
        const int32_t fin =
            FinDelRango(ed.inicio.valor(), m_estado.mConteoPaginas.valor(), saltoDe(ed.salto), !m_foco.Automatico());
        m_desbordado = false;
        // The end goes into the state as upTope would admit it, through the state rather than the
        // box.
        ed.fin.leer(QString::number(m_c.upTope.ValorAdmitido(fin)));
    } catch (const ErrorEjecucion& e) {
        if (e.numero() == ErrorEjecucion::Desbordamiento) {
            marcarDesbordamiento();
        }
    }
}

void EditoresRango::cifrasSegunFin(bool alMenos) {
    EditorCabeza& ed = m_estado.mEditor;
    const int32_t delFin = CifrasDelFin(ed.fin.texto());
    // alMenos false sets the count to the end's length exactly, true only raises it: with end
    // "12500" and count 6 it stays 6 with alMenos and becomes 5 without.
    if (ed.autoCifras && (!alMenos || EditorCabeza::numero(ed.cifras) < delFin)) {
        ed.cifras.leer(QString::number(m_c.upcifras.ValorAdmitido(delFin)));
    }
    // As the box would have taken it: a count the numbering cannot write is never the one to go back to.
    if (EditorCabeza::numero(ed.cifras) <= kCifrasMaximas) {
        m_cifrasAceptadas = EditorCabeza::numero(ed.cifras);
    }
}

bool EditoresRango::FinSegunPaginas() {
    if (m_estado.mEditor.sinRango()) {
        return false;
    }
    calcularFin();
    cifrasSegunFin(false);
    return true;
}

void EditoresRango::CifrasCargadas() {
    EditorCabeza& ed = m_estado.mEditor;
    // The loaded count is first brought within the box's admitted values, then raised to the end's
    // length.
    ed.cifras.leer(QString::number(m_c.upcifras.ValorAdmitido(EditorCabeza::numero(ed.cifras))));
    cifrasSegunFin(true);
}

void EditoresRango::RangoCargado(bool conRango) {
    EditorCabeza& ed = m_estado.mEditor;
    // Start and count pass through their boxes' admitted values before the end is computed from
    // the start.
    ed.inicio.leer(QString::number(m_c.upMin.ValorAdmitido(EditorCabeza::numero(ed.inicio))));
    ed.cifras.leer(QString::number(m_c.upcifras.ValorAdmitido(EditorCabeza::numero(ed.cifras))));
    if (conRango) {
        calcularFin();
    }
    // Without a range the end is kept and, with automatic digits, the count becomes exactly its
    // length; with a range a loaded count wide enough stays.
    cifrasSegunFin(conRango);
}

void EditoresRango::Text3_LostFocus() {
    // A blank or non-numeric step, such as "" or "a", becomes "1" again.
    if (!m_estado.mEditor.salto.numerico() || m_estado.mEditor.salto.texto().trimmed().isEmpty()) {
        m_c.Text3.setText(QStringLiteral("1"));
    }
}

void EditoresRango::upTope_Change() {
    if (m_estado.mEditor.autoCifras) {
        // With auto-completion the digit count is exactly the end's length, shorter ends included.
        m_c.upcifras.setValue(CifrasDelFin(m_estado.mEditor.fin.texto()));
    }
    MostrarTotalNumeros();
}

void EditoresRango::MostrarTotalNumeros() {
    try {
        const int32_t inicio = m_estado.mEditor.inicio.valor();
        const int32_t fin = m_estado.mEditor.fin.valor();
        // Nothing (start not below end) leaves the last status line; an error reading a value is
        // skipped silently.
        const auto total = TotalNumeros(inicio, fin, saltoDe(m_estado.mEditor.salto), !m_foco.Automatico());
        if (total) {
            m_lbEstado.setText(TextoTotalNumeros(*total));
        }
    } catch (const ErrorEjecucion&) {
    }
}

bool EditoresRango::rechazarCifras() {
    const ConteoTrabajo& cifras = m_estado.mEditor.cifras;
    const QString texto = cifras.texto();
    // A non-numeric text, or a count within kCifrasMaximas, is accepted and remembered, capped at
    // upDown::kLimite.
    if (!cifras.numerico() || cifras.numero() <= kCifrasMaximas) {
        m_cifrasAceptadas = cifras.valorHasta(upDown::kLimite);
        return false;
    }
    // Only what the user types: a count loaded with a head is told when the records are made.
    if (!m_c.upcifras.isAncestorOf(QApplication::focusWidget())) {
        return false;
    }
    // The numbering could write no number of this many digits: the count is refused where it is typed,
    // before a head takes it, and the box goes back to the last count it held.
    m_c.upcifras.setText(QString::number(m_cifrasAceptadas));
    MsgBox(Mensaje(QStringLiteral("Msg130")).arg(texto.trimmed(), QString::number(kCifrasMaximas)),
           vbOKOnly | vbExclamation);
    return true;
}

void EditoresRango::upcifras_Change() {
    if (rechazarCifras()) {
        return;
    }
    // Automatic digits never let the count fall below the end's length: end "1000" and a typed 3
    // put 4 back.
    if (m_estado.mEditor.autoCifras && EditorCabeza::numero(m_estado.mEditor.cifras) < largo(m_estado.mEditor.fin)) {
        m_c.upcifras.setValue(largo(m_estado.mEditor.fin));
    }
    ValidarRangoMinMax(true);
    if (m_actualizarVistaPrevia) {
        m_actualizarVistaPrevia();
    }
}

void EditoresRango::guardarAutocompletar(bool activo) {
    // The choice is kept in the config file as "1" or "0" so the next session starts with it.
    EscribirINI(QStringLiteral("AutocompletarCifras"), QStringLiteral("Automatico"),
                activo ? QStringLiteral("1") : QStringLiteral("0"), RutaConfig());
}

// Mirrors chCifras_Click, but leaves the background colour and the focus as they are.
void EditoresRango::upcifras_Click() {
    if (m_estado.mEditor.autoCifras) {
        guardarAutocompletar(true);
        m_c.upcifras.setValue(largo(m_estado.mEditor.fin));
        m_c.upcifras.setEnabled(false);
    } else {
        guardarAutocompletar(false);
        m_c.upcifras.setEnabled(true);
        m_c.upcifras.setForeColor(ColorOscuro());
    }
}

void EditoresRango::chCifras_Click() {
    if (m_estado.mEditor.autoCifras) {
        guardarAutocompletar(true);
        m_c.upcifras.setValue(largo(m_estado.mEditor.fin));
        m_c.upcifras.setEnabled(false);
        m_c.upcifras.setBackColor(kFondoGris);
    } else {
        guardarAutocompletar(false);
        m_c.upcifras.setEnabled(true);
        m_c.upcifras.setForeColor(ColorOscuro());
        m_c.upcifras.setBackColor(kFondoBlanco);
        m_c.upcifras.setFocus(Qt::OtherFocusReason);
    }
}

void EditoresRango::ValidarRangoMinMax(bool enable) {
    // false disables btAplicar only, whichever tab is shown.
    if (!enable) {
        m_c.btAplicar.setEnabled(false);
        return;
    }
    // While the last end computation overflowed no button is enabled.
    if (m_desbordado) {
        return;
    }
    // A start or end that is no number leaves the buttons as they are.
    if (!m_estado.mEditor.inicio.numerico() || !m_estado.mEditor.fin.numerico()) {
        return;
    }
    // Start and end both 0 is the no-range state.
    if (m_estado.mEditor.inicio.numero() == 0 && m_estado.mEditor.fin.numero() == 0) {
        return;
    }
    QAbstractButton& aplicar = m_foco.Automatico() ? m_c.btSeries : m_c.btAplicar;
    aplicar.setEnabled(true);
    // The ready image is hidden once Apply is available again.
    m_c.imgListo.hide();
}

bool EditoresRango::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == &m_c.Text3) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            // Only focus moves between controls select the text, and the selection waits for the
            // event loop so it runs after the focus change completes.
            if (FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
                QTimer::singleShot(0, &m_c.Text3, [caja = &m_c.Text3] { SeleccionarTodo(caja); });
            }
            break;
        case QEvent::FocusOut:
            if (FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
                Text3_LostFocus();
            }
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // The filter returns what MoverConEnter returns, so it alone decides whether the
                // key press is consumed.
                return m_foco.MoverConEnter(ControlFoco::Text3);
            }
            // '/' is swallowed, the same rule FiltrarTeclaEditor keeps for Text3.
            if (k->text() == QLatin1String("/")) {
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
    // The checkbox only needs Enter; every other key reaches it as usual.
    if (objeto == &m_c.chCifras && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            return m_foco.MoverConEnter(ControlFoco::chCifras);
        }
    }
    return false;
}
