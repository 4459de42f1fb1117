/*
 * Keeps an ordered list of pixmaps and one current position, m_actual, which the getters, the
 * command-style setters and CyclePic all work from. Most changes end in redibujar, which repaints
 * only in design mode; that is also the only mode in which the control is shown. ReadProperties
 * and WriteProperties store the pictures under the keys Images0, Images1 and so on, then
 * ImageCount and CurrentImage.
 */
#include "widgets/McImageList/McImageList.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/common/PropertyBag.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {

int redondear(double v) {
    return static_cast<int>(std::nearbyint(v));
} // halves to even

} // namespace

McImageList::McImageList(QWidget* parent) : ControlUsuario(parent) {
    setAutoFillBackground(false);
    // Only a store at run time: it takes no room on the window and no clicks.
    hide();
}

QPixmap McImageList::ListImages(int32_t indice) const {
    // Positions outside the list give a null QPixmap rather than an error; this includes m_actual
    // -1 on an empty list.
    return indice >= 0 && indice < ImageCount() ? m_imagenes.at(indice) : QPixmap();
}

void McImageList::setListImages(int32_t indice, const QPixmap& imagen) {
    if (indice < 0 || indice >= ImageCount()) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
    m_imagenes[indice] = imagen;
    redibujar();
}

void McImageList::setImage(const QPixmap& imagen) {
    if (m_actual < 0 || m_actual >= ImageCount()) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
    m_imagenes[m_actual] = imagen;
    // Unlike setListImages, this setter reports the change under the Image property name.
    PropertyChanged(QStringLiteral("Image"));
    redibujar();
}

void McImageList::setCurrentImage(int32_t indice) {
    // The low side is clamped first, then the high side. On an empty list 0 therefore becomes -1.
    // With 3 pictures, 7 becomes 2 and -4 becomes 0.
    if (indice < 0) {
        indice = 0;
    }
    if (indice > ImageCount() - 1) {
        indice = ImageCount() - 1;
    }
    m_actual = indice;
    PropertyChanged(QStringLiteral("CurrentImage"));
    redibujar();
}

void McImageList::setAddNewImage(const QPixmap& imagen) {
    // The new picture's position is the old count: with 2 pictures it lands at 2, and m_actual
    // becomes 2.
    m_imagenes.append(imagen);
    m_actual = ImageCount() - 1;
    redibujar();
}

void McImageList::setRemoveImage(int32_t valor) {
    // A current position outside the list names no picture to remove.
    if (valor == 0 || m_actual < 0 || m_actual >= ImageCount()) {
        return;
    }
    m_imagenes.removeAt(m_actual);
    // When the removed picture was the last one, the position steps back: removing position 2 of 3
    // leaves 2 pictures and m_actual 1. Emptying the list leaves m_actual at 0, where ListImages
    // gives a null picture.
    if (m_actual > ImageCount() - 1 && ImageCount() > 0) {
        m_actual = ImageCount() - 1;
    }
    redibujar();
}

void McImageList::setMoveImageTo(int32_t posicion) {
    // Only the upper side is clamped before the check, so on an empty list the clamp gives -1 and
    // the call raises the out-of-range error. m_actual itself does not move, so after the swap it
    // holds the picture that was at posicion.
    if (posicion > ImageCount() - 1) {
        posicion = ImageCount() - 1;
    }
    if (posicion < 0 || m_actual < 0 || m_actual >= ImageCount()) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
    m_imagenes.swapItemsAt(m_actual, posicion);
    redibujar();
}

QPixmap McImageList::CyclePic(bool blnUp) {
    // Wraps at both ends: with 3 pictures, up from 2 goes to 0 and down from 0 goes to 2. The
    // result passes through setCurrentImage, which clamps it and reports CurrentImage.
    if (blnUp) {
        setCurrentImage(m_actual == ImageCount() - 1 ? 0 : m_actual + 1);
    } else {
        setCurrentImage(m_actual == 0 ? ImageCount() - 1 : m_actual - 1);
    }
    return ListImages(m_actual);
}

