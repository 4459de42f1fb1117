#include "widgets/PictureBox/PictureBox.h"
#include "platform/ColorQt.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstdlib>

namespace {
constexpr ColorWin kColorBoton = 0x8000000F; // button face, the design back colour of a picture box
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_backColor(kColorBoton) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_imagen = QImage(QSize(1, 1), QImage::Format_RGB32);
    limpiar();
}

const QImage& PictureBox::imagen() const {
    ajustarImagen();
    return m_imagen;
}

qreal PictureBox::escalaPantalla() const {
    return devicePixelRatioF();
}

void PictureBox::ajustarImagen() const {
    // The image holds one pixel per screen pixel, so lines and captions stay sharp at any scale.
    const qreal escala = escalaPantalla();
    const QSize nuevo = (QSizeF(size().expandedTo(QSize(1, 1))) * escala).toSize().expandedTo(QSize(1, 1));
    if (nuevo == m_imagen.size() && escala == m_imagen.devicePixelRatio()) {
        return;
    }
    // The image keeps what was drawn; new area shows the back colour and the picture.
    QImage anterior = m_imagen;
    m_imagen = QImage(nuevo, QImage::Format_RGB32);
    m_imagen.setDevicePixelRatio(escala);
    limpiar();
    QPainter p(&m_imagen);
    p.drawImage(0, 0, anterior);
}

void PictureBox::setBackColor(ColorWin color) {
    ajustarImagen();
    m_backColor = color;
    limpiar();
    update();
}

double PictureBox::ScaleWidth() const {
    return m_escala == Escala::Twips ? double(width()) * kTwipsPorPixel : double(width());
}

double PictureBox::ScaleHeight() const {
    return m_escala == Escala::Twips ? double(height()) * kTwipsPorPixel : double(height());
}

void PictureBox::setPicture(const QImage& picture) {
    ajustarImagen();
    m_picture = picture;
    limpiar();
    update();
}

QColor PictureBox::pixel(int x, int y) const {
    ajustarImagen();
    const qreal escala = m_imagen.devicePixelRatio();
    const int dx = int(x * escala);
    const int dy = int(y * escala);
    return m_imagen.valid(dx, dy) ? QColor(m_imagen.pixel(dx, dy)) : QColor();
}

void PictureBox::limpiar() const {
    m_imagen.fill(aQColor(m_backColor));
    if (!m_picture.isNull()) {
        QPainter p(&m_imagen);
        p.drawImage(0, 0, m_picture);
    }
}

void PictureBox::LineTo(int x, int y, ColorWin pen) {
    ajustarImagen();
    const QPoint desde = m_posicion;
    m_posicion = QPoint(x, y);
    const QColor color = aQColor(pen);
    int x0 = desde.x();
    int y0 = desde.y();
    if (y0 == y || x0 == x) {
        // A straight run: one rectangle without the end point.
        if (x0 == x && y0 == y) {
            return;
        }
        QRect tramo;
        if (y0 == y) {
            tramo = x > x0 ? QRect(x0, y0, x - x0, 1) : QRect(x + 1, y0, x0 - x, 1);
        } else {
            tramo = y > y0 ? QRect(x0, y0, 1, y - y0) : QRect(x0, y + 1, 1, y0 - y);
        }
        QPainter p(&m_imagen);
        p.fillRect(tramo, color);
    } else {
        const int dx = std::abs(x - x0);
        const int dy = -std::abs(y - y0);
        const int sx = x0 < x ? 1 : -1;
        const int sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        QPainter p(&m_imagen);
        while (x0 != x || y0 != y) {
            p.fillRect(QRect(x0, y0, 1, 1), color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    update();
}

void PictureBox::RoundRect(int left, int top, int right, int bottom, int anchoElipse, int altoElipse) {
    ajustarImagen();
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    QPainter p(&m_imagen);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(aQColor(m_foreColor));
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(m_fillHueco ? QBrush(Qt::NoBrush) : QBrush(aQColor(m_fillColor)));
    // The outline runs along the last column and row inside right and bottom.
    const QRect r(left, top, right - left - 1, bottom - top - 1);
    if (m_imagen.devicePixelRatio() != 1.0) {
        // A scaled pen is centred on its line: half a pixel in keeps it on the same pixels as at 1x.
        p.translate(0.5, 0.5);
    }
    if (anchoElipse <= 0 || altoElipse <= 0) {
        p.drawRect(r);
    } else {
        p.drawRoundedRect(r, anchoElipse / 2.0, altoElipse / 2.0, Qt::AbsoluteSize);
    }
    update();
}

void PictureBox::DrawText(const QString& texto, const QRect& rect) {
    ajustarImagen();
    QPainter p(&m_imagen);
    p.setFont(font());
    p.setPen(aQColor(m_foreColor));
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    ajustarImagen();
    QPainter p(this);
    const qreal escala = m_imagen.devicePixelRatio();
    // Rectangle by rectangle: the area left by opaque children is a complex clip, which makes one draw of
    // the bounding rectangle take the slow path over the whole panel; a rectangle clip is a plain copy.
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawImage(QRectF(r), m_imagen,
                    QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala));
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajustarImagen();
}
