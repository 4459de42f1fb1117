#include "app/principal/frmMain.h"

#include "widgets/PictureBox/PictureBox.h"

#include <QAbstractButton>
#include <QTabBar>

namespace {

// A control the keyboard can use where the user sees it: shown, enabled, taken by Tab and on top at its
// centre (the tab strip at its current tab).
bool utilizable(const QWidget* panel, QWidget* w) {
    if (!w || !panel->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
        (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) {
        return false;
    }
    auto* pestanas = qobject_cast<QTabBar*>(w);
    const QPoint centro = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
    QWidget* ventana = w->window();
    const QWidget* arriba = ventana->childAt(w->mapTo(ventana, centro));
    return arriba && (arriba == w || w->isAncestorOf(arriba));
}

} // namespace

void frmMain::FocoEnPanel() {
    const PictureBox* panel = nullptr;
    for (int i = 1; i <= kPaneles; ++i) {
        if (m_c.fr[i]->isVisible()) {
            panel = m_c.fr[i];
            break;
        }
    }
    if (!panel || utilizable(panel, focusWidget())) {
        return;
    }
    // The first box, list or table of the panel in the keyboard's order, where a stray Enter presses nothing;
    // a panel of buttons alone gets its first button.
    QWidget* primerBoton = nullptr;
    for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
        if (!utilizable(panel, w)) {
            continue;
        }
        if (!qobject_cast<QAbstractButton*>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!primerBoton) {
            primerBoton = w;
        }
    }
    if (primerBoton) {
        primerBoton->setFocus(Qt::OtherFocusReason);
    }
}
