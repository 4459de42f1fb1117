/*
 * Draws the skin's button pictures in code. A static table maps each element name to a function
 * that paints on the 16-pixel square with antialiasing. imagen looks the name up, paints into a
 * transparent image and returns it; icono wraps that image in an icon. An unknown name gives a
 * null image and so a null icon. nombres keeps its own list of the same seventeen names, in
 * another order than the table.
 */
#include "platform/IconosSkin.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// The shared palette: a dark outline blue, two lighter fill blues, and red, green and yellow
// accents.
const QColor kOscuro(18, 65, 113);
const QColor kMedio(132, 182, 238);
const QColor kClaro(196, 224, 255);
const QColor kRojo(190, 30, 30);
const QColor kVerde(30, 120, 50);
const QColor kAmarillo(240, 200, 90);

using Dibujante = std::function<void(QPainter&)>;

// An 11-pixel box from 2.5 to 13.5, white or mid blue, with a green tick when marcada; under
// antialiasing a 1-pixel pen on half coordinates covers exactly one pixel row, so the outline
// stays sharp.
void caja(QPainter& p, bool marcada, bool rellena = false) {
    p.setPen(QPen(kOscuro, 1));
    p.setBrush(rellena ? kMedio : Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (marcada) {
        p.setPen(QPen(kVerde, 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
    }
}

// A rounded light-blue badge that nearly fills the square, with t centred in 11-pixel bold sans
// over it; the one-character pictures use it.
void texto(QPainter& p, const QString& t) {
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kOscuro);
    p.setBrush(kClaro);
    p.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
    p.drawText(QRectF(0, 1, 16, 14), Qt::AlignCenter, t);
}

// A red cross from corner to corner of the inner 8 pixels, shared by borrar and delete; round caps
// soften the 2.2-pixel strokes.
void equis(QPainter& p) {
    p.setPen(QPen(kRojo, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

// A white sheet with a dark outline; callers pass half-pixel rectangles for the same sharp edge as
// caja.
void hoja(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kOscuro, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

// Built on first call and kept; each entry paints in device pixels with no scaling, since imagen
// gives it a kLado-square image.
const QHash<QString, Dibujante>& dibujantes() {
    static const QHash<QString, Dibujante> tabla = {
        {QStringLiteral("guardar"),
         [](QPainter& p) {
             // A mid-blue square with a white strip across its top and a dark block at its bottom.
             p.setPen(QPen(kOscuro, 1));
             p.setBrush(kMedio);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(kOscuro);
             p.drawRect(QRectF(4.5, 9.5, 7, 5));
         }},
        {QStringLiteral("folder"),
         [](QPainter& p) {
             p.setPen(QPen(kOscuro, 1));
             p.setBrush(kAmarillo);
             QPainterPath c;
             // The outline rises to a tab from x 1.5 to 6.5, slopes down to 8, then runs across to
             // 14.5 and down to 13.5.
             c.moveTo(1.5, 3.5);
             c.lineTo(6.5, 3.5);
             c.lineTo(8, 5.5);
             c.lineTo(14.5, 5.5);
             c.lineTo(14.5, 13.5);
             c.lineTo(1.5, 13.5);
             c.closeSubpath();
             p.drawPath(c);
         }},
        {QStringLiteral("edit"),
         [](QPainter& p) {
             // A 4-pixel dark diagonal with a 2-pixel yellow core drawn over it, then a short red
             // stroke at its lower left; flat caps keep the ends square.
             p.setPen(QPen(kOscuro, 4, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(4, 12), QPointF(12, 4));
             p.setPen(QPen(kAmarillo, 2, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
             p.setPen(QPen(kRojo, 1));
             p.drawLine(QPointF(2, 14), QPointF(4, 12));
         }},
        {QStringLiteral("selecionar"), [](QPainter& p) { caja(p, true); }},
        {QStringLiteral("deselecionar"), [](QPainter& p) { caja(p, false); }},
        {QStringLiteral("invertir"),
         [](QPainter& p) {
             // An empty box whose upper-left half is then filled mid blue with no outline, as a
             // triangle from (3,3).
             caja(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(kMedio);
             p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(13, 3), QPointF(3, 13)}));
         }},
        {QStringLiteral("par"), [](QPainter& p) { texto(p, QStringLiteral("2")); }},
        {QStringLiteral("impar"), [](QPainter& p) { texto(p, QStringLiteral("1")); }},
        {QStringLiteral("cada"), [](QPainter& p) { texto(p, QStringLiteral("n")); }},
        {QStringLiteral("medios"), [](QPainter& p) { texto(p, QStringLiteral("½")); }},
        {QStringLiteral("sentido"),
         [](QPainter& p) {
             // A dark arrow pointing up on the left (head from y 1 to 6, shaft to 14) and a
             // mid-blue one pointing down on the right (shaft from 2, head from 10 to 15).
             p.setPen(Qt::NoPen);
             p.setBrush(kOscuro);
             p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(5, 1), QPointF(9, 6)}));
             p.drawRect(QRectF(4, 6, 2, 8));
             p.setBrush(kMedio);
             p.drawPolygon(QPolygonF({QPointF(7, 10), QPointF(11, 15), QPointF(15, 10)}));
             p.drawRect(QRectF(10, 2, 2, 8));
         }},
        {QStringLiteral("borrar"), equis},
        {QStringLiteral("delete"), equis},
        {QStringLiteral("cortar"),
         [](QPainter& p) {
             // Two crossing strokes ending in two rings at the bottom, outline only.
             p.setPen(QPen(kOscuro, 1.2));
             p.setBrush(Qt::NoBrush);
             p.drawLine(QPointF(4, 1), QPointF(10, 10));
             p.drawLine(QPointF(12, 1), QPointF(6, 10));
             p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
             p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
         }},
        {QStringLiteral("copiar"),
         [](QPainter& p) {
             // The second sheet is drawn last, so it lies on top, 5 pixels right and 3 down.
             hoja(p, QRectF(1.5, 1.5, 8, 10));
             hoja(p, QRectF(6.5, 4.5, 8, 10));
         }},
        {QStringLiteral("pegar"),
         [](QPainter& p) {
             // A yellow board with a mid-blue tab over its top edge and a sheet on its lower
             // right.
             p.setPen(QPen(kOscuro, 1));
             p.setBrush(kAmarillo);
             p.drawRect(QRectF(1.5, 2.5, 10, 12));
             p.setBrush(kMedio);
             p.drawRect(QRectF(4.5, 1.5, 4, 2));
             hoja(p, QRectF(7.5, 6.5, 7, 8));
         }},
        {QStringLiteral("excel"),
         [](QPainter& p) {
             p.setPen(QPen(kVerde, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             // Lines at 5.5 and 9.5 in both directions split the 13-pixel green frame into cells
             // of 4, 4 and 5 pixels.
             for (double v : {5.5, 9.5}) {
                 p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
                 p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
             }
         }},
    };
    return tabla;
}

} // namespace

namespace IconosSkin {

const QStringList& nombres() {
    static const QStringList lista = {
        QStringLiteral("guardar"),    QStringLiteral("folder"),       QStringLiteral("edit"),
        QStringLiteral("selecionar"), QStringLiteral("deselecionar"), QStringLiteral("invertir"),
        QStringLiteral("par"),        QStringLiteral("impar"),        QStringLiteral("cada"),
        QStringLiteral("sentido"),    QStringLiteral("borrar"),       QStringLiteral("medios"),
        QStringLiteral("cortar"),     QStringLiteral("copiar"),       QStringLiteral("pegar"),
        QStringLiteral("delete"),     QStringLiteral("excel"),
    };
    return lista;
}

QImage imagen(const QString& elemento) {
    const auto it = dibujantes().find(elemento);
    if (it == dibujantes().end()) {
        return QImage();
    }
    // A new QImage holds uninitialised data, so it is filled transparent before any drawing.
    QImage img(kLado, kLado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    it.value()(p);
    return img;
}

QIcon icono(const QString& elemento) {
    const QImage img = imagen(elemento);
    // A null image, for an unknown name, gives a null icon rather than an icon of an empty pixmap.
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}

} // namespace IconosSkin
