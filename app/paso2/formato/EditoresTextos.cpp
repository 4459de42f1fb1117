/*
 * Ties the step 2 text, series and placement boxes to the job state. Edits refresh a one-line
 * preview built from EstadoTrabajo, and the series combo reloads the series boxes from the state.
 * One event filter handles select-all on focus, the empty step default, and key filtering and
 * Enter moves through FocoEditores. It also forms each head's series text and advances the
 * counters kept in the state, which TipoMostrado resets whenever a series type is shown.
 */
#include "app/paso2/formato/EditoresTextos.h"

#include "app/paso2/formato/FocoEditores.h"

#include "app/paso2/formato/SerieMacro.h"
#include "app/paso2/formato/TeclasEditores.h"
#include "app/paso2/formato/VistaPrevia.h"
#include "app/paso2/rango/EditoresRango.h"
#include "core/numeracion/LineaCabeza.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/ColorQt.h"
#include "platform/FocoEntreControles.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr ColorWin kFondoGris = 0xE0E0E0;
constexpr ColorWin kFondoBlanco = 0xFFFFFF;

void ponerFondo(QLineEdit* caja, ColorWin color) {
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, aQColor(color));
    caja->setPalette(p);
}

// The key code a key press carries in the 8-bit code page: 13 Enter, 8 Backspace, the character's
// code otherwise; 0 for a key that types nothing.
int codigoDe(const QKeyEvent* k) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        return 13;
    }
    if (k->key() == Qt::Key_Backspace) {
        return 8;
    }
    const QString t = k->text();
    // Control characters other than Enter and Backspace, such as Tab or Escape, give 0 and so
    // bypass the editor key filter.
    if (t.isEmpty() || t.at(0).unicode() < 32) {
        return 0;
    }
    return CodigoAnsi(t.at(0));
}

} // namespace

EditoresTextos::EditoresTextos(const Controles& controles, const FocoEditores& foco, EstadoTrabajo& estado,
                               EditoresRango& rango, QObject* parent)
    : QObject(parent), m_c(controles), m_foco(foco), m_estado(estado), m_rango(rango) {
    // The range editors call back here, so range edits also refresh the preview.
    m_rango.setActualizarVistaPrevia([this] { ActualizarVistaPrevia(); });
    for (QLineEdit* caja : {&m_c.txAntes, &m_c.txDespues, &m_c.txReemplazo}) {
        // The before, after and replacement texts also feed the range check, so these boxes
        // revalidate the minimum and maximum after each refresh.
        connect(caja, &QLineEdit::textChanged, this, &EditoresTextos::cambioConRango);
    }
    for (QLineEdit* caja : {&m_c.txInic, &m_c.txSerie1, &m_c.txSerie2}) {
        connect(caja, &QLineEdit::textChanged, this, &EditoresTextos::ActualizarVistaPrevia);
    }
    for (QLineEdit* caja : {&m_c.txAntes, &m_c.txDespues, &m_c.txReemplazo, &m_c.txInic, &m_c.txSalto, &m_c.txSerie1,
                            &m_c.txSerie2, &m_c.txPosX, &m_c.txPosY, &m_c.txIncX, &m_c.txIncY}) {
        caja->installEventFilter(this);
    }
    m_c.txInic.setMaxLength(5);
    connect(&m_c.cboTipo, &QComboBox::currentIndexChanged, this, &EditoresTextos::cboTipo_Click);
    m_c.cboTipo.installEventFilter(this);
    for (QRadioButton* op : m_c.Option3) {
        connect(op, &QRadioButton::toggled, this, [this](bool activo) {
            // toggled fires for the button turning off as well as for the one turning on; only the
            // latter refreshes, so one choice gives one refresh.
            if (activo) {
                Option3_Click();
            }
        });
        op->installEventFilter(this);
    }
}

void EditoresTextos::cambioConRango() {
    ActualizarVistaPrevia();
    m_rango.ValidarRangoMinMax(true);
}

void EditoresTextos::ActualizarVistaPrevia() {
    // Every value is read from the job state, not from the boxes, so the preview shows what the
    // state holds when the signal arrives.
    const SerieTrabajo& serie = m_estado.mSerie;
    TextosFormato t;
    const EditorCabeza& ed = m_estado.mEditor;
    t.antes = ed.textoAntes;
    t.serie1 = serie.textoAntes;
    t.inicioSerie = serie.valorInicial;
    t.serie2 = serie.textoDespues;
    t.despues = ed.textoDespues;
    t.colocacion = serie.colocacionAplicada();
    const int32_t inicio = EditorCabeza::numero(ed.inicio);
    const int32_t cifras = EditorCabeza::numero(ed.cifras);
    // A digit count too large to show leaves the line as it was.
    if (const auto linea = TextoVistaPrevia(inicio, cifras, ed.relleno, t)) {
        m_c.lbEjemplo.setText(*linea);
        // Marked so a language switch can tell this line from the other texts the label shows.
        m_c.lbEjemplo.setProperty("TextoVista", *linea);
    }
}

QString EditoresTextos::TextoEjemploCabeza() const {
    const EditorCabeza& ed = m_estado.mEditor;
    return TextoRangoCabeza(ed.inicio.texto(), ed.fin.texto(), EditorCabeza::numero(ed.cifras), ed.relleno,
                            ed.textoAntes, ed.textoDespues);
}

