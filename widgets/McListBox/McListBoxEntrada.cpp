// Mouse, keyboard, wheel, timers and resizing.
#include "platform/ColorQt.h"
#include "widgets/McListBox/McListBox.h"

#include "widgets/McListBox/VentanaTextoCompleto.h"
#include "widgets/common/EventosClasicos.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace {

// Rows are numbered by whole row pitches, also above (negative) and below the control.
int filaDe(double y, double p) {
    // Floors rather than truncates, so a point above the rows gets a negative row: with y = -1 and
    // pitch 20, floor(-0.05) gives -1, where a plain cast would give 0 and treat it as the top
    // row.
    return static_cast<int>(std::floor(y / p));
}

} // namespace

int McListBox::alturaInterior() const {
    return m_area->viewport()->height();
}

int McListBox::anchoInterior() const {
    return m_area->viewport()->width();
}

// The pitch is the viewport height shared among the whole visible rows, not m_rowHeight, so rows
// stretch to fill the page. For example, height 205 with m_visibleRows 10 gives 20.5. The max(1,
// …) keeps a zero row count from dividing by zero.
double McListBox::paso() const {
    return static_cast<double>(alturaInterior()) / std::max(1, m_visibleRows);
}

// Gives row i's rectangle in this widget's coordinates, or an empty rectangle when i is past the
// items or off the page. One row past the last whole row is still accepted, for a part-shown row.
// Each edge is rounded on its own so neighbouring rows meet without gaps. With pitch 20.5 and top
// 0, row 0 spans 0 to 21 and row 1 spans 21 to 41.
QRect McListBox::rectFila(int i) const {
    const int top = TopIndex();
    if (i < top || i > top + m_visibleRows || i >= ListCount()) {
        return QRect();
    }
    const double p = paso();
    const int y = static_cast<int>(std::lround((i - top) * p));
    const QRect fila(0, y, anchoInterior(), static_cast<int>(std::lround((i - top + 1) * p)) - y);
    // Shifts from viewport to widget coordinates and clips to the widget, so a part-shown last row
    // is cut at the edge.
    return fila.translated(m_area->viewport()->mapTo(this, QPoint(0, 0))).intersected(rect());
}

// Returns -1 for a point outside the viewport or in the empty space below the last item.
int McListBox::filaEn(const QPoint& punto) const {
    const QPoint enVista = m_area->viewport()->mapFrom(this, punto);
    if (!m_area->viewport()->rect().contains(enVista)) {
        return -1;
    }
    const int fila = TopIndex() + filaDe(enVista.y(), paso());
    return fila < ListCount() ? fila : -1;
}

// Handles the viewport's own events. Paint and mouse events return true so the scroll area does no
// handling of its own. Leave and Resize return false so the default handling still runs.
bool McListBox::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != m_area->viewport()) {
        return ControlUsuario::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::Paint: {
        // The cached page image goes over a background fill, so any part it does not cover shows
        // the back colour.
        QPainter pintor(m_area->viewport());
        pintor.fillRect(m_area->viewport()->rect(), aQColor(m_backColor));
        pintor.drawImage(0, 0, m_imagen);
        return true;
    }
    case QEvent::MouseButtonPress:
        ratonPulsado(static_cast<QMouseEvent*>(evento));
        return true;
    case QEvent::MouseButtonRelease:
        ratonSoltado(static_cast<QMouseEvent*>(evento));
        return true;
    case QEvent::MouseButtonDblClick:
        // Remembered so that the release ending this double click emits no Click (see
        // ratonSoltado).
        m_trasDobleClic = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        dobleClic();
        return true;
    case QEvent::MouseMove:
        ratonMovido(static_cast<QMouseEvent*>(evento));
        return true;
    case QEvent::Wheel:
        rueda(static_cast<QWheelEvent*>(evento));
        return true;
    case QEvent::Leave:
        // Showing the full-text popup under the pointer makes the toolkit send a leave, though the popup
        // lets the pointer through to the rows it still rests on: not a leave of the list.
        if (m_mouseOver && !(m_popup->isVisible() && QApplication::widgetAt(QCursor::pos()) == m_area->viewport())) {
            m_mouseOver = false;
            m_popup->hide();
            m_popupRow = -100;
            emit MouseLeave();
        }
        return false;
    case QEvent::Resize:
        // A viewport resize changes the number of visible rows and the scroll range.
        Refresh();
        return false;
    default:
        return false;
    }
}