void McImageList::InitProperties() {
    // Resets the store without repainting.
    m_imagenes.clear();
    m_actual = 0;
}

void McImageList::ReadProperties(const PropertyBag& bolsa) {
    bool ok = false;
    int n = bolsa.ReadProperty(QStringLiteral("ImageCount"), 0).toInt(&ok);
    // A damaged count cannot promise more pictures than the design holds keys.
    if (!ok || n < 0) {
        n = 0;
    }
    // Each picture needs its own key, so the count is capped at the number of keys the bag holds:
    // ImageCount 50 with 12 keys gives 12 slots.
    n = std::min<int>(n, static_cast<int>(bolsa.claves().size()));
    // The list is pre-filled with null pixmaps, so slots after an unreadable picture remain null.
    m_imagenes = QList<QPixmap>(n);
    for (int i = 0; i < n; ++i) {
        const QPixmap imagen = bolsa.leerImagen(QStringLiteral("Images%1").arg(i));
        if (imagen.isNull()) {
            return; // the rest stays empty and the current position keeps its value
        }
        m_imagenes[i] = imagen;
    }
    // The stored position is taken without clamping; Image gives a null picture when it lies
    // outside the list.
    m_actual = bolsa.ReadProperty(QStringLiteral("CurrentImage"), 0).toInt();
    redibujar();
}

void McImageList::WriteProperties(PropertyBag& bolsa) const {
    for (int i = 0; i < ImageCount(); ++i) {
        bolsa.escribirImagen(QStringLiteral("Images%1").arg(i), m_imagenes.at(i));
    }
    // The count is always written: a missing key reads as no pictures.
    bolsa.WriteProperty(QStringLiteral("ImageCount"), ImageCount(), QVariant());
    bolsa.WriteProperty(QStringLiteral("CurrentImage"), m_actual, 0);
}

void McImageList::setModoDiseno(bool diseno) {
    // Visibility follows the mode, so at run time the control stays hidden.
    m_modoDiseno = diseno;
    setVisible(diseno);
    redibujar();
}

void McImageList::redibujar() {
    if (m_modoDiseno) {
        update();
    }
}

void McImageList::paintEvent(QPaintEvent* evento) {
    (void)evento;
    if (!m_modoDiseno) {
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (m_imagenes.isEmpty()) {
        return;
    }
    // The width less one pixel is shared equally: width 101 with 4 pictures gives cells 25 wide,
    // from 0 to 25, 25 to 50 and so on. Fractional edges round half to even, so 12.5 gives 12 and
    // 37.5 gives 38.
    const double w = (width() - 1) / static_cast<double>(ImageCount());
    const int altoTexto = QFontMetrics(font()).boundingRect(QStringLiteral("A")).height();
    // A bottom strip one text line high holds each picture's number. The picture fills the cell
    // above it, inset 2 pixels from the top and left.
    const int h = redondear(height() - altoTexto);
    const int H = height();
    for (int i = 0; i < ImageCount(); ++i) {
        const int x1 = redondear(i * w);
        const int x2 = redondear((i + 1) * w);
        // Only the current cell gets a highlight-filled frame. It is drawn before the picture, so
        // the picture lies on top of it.
        if (i == m_actual) {
            p.setPen(palette().text().color());
            p.setBrush(palette().highlight());
            p.drawRect(QRect(QPoint(x1, 0), QPoint(x2, H - 1)));
        }
        if (!m_imagenes.at(i).isNull()) {
            p.drawPixmap(QRectF(i * w + 2, 2, w - 2, h - 2), m_imagenes.at(i), m_imagenes.at(i).rect());
        }
        p.setPen(palette().text().color());
        p.drawText(QRect(x1, h, x2 - x1, H - h), Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
    }
}
