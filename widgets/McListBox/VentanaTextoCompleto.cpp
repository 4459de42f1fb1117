#include "widgets/McListBox/VentanaTextoCompleto.h"

#include <QPainter>

VentanaTextoCompleto::VentanaTextoCompleto(QWidget* parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(font());
    p.drawText(QRect(5, m_margenSuperior, width() - 5, height() - m_margenSuperior), Qt::AlignLeft | Qt::AlignTop,
               m_texto);
}
