#include "platform/TeclasEscritorio.h"

#include "platform/TeclasAcceso.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

namespace {

// A push or tool button: check boxes and option buttons leave Enter to their window.
QAbstractButton* botonPulsable(QObject* objeto) {
    auto* boton = qobject_cast<QAbstractButton*>(objeto);
    if (!boton || qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton)) {
        return nullptr;
    }
    return boton;
}

// Whether the user sees the widget: it is the topmost one somewhere on it, not hidden under a panel
// that lies over it (the tab strip's scroll buttons sit under the page frame).
bool aLaVista(QWidget* w) {
    QWidget* ventana = w->window();
    // A few points spread over the widget; a tab strip shows only its row of tabs.
    QList<QPoint> puntos;
    if (auto* pestanas = qobject_cast<QTabBar*>(w); pestanas && pestanas->currentIndex() >= 0) {
        puntos.append(pestanas->tabRect(pestanas->currentIndex()).center());
    }
    const QRect r = w->rect();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            puntos.append(QPoint(r.left() + r.width() * i / 4, r.top() + r.height() * j / 4));
        }
    }
    for (const QPoint& p : puntos) {
        const QWidget* arriba = ventana->childAt(w->mapTo(ventana, p));
        if (arriba && (arriba == w || w->isAncestorOf(arriba))) {
            return true;
        }
    }
    return false;
}

bool esCajaTexto(QObject* objeto) {
    if (auto* combo = qobject_cast<QComboBox*>(objeto)) {
        return combo->isEditable();
    }
    return qobject_cast<QLineEdit*>(objeto) || qobject_cast<QAbstractSpinBox*>(objeto) ||
           qobject_cast<QTextEdit*>(objeto) || qobject_cast<QPlainTextEdit*>(objeto);
}

} // namespace

TeclasEscritorio::TeclasEscritorio(QObject* parent) : QObject(parent) {}

void TeclasEscritorio::instalar() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<TeclasEscritorio*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    app->installEventFilter(new TeclasEscritorio(app));
}

bool TeclasEscritorio::eventFilter(QObject* objeto, QEvent* evento) {
    if (TeclasAcceso::atender(objeto, evento)) {
        return true;
    }
    if (evento->type() == QEvent::FocusIn) {
        // The styles draw the focus only after a key moved it; here it shows however it came (a click on
        // Next, a closed message box, a step change).
        if (auto* w = qobject_cast<QWidget*>(objeto); w && !w->isWindow()) {
            w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        saltarOculto(objeto, static_cast<QFocusEvent*>(evento)->reason());
        return false;
    }
    if (evento->type() != QEvent::KeyPress) {
        return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        QAbstractButton* boton = botonPulsable(objeto);
        if (boton && boton->hasFocus() && boton->isEnabled()) {
            boton->click();
            return true;
        }
        return false;
    }
    // Alt with a letter is a keyboard shortcut, even when no control answers to it. AltGr arrives
    // as Ctrl+Alt on some layouts and types characters: it passes.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !tecla->text().isEmpty() && esCajaTexto(objeto)) {
        return true;
    }
    return false;
}

void TeclasEscritorio::saltarOculto(QObject* objeto, Qt::FocusReason razon) {
    if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason) {
        m_saltos = 0;
        return;
    }
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || w->isWindow() || aLaVista(w)) {
        m_saltos = 0;
        return;
    }
    // A round with nothing in view stops somewhere rather than going on for ever.
    if (++m_saltos > 200) {
        m_saltos = 0;
        return;
    }
    // Tab goes on in the same direction once the focus change in progress has ended.
    const bool atras = razon == Qt::BacktabFocusReason;
    QPointer<QWidget> destino(w);
    QMetaObject::invokeMethod(
        this,
        [destino, atras] {
            if (destino && destino->hasFocus()) {
                QKeyEvent tab(QEvent::KeyPress, atras ? Qt::Key_Backtab : Qt::Key_Tab,
                              atras ? Qt::ShiftModifier : Qt::NoModifier);
                QCoreApplication::sendEvent(destino, &tab);
            }
        },
        Qt::QueuedConnection);
}
