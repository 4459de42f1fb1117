/*
 * Draws the arrow's picture stretched over the whole widget and turns the mouse into three
 * signals: presionada on every press, soltada once no button is held after a press, and pulsada
 * when that release also falls inside the arrow.
 */
#include "widgets/upDown/FlechaUpDown.h"

#include <QMouseEvent>
#include <QPainter>

FlechaUpDown::FlechaUpDown(QWidget* parent) : QWidget(parent) {}

void FlechaUpDown::setImagen(const QPixmap& imagen) {
    m_imagen = imagen;
    update();
}

void FlechaUpDown::paintEvent(QPaintEvent* evento) {
    (void)evento;
    QPainter p(this);
    p.drawPixmap(rect(), m_imagen);
}

void FlechaUpDown::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
    m_presionada = true;
    emit presionada();
}

void FlechaUpDown::mouseReleaseEvent(QMouseEvent* evento) {
    evento->accept();
    if (!m_presionada || evento->buttons() != Qt::NoButton) {
        return; // another button is still held
    }
    m_presionada = false;
    emit soltada();
    if (rect().contains(evento->position().toPoint())) {
        emit pulsada();
    }
}
