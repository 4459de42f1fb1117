/*
 * Exposes an upDown box to the head editors, forwarding each call unchanged.
 */
#include "app/paso2/cabezas/AdaptadorUpDown.h"

#include "widgets/upDown/upDown.h"

int32_t AdaptadorUpDown::Value() const {
    return m_caja->Value();
}

void AdaptadorUpDown::setValue(int32_t valor) {
    m_caja->setValue(valor);
}

QString AdaptadorUpDown::Text() const {
    return m_caja->Text();
}

void AdaptadorUpDown::setText(const QString& texto) {
    m_caja->setText(texto);
}

int32_t AdaptadorUpDown::max() const {
    return m_caja->max();
}

bool AdaptadorUpDown::Enabled() const {
    return m_caja->Enabled();
}

void AdaptadorUpDown::setEnabled(bool si) {
    m_caja->setEnabled(si);
}

uint32_t AdaptadorUpDown::ForeColor() const {
    return m_caja->ForeColor();
}

void AdaptadorUpDown::setFocus() {
    m_caja->setFocus();
}

// Hands out the wrapped box itself, so callers can reach widget calls the adapter does not
// forward.
QWidget* AdaptadorUpDown::widget() {
    return m_caja;
}
