/*
 * A frameless tooltip-type window that paints a stored text on the tooltip colours and never takes
 * focus or mouse input. mostrarTexto stores the text and its top margin and repaints. While shown,
 * it installs itself as an application-wide event filter, and on hide it removes the filter and
 * emits oculta. The filter hides the window when its parent list or an ancestor hides, when
 * another non-tooltip window shows, or when the list's window is deactivated.
 */
#include "widgets/McListBox/VentanaTextoCompleto.h"

#include <QApplication>
#include <QPainter>

VentanaTextoCompleto::VentanaTextoCompleto(QWidget* parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    // Showing does not activate it, so the list's window keeps focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void VentanaTextoCompleto::mostrarTexto(const QString& texto, int margenSuperior) {
    m_texto = texto;
    m_margenSuperior = margenSuperior;
    update();
}

void VentanaTextoCompleto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setPen(palette().color(QPalette::ToolTipText));
    // The outline is drawn one pixel inside the right and bottom edges so it stays fully visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(font());
    // The text starts 5 pixels from the left and m_margenSuperior pixels from the top.
    p.drawText(QRect(5, m_margenSuperior, width() - 5, height() - m_margenSuperior), Qt::AlignLeft | Qt::AlignTop,
               m_texto);
}

void VentanaTextoCompleto::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Watched only while it shows: every event of the program passes here then.
    qApp->installEventFilter(this);
}

void VentanaTextoCompleto::hideEvent(QHideEvent* evento) {
    // The filter is removed on every hide, including the hides the filter itself causes.
    qApp->removeEventFilter(this);
    QWidget::hideEvent(evento);
    emit oculta();
}

bool VentanaTextoCompleto::eventFilter(QObject* objeto, QEvent* evento) {
    // Without a parent there is no list to follow, and the window never hides itself.
    const QWidget* lista = parentWidget();
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || !lista || w == this) {
        return false;
    }
    bool irse = false;
    switch (evento->type()) {
    case QEvent::Hide:
        irse = w == lista || w->isAncestorOf(lista);
        break;
    case QEvent::Show:
        // Other tooltips are ignored; only a real window (menu, dialog) opening sends this one
        // away.
        irse = w->isWindow() && w->windowType() != Qt::ToolTip;
        break;
    case QEvent::WindowDeactivate:
        irse = w == lista->window();
        break;
    default:
        break;
    }
    if (irse) {
        hide();
    }
    // Events are only watched, never consumed.
    return false;
}
