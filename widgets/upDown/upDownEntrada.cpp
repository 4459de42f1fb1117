/*
 * Keyboard and mouse events of the text box arrive through eventFilter, which gives keys to
 * teclaEnTexto and mouse events to ratonEnTexto; the control's own mouse handlers feed the same
 * eventoRaton. Click is counted separately for the text box and for the control surface, each only
 * for a press and a release on the same part.
 */
#include "platform/FocoEntreControles.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/common/Twips.h"
#include "widgets/upDown/upDown.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

// Keyboard, mouse and focus of the spin box: the events reach the host with the classic codes, and
// the host's changes to them are acted on after the emit.

bool upDown::eventFilter(QObject* objeto, QEvent* evento) {
    // Events of other watched objects go to the base class unchanged.
    if (objeto != m_tx) {
        return ControlUsuario::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::KeyPress:
        return teclaEnTexto(static_cast<QKeyEvent*>(evento));
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(evento);
        int codigo = codigoTecla(k->key());
        int shift = estadoShift(k->modifiers());
        const int original = codigo;
        emit KeyUp(codigo, shift);
        // The key is swallowed only when the handler cleared a non-zero code.
        return original != 0 && codigo == 0;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return ratonEnTexto(static_cast<QMouseEvent*>(evento));
    case QEvent::FocusIn:
        // The text box's own handling first, so that the whole text stays selected after it.
        static_cast<QObject*>(m_tx)->event(evento);
        SeleccionarTodo(m_tx);
        return true;
    case QEvent::FocusOut:
        // LostFocus is raised only for reasons FocoEntreControles accepts; returning false lets
        // the text box still handle losing focus.
        if (FocoEntreControles(static_cast<QFocusEvent*>(evento)->reason())) {
            emit LostFocus();
        }
        return false;
    default:
        return false;
    }
}

bool upDown::teclaEnTexto(QKeyEvent* k) {
    int codigo = codigoTecla(k->key());
    int shift = estadoShift(k->modifiers());
    const int original = codigo;
    emit KeyDown(codigo, shift);
    // Codes 38 and 40 step up and down, read after KeyDown so a handler can change or cancel them:
    // a step of 1 with no modifier or Shift, 10 with Ctrl, 100 with Ctrl and Shift, and none for
    // other mixes such as Alt.
    if (codigo == 38 || codigo == 40) {
        const int paso = shift == 0 || shift == kShift ? 1 : shift == kCtrl ? 10 : shift == (kCtrl | kShift) ? 100 : 0;
        if (paso != 0) {
            this->paso(codigo == 38 ? paso : -paso);
        }
    }
    if (original != 0 && codigo == 0) {
        return true; // the handler took the key
    }
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        return true; // a text box has no use for them; they must not reach the window
    }
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        return false; // focus moves on; no character is typed
    }
    // Keys without a character code raise no KeyPress and go to the text box as they are.
    const int ascii = codigoAscii(*k);
    if (ascii == 0) {
        return false;
    }
    int keyAscii = ascii;
    emit KeyPress(keyAscii);
    // Codes 13, 9 and 0 are swallowed and type nothing; 0 here means the handler cleared the
    // character.
    if (keyAscii == 13 || keyAscii == 9 || keyAscii == 0) {
        return true;
    }
    // A handler that changed the character gets its own typed instead: 8 deletes the character
    // before the cursor, and any other code is inserted, e.g. 'a' turned into 'A' inserts 'A'.
    if (keyAscii != ascii) {
        if (keyAscii == 8) {
            m_tx->backspace();
        } else {
            m_tx->insert(QString(QChar(keyAscii)));
        }
        return true;
    }
    // Unchanged characters go on to the text box.
    return false;
}

bool upDown::ratonEnTexto(QMouseEvent* m) {
    eventoRaton(m, m_tx);
    if (m->type() == QEvent::MouseButtonPress) {
        m_clicTexto = true;
    } else if (m->type() == QEvent::MouseButtonRelease && m_clicTexto) {
        m_clicTexto = false;
        if (m_tx->rect().contains(m->position().toPoint())) {
            emit Click();
        }
    }
    // Mouse events always go on to the text box as well.
    return false;
}

void upDown::eventoRaton(QMouseEvent* m, const QWidget* origen) {
    (void)origen;
    // Moves report every button held; a press or release reports the one button that changed.
    int boton = botonRaton(m->type() == QEvent::MouseMove ? m->buttons() : m->button());
    int shift = estadoShift(m->modifiers());
    // Position in twips, relative to the widget that received the event.
    float x = static_cast<float>(aTwips(1) * m->position().x());
    float y = static_cast<float>(aTwips(1) * m->position().y());
    switch (m->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(boton, shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(boton, shift, x, y);
        break;
    default:
        emit MouseMove(boton, shift, x, y);
        break;
    }
}

void upDown::mousePressEvent(QMouseEvent* evento) {
    m_clicSuperficie = true;
    eventoRaton(evento, this);
}

void upDown::mouseMoveEvent(QMouseEvent* evento) {
    eventoRaton(evento, this);
}

void upDown::mouseReleaseEvent(QMouseEvent* evento) {
    eventoRaton(evento, this);
    // Click is raised only when a press on the control surface is released over it.
    if (m_clicSuperficie && rect().contains(evento->position().toPoint())) {
        emit Click();
    }
    m_clicSuperficie = false;
}

void upDown::mouseDoubleClickEvent(QMouseEvent* evento) {
    eventoRaton(evento, this);
    emit DblClick();
}