void McListBox::focusInEvent(QFocusEvent* evento) {
    ControlUsuario::focusInEvent(evento);
    m_hasFocus = true;
    repintar();
}

void McListBox::focusOutEvent(QFocusEvent* evento) {
    ControlUsuario::focusOutEvent(evento);
    m_hasFocus = false;
    repintar();
}

void McListBox::showEvent(QShowEvent* evento) {
    ControlUsuario::showEvent(evento);
    // Catches up a draw that repintar held back while this list was hidden in a shown window.
    if (m_dibujoPendiente) {
        DrawList();
    }
}

void McListBox::timerEvent(QTimerEvent* evento) {
    if (evento->timerId() == m_timerRefresco.timerId()) {
        // pedirRefrescoDiferido restarts this timer and zeroes the count on every add, so Refresh
        // runs on the fifth tick after the last add.
        if (++m_refreshTicks == 5) {
            m_timerRefresco.stop();
            m_refreshTicks = 0;
            Refresh();
        }
    } else if (evento->timerId() == m_timerArrastre.timerId()) {
        // Each drag tick moves one row. The timer ends when the left button is up, when the
        // pointer is back over the rows, or when the first or last item is reached.
        if (!m_botonIzquierdo || m_pointerInside || !pasoArrastre()) {
            m_timerArrastre.stop();
        }
    } else {
        ControlUsuario::timerEvent(evento);
    }
}

// Shared by mouse presses and key moves. For KeyMoveButton, x carries the target row index and y
// is not used. For the mouse, y with pitch 20 and TopIndex 3 gives floor(45 / 20) + 3 = 5 at y =
// 45. Nothing happens on an empty list or an out-of-range current index.
void McListBox::pulsar(int boton, int shift, float x, float y, Qt::KeyboardModifiers teclas) {
    if (m_listIndex < 0 || m_listIndex > ListCount() - 1 || m_items.empty()) {
        return;
    }
    int fila = 0;
    if (boton != KeyMoveButton) {
        const double p = paso();
        if (y / p >= ListCount()) {
            return; // below the last item
        }
        fila = filaDe(y, p) + TopIndex();
        if (fila < 0 || fila > ListCount() - 1) {
            return;
        }
    } else {
        fila = static_cast<int>(x);
    }
    m_listIndex = fila;
    // Ctrl with button 1 toggles one row and moves the anchor to it. Re-sorting after an add keeps
    // the selection order ascending. Shift replaces the selection with the span from the anchor
    // and leaves the anchor where it is. A plain press selects only this row and makes it the
    // anchor.
    if ((teclas & Qt::ControlModifier) && boton == 1 && m_multiSelect) {
        if (m_selected.contiene(fila)) {
            m_selected.quitar(fila);
        } else {
            m_selected.agregar(fila);
            m_selected.ordenar();
        }
        m_anchor = fila;
    } else if ((teclas & Qt::ShiftModifier) && m_multiSelect) {
        std::vector<int> rango;
        for (int k = std::min(m_anchor, fila); k <= std::max(m_anchor, fila); ++k) {
            rango.push_back(k);
        }
        m_selected.poner(rango);
    } else {
        m_anchor = fila;
        m_selected.poner({fila});
    }
    repintar();
    emit SelChange();
    int b = boton;
    int s = shift;
    float xx = x;
    float yy = y;
    emit MouseDown(b, s, xx, yy);
}

