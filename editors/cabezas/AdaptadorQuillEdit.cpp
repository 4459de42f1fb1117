/*
 * Forwards text, enabled state, border colour and refresh to the wrapped edit box, and visibility
 * and focus to its widget, doing nothing when the box has no widget.
 */
#include "editors/cabezas/AdaptadorQuillEdit.h"

#include "quillfield/QuillEditInterface.h"

#include <QWidget>

QString AdaptadorQuillEdit::Text() const {
    return m_caja->Text();
}

void AdaptadorQuillEdit::setText(const QString& texto) {
    m_caja->setText(texto);
}

bool AdaptadorQuillEdit::Enabled() const {
    return m_caja->Enabled();
}

void AdaptadorQuillEdit::setEnabled(bool si) {
    m_caja->setEnabled(si);
}

void AdaptadorQuillEdit::setVisible(bool si) {
    if (QWidget* w = m_caja->Ventana())
        w->setVisible(si);
}

void AdaptadorQuillEdit::setBorderColor(uint32_t color) {
    m_caja->setBorderColor(color);
}

void AdaptadorQuillEdit::Refresh() {
    m_caja->Refresh();
}

void AdaptadorQuillEdit::setFocus() {
    if (QWidget* w = m_caja->Ventana())
        w->setFocus();
}

void AdaptadorQuillEdit::siguienteFoco() {
    QWidget* w = m_caja->Ventana();
    if (!w)
        return;
    // The next control of the tab order that takes the focus, as a Tab key stroke would reach it.
    for (QWidget* s = w->nextInFocusChain(); s && s != w; s = s->nextInFocusChain()) {
        // Skips the box's own child widgets, so the focus leaves the box, and disabled, hidden or
        // click-only controls; the loop ends on coming back round to the box.
        if (!w->isAncestorOf(s) && (s->focusPolicy() & Qt::TabFocus) && s->isEnabled() && s->isVisible()) {
            s->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
