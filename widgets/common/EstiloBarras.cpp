/*
 * A proxy style that scroll bars share. It renders each bar's groove once into a cached pixmap and
 * draws only the remaining subcontrols live. The cache key combines the bar's size, state, active
 * subcontrols, orientation, direction, a hash of every palette colour and the device pixel ratio,
 * so bars that look alike reuse one image. A palette holding any brush other than a solid one or
 * none yields no key and is painted without the cache.
 */
#include "widgets/common/EstiloBarras.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <optional>

namespace {

// One key for all the palette's colours (each list has a palette of its own with the same colours); none
// when a role is painted with anything but a plain colour.
std::optional<size_t> clavePaleta(const QPalette& paleta) {
    // Every group and role is folded in with its brush style and 64-bit colour, so distinct
    // palette objects with equal colours share a key.
    size_t clave = 0;
    for (int grupo = 0; grupo < QPalette::NColorGroups; ++grupo) {
        for (int rol = 0; rol < QPalette::NColorRoles; ++rol) {
            const QBrush& pincel = paleta.brush(QPalette::ColorGroup(grupo), QPalette::ColorRole(rol));
            if (pincel.style() != Qt::SolidPattern && pincel.style() != Qt::NoBrush) {
                return std::nullopt;
            }
            clave = qHashMulti(clave, int(pincel.style()), pincel.color().rgba64());
        }
    }
    return clave;
}

} // namespace

// The base is a fresh instance of the application's current style, made by name; the application
// object as parent deletes it at shutdown.
EstiloBarras::EstiloBarras() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(qApp);
}

EstiloBarras* EstiloBarras::comun() {
    // Created on first use and shared by every bar that aplicar touches.
    static EstiloBarras* const estilo = new EstiloBarras();
    return estilo;
}

void EstiloBarras::aplicar(QAbstractScrollArea* area) {
    area->verticalScrollBar()->setStyle(comun());
    area->horizontalScrollBar()->setStyle(comun());
}

void EstiloBarras::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* pintor,
                                      const QWidget* widget) const {
    const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opcion);
    const std::optional<size_t> colores =
        control == CC_ScrollBar && barra ? clavePaleta(barra->palette) : std::optional<size_t>();
    // Bars without a usable palette key, with no groove to draw, with an empty rect, or painted on
    // a painter without a device are drawn plainly.
    if (!colores || !(barra->subControls & SC_ScrollBarGroove) || barra->rect.isEmpty() || !pintor->device()) {
        QProxyStyle::drawComplexControl(control, opcion, pintor, widget);
        return;
    }
    const qreal escala = pintor->device()->devicePixelRatio();
    const QString clave = QStringLiteral("orv-ranura-%1x%2-%3-%4-%5-%6-%7-%8")
                              .arg(barra->rect.width())
                              .arg(barra->rect.height())
                              .arg(int(barra->state))
                              .arg(int(barra->activeSubControls))
                              .arg(int(barra->orientation))
                              .arg(int(barra->direction))
                              .arg(*colores)
                              .arg(escala);
    QPixmap ranura;
    if (!QPixmapCache::find(clave, &ranura)) {
        // Sized in device pixels: a 16x200 bar at ratio 2 gives a 32x400 image.
        QImage imagen(barra->rect.size() * escala, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(escala);
        imagen.fill(Qt::transparent);
        QStyleOptionSlider soloRanura = *barra;
        // The groove is drawn at the image's origin, and the pixmap is later placed at the bar's
        // top-left.
        soloRanura.rect.moveTo(0, 0);
        soloRanura.subControls = SC_ScrollBarGroove;
        QPainter p(&imagen);
        QProxyStyle::drawComplexControl(control, &soloRanura, &p, widget);
        p.end();
        // Without alpha when every pixel is opaque.
        ranura = QPixmap::fromImage(imagen);
        QPixmapCache::insert(clave, ranura);
    }
    pintor->drawPixmap(barra->rect.topLeft(), ranura);
    QStyleOptionSlider resto = *barra;
    // The groove flag is removed, so the live pass draws arrows and slider over the cached groove
    // without painting it again.
    resto.subControls &= ~SC_ScrollBarGroove;
    QProxyStyle::drawComplexControl(control, &resto, pintor, widget);
}
