#include "app/paso2/cabezas/AdaptadorQuillEdit.h"

#include "core/base/ErrorEjecucion.h"
#include "platform/QuillEditHost.h"
#include "widgets/common/SeleccionarTodo.h"

QString AdaptadorQuillEdit::Text() const {
    return m_caja->Text();
}

void AdaptadorQuillEdit::setText(const QString& texto) {
    try {
        m_caja->setText(texto);
    } catch (const ErrorEjecucion&) {
        // a text the box refuses leaves it as it was
    }
}

bool AdaptadorQuillEdit::Enabled() const {
    return m_caja->Enabled();
}

void AdaptadorQuillEdit::setEnabled(bool si) {
    m_caja->setEnabled(si);
}

void AdaptadorQuillEdit::setVisible(bool si) {
    m_caja->setVisible(si);
}

void AdaptadorQuillEdit::setBorderColor(uint32_t color) {
    try {
        m_caja->setBorderColor(color);
    } catch (const ErrorEjecucion&) {
        // the border keeps its colour
    }
}

void AdaptadorQuillEdit::Refresh() {
    m_caja->Refresh();
}

void AdaptadorQuillEdit::setFocus() {
    m_caja->SetFocus();
}

void AdaptadorQuillEdit::SeleccionarTodo() {
    ::SeleccionarTodo(m_caja);
}

void AdaptadorQuillEdit::siguienteFoco() {
    // The next control of the tab order that takes the focus, as a Tab key stroke would reach it.
    for (QWidget* s = m_caja->nextInFocusChain(); s && s != m_caja; s = s->nextInFocusChain()) {
        if (!m_caja->isAncestorOf(s) && (s->focusPolicy() & Qt::TabFocus) && s->isEnabled() && s->isVisible()) {
            s->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