void McListBox::ratonPulsado(QMouseEvent* e) {
    m_trasDobleClic = false;
    // Focus is taken first so later key events reach this list.
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) {
        m_botonIzquierdo = true;
    }
    const QPointF pos = e->position();
    pulsar(botonRaton(e->button()), estadoShift(e->modifiers()), static_cast<float>(pos.x()),
           static_cast<float>(pos.y()), e->modifiers());
}

void McListBox::ratonSoltado(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_botonIzquierdo = false;
        m_timerArrastre.stop();
    }
    if (m_items.empty()) {
        return;
    }
    // In multi-select, SelChange is raised again on release, after any drag has extended the
    // range.
    if (m_multiSelect) {
        emit SelChange();
    }
    int b = botonRaton(e->button());
    int s = estadoShift(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    emit MouseUp(b, s, x, y);
    // The release that ends a double click closes it; it is no click of its own.
    const bool finDobleClic = std::exchange(m_trasDobleClic, false);
    if (e->button() == Qt::LeftButton && !finDobleClic &&
        m_area->viewport()->rect().contains(e->position().toPoint())) {
        emit Click();
    }
}

// m_yArrastre may lie outside the viewport. Take height 200, pitch 20, top 0, and y = 210: the row
// is 10, and scrollIntoView(10) sets top to 1. The next tick gives row 11 and top 2, and so on,
// one row per tick. Past either end, the current index is pinned to that end.
bool McListBox::pasoArrastre() {
    // One round of tracking the held button outside the rows: moves the current item one row further
    // and scrolls with it. False once the first or last item is reached.
    const int fila = filaDe(m_yArrastre, paso()) + TopIndex();
    if (fila < 0 || fila > ListCount() - 1) {
        m_listIndex = fila < 0 ? 0 : ListCount() - 1;
        return false;
    }
    m_listIndex = fila;
    // Selecting, scrolling and signalling happen only when the row differs from the last one
    // handled.
    if (fila != m_lastMoveRow) {
        m_lastMoveRow = fila;
        m_selected.poner({fila});
        scrollIntoView(fila);
        repintar();
        emit SelChange();
    }
    return true;
}

