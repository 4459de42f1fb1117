/*
 * Wires the head editors and holds their small helpers. conectar hooks the buttons, the ten copies
 * options and label boxes, and the tab bar to their handlers. eventFilter turns a mouse release on
 * the tab bar and focus moves on the label boxes into handler calls. The job state is shared by
 * reference with the window. A tab change passes a veto in TabStrip1_BeforeClick that can restore
 * the previous tab, and calling conectar twice would connect every handler twice.
 */
#include "app/paso2/cabezas/EditoresCabezas.h"

#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/ColorQt.h"
#include "platform/FocoEntreControles.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>

EditoresCabezas::EditoresCabezas(EstadoTrabajo& estado, const Controles& controles, ctAsitente& ct,
                                 EnlacesCabezas enlaces, QObject* parent)
    : QObject(parent), m_estado(estado), m_c(controles), m_ct(ct), m_enlaces(std::move(enlaces)) {
    // m_pestana starts from the state's tab, so an early refused change returns to it.
    m_pestana = m_estado.mSerie.pestana;
}

void EditoresCabezas::conectar() {
    // The lambda captures the member pointer and calls it on this, so each button reaches its
    // handler with no arguments.
    auto alHacerClic = [this](QPushButton& b, void (EditoresCabezas::*manejador)()) {
        connect(&b, &QPushButton::clicked, this, [this, manejador] { (this->*manejador)(); });
    };
    alHacerClic(m_c.btSel, &EditoresCabezas::btSel_Click);
    alHacerClic(m_c.btDes, &EditoresCabezas::btDes_Click);
    alHacerClic(m_c.btInv, &EditoresCabezas::btInv_Click);
    alHacerClic(m_c.Command1, &EditoresCabezas::Command1_Click);
    alHacerClic(m_c.btSeries, &EditoresCabezas::btSeries_Click);
    alHacerClic(m_c.btMas, &EditoresCabezas::btMas_Click);
    alHacerClic(m_c.btAplicar, &EditoresCabezas::btAplicar_Click);
    alHacerClic(m_c.btLimpiar, &EditoresCabezas::btLimpiar_Click);
    // A radio button that loses its check also emits toggled, with false; only the newly checked
    // one calls Option4_Click.
    for (int i = 0; i < int(m_c.Option4.size()); ++i) {
        connect(m_c.Option4[size_t(i)], &QRadioButton::toggled, this, [this, i](bool si) {
            if (si)
                Option4_Click(i);
        });
        QLineEdit* t = m_c.Text1[size_t(i)];
        // Each label box starts with its default label, before its change handler listens.
        if (t->text().isEmpty())
            ponerEtiquetaPredeterminada(i);
        // A "|" would split the copies string one place too early.
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), t));
        connect(t, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        // The filter routes this box's focus changes to Text1_GotFocus and Text1_LostFocus.
        t->installEventFilter(this);
    }
    // currentChanged fires after the tab has already changed, so a veto must set the old tab back.
    // That setCurrentIndex emits currentChanged again, which m_revirtiendo turns into a no-op.
    connect(&m_c.TabStrip1, &QTabBar::currentChanged, this, [this](int indice) {
        if (m_revirtiendo)
            return;
        bool cancelar = false;
        TabStrip1_BeforeClick(cancelar);
        if (cancelar) {
            m_revirtiendo = true;
            m_c.TabStrip1.setCurrentIndex(m_pestana);
            m_revirtiendo = false;
            return;
        }
        // m_pestana changes only on accepted changes, so it always names the tab to return to.
        m_pestana = indice;
        TabStrip1_Click();
    });
    m_c.TabStrip1.installEventFilter(this);
}

bool EditoresCabezas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == &m_c.TabStrip1 && evento->type() == QEvent::MouseButtonRelease) {
        TabStrip1_MouseUp();
        // Returning false lets the tab bar still handle the release itself.
        return false;
    }
    // Only focus moves that FocoEntreControles accepts by their reason reach the label box
    // handlers.
    if ((evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) &&
        FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
        for (int i = 0; i < int(m_c.Text1.size()); ++i) {
            if (objeto != m_c.Text1[size_t(i)])
                continue;
            if (evento->type() == QEvent::FocusIn)
                Text1_GotFocus(i);
            else
                Text1_LostFocus(i);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

int EditoresCabezas::paginas() const {
    return m_estado.mConteoPaginas.valorHasta(upDown::kLimite);
}

// Gives nullptr for a negative or past-the-end index as well as for an empty slot.
const ClsCabezas* EditoresCabezas::cabeza(int32_t i) const {
    return i >= 0 && size_t(i) < m_estado.mCabezas.size() ? m_estado.mCabezas[size_t(i)].get() : nullptr;
}

int32_t EditoresCabezas::actual() const {
    // An mCabezaActual beyond the list reads as no current head.
    const int32_t i = m_estado.mCabezaActual;
    return i >= 0 && size_t(i) < m_estado.mCabezas.size() ? i : -1;
}

bool EditoresCabezas::HayValoresAsignados() const {
    return ::HayValoresAsignados(m_estado);
}

bool EditoresCabezas::RangoCompletoAsignado() const {
    return ::RangoCompletoAsignado(m_estado, paginas());
}

bool EditoresCabezas::ControlPaginas() const {
    return ::ControlPaginas(m_estado, paginas());
}

void EditoresCabezas::avisarCambio() {
    // Each link may be unset; an empty std::function is skipped rather than called.
    if (m_enlaces.CambioEstado)
        m_enlaces.CambioEstado();
}

void EditoresCabezas::fijarAnterior(bool si) {
    m_ct.setBtAnteriorEnabled(si);
}

void EditoresCabezas::mostrarEstado(const QString& texto) {
    if (m_enlaces.MostrarEstado)
        m_enlaces.MostrarEstado(texto);
}

// The same colour goes to text, window text and button text, so line edits, labels and buttons all
// take it.
void EditoresCabezas::colorTexto(QWidget* control, uint32_t color) {
    QPalette p = control->palette();
    p.setColor(QPalette::Text, aQColor(color));
    p.setColor(QPalette::WindowText, aQColor(color));
    p.setColor(QPalette::ButtonText, aQColor(color));
    control->setPalette(p);
}

bool EditoresCabezas::pestanaManual() const {
    return m_estado.mSerie.pestana == 1;
}