QString EditoresTextos::CalcularMacro() {
    const SerieTrabajo& serie = m_estado.mSerie;
    AjustesSerie a;
    a.tipo = serie.tipo;
    a.inicio = serie.valorInicial;
    a.salto = serie.incremento;
    a.colocacion = serie.colocacionAplicada();
    ContadoresSerie c{m_estado.mContadorAntes, m_estado.mContadorDespues};
    // The free function works on a copy of the two counters. Writing them back makes each call
    // continue the series where the previous head left off, until TipoMostrado zeroes them.
    const QString resultado = ::CalcularMacro(a, c);
    m_estado.mContadorAntes = c.antes;
    m_estado.mContadorDespues = c.despues;
    return resultado;
}

void EditoresTextos::habilitarSerie(bool habilitar) {
    m_c.btMas.setVisible(habilitar);
    for (QLineEdit* caja : {&m_c.txSalto, &m_c.txInic, &m_c.txSerie1, &m_c.txSerie2}) {
        caja->setEnabled(habilitar);
        ponerFondo(caja, habilitar ? kFondoBlanco : kFondoGris);
    }
}

void EditoresTextos::cboTipo_Click() {
    SerieTrabajo& serie = m_estado.mSerie;
    // The type comes from the state, not from the combo index. Each setText below that changes a
    // box's text fires that box's textChanged preview refresh.
    serie.elegirTipo(serie.tipo);
    m_c.txInic.setText(serie.valorInicial);
    m_c.txSerie1.setText(serie.textoAntes);
    m_c.txSerie2.setText(serie.textoDespues);
    TipoMostrado();
    // The start box gets the focus only when it can take it; it cannot while the type is none,
    // because TipoMostrado has just disabled the series boxes.
    if (m_c.txInic.isEnabled() && m_c.txInic.isVisible()) {
        m_c.txInic.setFocus(Qt::OtherFocusReason);
    }
}

void EditoresTextos::TipoMostrado() {
    m_estado.mContadorAntes = 0;
    m_estado.mContadorDespues = 0;
    ActualizarVistaPrevia();
    habilitarSerie(m_estado.mSerie.tipo != static_cast<int>(TipoSerie::Ninguna));
}

void EditoresTextos::Option3_Click() {
    ActualizarVistaPrevia();
}

std::optional<ControlFoco> EditoresTextos::cajaDe(const QObject* objeto) const {
    using C = ControlFoco;
    // The combo and the radio buttons are not listed; eventFilter handles Enter on them
    // separately.
    const std::pair<const QLineEdit*, ControlFoco> cajas[] = {
        {&m_c.txAntes, C::txAntes},   {&m_c.txDespues, C::txDespues}, {&m_c.txReemplazo, C::txReemplazo},
        {&m_c.txInic, C::txInic},     {&m_c.txSalto, C::txSalto},     {&m_c.txSerie1, C::txSerie1},
        {&m_c.txSerie2, C::txSerie2}, {&m_c.txPosX, C::txPosX},       {&m_c.txPosY, C::txPosY},
        {&m_c.txIncX, C::txIncX},     {&m_c.txIncY, C::txIncY},
    };
    for (const auto& par : cajas) {
        if (par.first == objeto) {
            return par.second;
        }
    }
    return std::nullopt;
}

bool EditoresTextos::teclaEnCaja(ControlFoco caja, QKeyEvent* k) {
    const int codigo = codigoDe(k);
    if (codigo == 0) {
        return false;
    }
    const EstadoFoco estado = m_foco.EstadoFocoDe();
    // A zero from the filter rejects the key, and returning true swallows it before the box sees
    // it.
    if (FiltrarTeclaEditor(caja, codigo, estado) == 0) {
        return true;
    }
    if (codigo == 13) {
        // An accepted Enter moves the focus; the move's consumido flag decides whether the box
        // also receives the key.
        return m_foco.MoverConEnter(caja);
    }
    return false;
}

bool EditoresTextos::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    const auto enCadena = caja ? cajaDe(caja) : std::nullopt;
    if (enCadena) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
                // A zero-delay timer defers the select-all until the line edit has finished its
                // own focus-in handling; with the box as context, the call is dropped if the box
                // is destroyed first.
                QTimer::singleShot(0, caja, [caja] { SeleccionarTodo(caja); });
            }
            return false;
        case QEvent::FocusOut:
            // Leaving the step box with an empty step in the state writes 0 into it.
            if (caja == &m_c.txSalto && m_estado.mSerie.incremento.isEmpty() &&
                FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
                caja->setText(QStringLiteral("0"));
            }
            return false;
        case QEvent::KeyPress:
            return teclaEnCaja(*enCadena, static_cast<QKeyEvent*>(evento));
        default:
            return false;
        }
    }
    // Outside the box chain, only Enter presses on the series combo or the placement radio buttons
    // are acted on; every other event passes through.
    if (evento->type() != QEvent::KeyPress) {
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
        return false;
    }
    if (objeto == &m_c.cboTipo) {
        return m_foco.MoverConEnter(ControlFoco::cboTipo);
    }
    for (QRadioButton* op : m_c.Option3) {
        if (objeto == op) {
            return m_foco.MoverConEnter(ControlFoco::Option3);
        }
    }
    return false;
}