void McListBox::ratonMovido(QMouseEvent* e) {
    if (!m_mouseOver) {
        m_mouseOver = true;
        emit MouseEnter();
    }
    const float x = static_cast<float>(e->position().x());
    const float y = static_cast<float>(e->position().y());
    const double p = paso();
    // Only the height is tested. The timer keeps going while the pointer stays above or below the
    // rows, whatever x is.
    m_pointerInside = y >= 0 && y <= alturaInterior();
    ShowFullText(filaDe(y, p) + 1);
    const bool izquierdo = (e->buttons() & Qt::LeftButton) != 0;
    const bool ctrlShift = (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    bool terminar = false;
    // A multi-select drag without Ctrl or Shift selects the span from the anchor to the row under
    // the pointer. When the row leaves the page, the bar moves by one row per move event.
    if (izquierdo && m_multiSelect && !ctrlShift && !m_items.empty()) {
        const int fila = TopIndex() + filaDe(y, p);
        if (fila < 0 || fila > ListCount() - 1) {
            m_listIndex = fila < 0 ? 0 : ListCount() - 1;
            terminar = true;
        } else {
            m_listIndex = fila;
            if (fila == m_lastMoveRow) {
                terminar = true;
            } else {
                QScrollBar* v = verticalScrollBar();
                if (m_barVisible[1]) {
                    if (fila < v->value()) {
                        ponerValorBarra(v, std::max(0, v->value() - 1));
                    }
                    if (alturaInterior() / std::max(1, m_rowHeight) + v->value() <= fila) {
                        ponerValorBarra(v, v->value() + 1);
                    }
                }
                std::vector<int> rango;
                // The lower end is clamped to 0, because the anchor can be -1 or lower before any
                // press.
                for (int k = std::max(0, std::min(m_anchor, fila)); k <= std::max(m_anchor, fila); ++k) {
                    rango.push_back(k);
                }
                m_selected.poner(rango);
                repintar();
            }
        }
    } else if (izquierdo && !m_multiSelect && !m_items.empty()) {
        m_yArrastre = y;
        if (!pasoArrastre()) {
            terminar = true;
        } else if (!m_pointerInside) {
            // Held outside the rows: keep moving on a timer until the button goes up or the pointer returns.
            if (!m_timerArrastre.isActive()) {
                m_timerArrastre.start(50, this);
            }
        } else {
            m_timerArrastre.stop();
        }
    }
    if (terminar) {
        return;
    }
    m_area->viewport()->setCursor(filaDe(y, m_rowHeight) > ListCount() - 1 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The next move over the same row returns early through terminar.
    m_lastMoveRow = m_listIndex;
    int b = botonRaton(e->buttons());
    int s = estadoShift(e->modifiers());
    float xx = x;
    float yy = y;
    emit MouseMove(b, s, xx, yy);
}

void McListBox::dobleClic() {
    if (m_mode == 4 || m_mode == 5) {
        abrirCerrarRama();
    }
    Refresh();
    emit DbClick();
}

// Ctrl makes the wheel scroll sideways. The vertical delta is used unless it is zero, in which
// case the horizontal one is used. Each event moves one singleStep, whatever the delta's size: one
// row vertically and 5 horizontally, as set in Refresh. When all items fit, both directions are
// ignored.
void McListBox::rueda(QWheelEvent* e) {
    m_popup->hide();
    m_popupRow = -100;
    if (ListCount() <= m_visibleRows) {
        return;
    }
    const bool horizontal = (e->modifiers() & Qt::ControlModifier) != 0;
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    const bool abajo = delta < 0;
    if (!m_barVisible[horizontal ? 0 : 1]) {
        return;
    }
    QScrollBar* barra = horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int nuevo = abajo ? std::min(barra->value() + barra->singleStep(), barra->maximum())
                            : std::max(barra->value() - barra->singleStep(), barra->minimum());
    ponerValorBarra(barra, nuevo);
}

void McListBox::keyPressEvent(QKeyEvent* evento) {
    int codigo = codigoTecla(evento->key());
    int shift = estadoShift(evento->modifiers());
    // KeyDown is raised before the move, so handlers still see the old current item. KeyPress
    // follows only for keys that codigoAscii maps to a nonzero value.
    emit KeyDown(codigo, shift);
    moverConTecla(codigo, evento->modifiers());
    int ascii = codigoAscii(*evento);
    if (ascii != 0) {
        emit KeyPress(ascii);
    }
}

// The target is the previous item, the next item, the first, the last, or a page of m_visibleRows
// back or forward, then clamped to the items. For example, index 3 paging back with 10 visible
// rows gives -7, clamped to 0. If the target equals the current index, nothing is signalled. The
// modifiers pass on to pulsar, so Shift extends from the anchor.
void McListBox::moverConTecla(int codigo, Qt::KeyboardModifiers teclas) {
    int destino = 0;
    switch (codigo) {
    case 38:
        destino = m_listIndex - 1;
        break;
    case 40:
        destino = m_listIndex + 1;
        break;
    case 36:
        destino = 0;
        break;
    case 35:
        destino = ListCount() - 1;
        break;
    case 33:
        destino = m_listIndex - m_visibleRows;
        break;
    case 34:
        destino = m_listIndex + m_visibleRows;
        break;
    default:
        return;
    }
    destino = std::max(0, std::min(destino, ListCount() - 1));
    if (destino == m_listIndex) {
        return;
    }
    scrollIntoView(destino);
    pulsar(KeyMoveButton, 0, static_cast<float>(destino), 0, teclas);
}

void McListBox::keyReleaseEvent(QKeyEvent* evento) {
    // Auto-repeat releases are dropped, so each physical key release emits a single KeyUp.
    if (evento->isAutoRepeat()) {
        return;
    }
    int codigo = codigoTecla(evento->key());
    int shift = estadoShift(evento->modifiers());
    emit KeyUp(codigo, shift);
}
