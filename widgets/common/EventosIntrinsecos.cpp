/*
 * Gives a plain widget KeyPress and GotFocus signals through one filter object per control,
 * parented to it. The filter records the reason of the latest focus-in on the control or its focus
 * proxies, and the application's focusChanged signal, which follows, decides from that reason
 * whether GotFocus fires. Key presses on the control become codes that a handler may swallow.
 */
#include "widgets/common/EventosIntrinsecos.h"

#include "platform/FocoEntreControles.h"
#include "widgets/common/EventosClasicos.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

EventosIntrinsecos* EventosIntrinsecos::de(QWidget* control) {
    if (!control) {
        return nullptr;
    }
    // Unnamed, so that nothing takes it for one of the window's controls.
    const auto existentes = control->findChildren<EventosIntrinsecos*>(Qt::FindDirectChildrenOnly);
    // Only direct children are looked at, so the filter of an inner control isn't taken for this
    // one's.
    if (!existentes.isEmpty()) {
        return existentes.constFirst();
    }
    return new EventosIntrinsecos(control);
}

EventosIntrinsecos::EventosIntrinsecos(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
    // The focus goes to the end of the proxy chain; its focus-in event, sent just before focusChanged,
    // tells why it came.
    for (QWidget* w = control->focusProxy(); w && w != control; w = w->focusProxy()) {
        w->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        // The reason is taken and reset at once, so a later focus change that passed through no
        // filtered focus-in is judged as OtherFocusReason rather than by a stale reason.
        const Qt::FocusReason razon = m_razonEntrada;
        m_razonEntrada = Qt::OtherFocusReason;
        // Moving between widgets inside the control raises nothing, because antes must lie outside
        // it.
        if (dentro(ahora) && !dentro(antes) && FocoEntreControles(razon)) {
            emit GotFocus();
        }
    });
}

bool EventosIntrinsecos::dentro(const QWidget* w) const {
    return w && (w == m_control || m_control->isAncestorOf(w));
}

bool EventosIntrinsecos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Not consumed: the widget still handles its own focus-in.
        m_razonEntrada = static_cast<QFocusEvent*>(evento)->reason();
        return false;
    }
    // Keys are judged only on the control itself, not on its proxies.
    if (objeto != m_control || evento->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
        return false;
    }
    int ascii = codigoAscii(*tecla);
    if (ascii == 0) {
        return false;
    }
    emit KeyPress(ascii);
    // True, consuming the key, only when a directly connected handler set KeyAscii to 0.
    return ascii == 0;
}
