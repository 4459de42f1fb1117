// Painting of the visible page and the full-text popup.
#include "platform/ColorQt.h"
#include "widgets/McListBox/McListBox.h"

#include "core/base/Numeros.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/ArchivosLista.h"
#include "widgets/McListBox/Degradado.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/McListBox/VentanaTextoCompleto.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace {

// std::nearbyint rounds to nearest with ties to even under the default rounding mode: 2.5 gives 2
// and 3.5 gives 4.
int redondear(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A rectangle given by its corners, the right and bottom ones outside it.
QRect esquinas(int izquierda, int arriba, int derecha, int abajo) {
    // esquinas(2, 3, 10, 8) is x 2, y 3, width 8, height 5.
    return QRect(izquierda, arriba, derecha - izquierda, abajo - arriba);
}

// A dotted 1-pixel outline drawn inside r, shrunk by one so the right and bottom edges stay in it;
// an empty r draws nothing.
void rectanguloFoco(QPainter& pintor, const QRect& r) {
    if (r.width() < 1 || r.height() < 1) {
        return;
    }
    pintor.save();
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
    pintor.restore();
}

// Outline in the pen and fill in the brush, within the corners.
void rectanguloRelleno(QPainter& pintor, const QRect& r, const QColor& pluma, const QColor& relleno) {
    if (r.width() < 1 || r.height() < 1) {
        return;
    }
    // The fill covers all of r and the outline is inset like the focus mark.
    pintor.fillRect(r, relleno);
    pintor.setPen(pluma);
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

QPixmap McListBox::imagenDeLista(int numero) const {
    // A missing image list, or one that was destroyed (the QPointer turns null), gives a null
    // pixmap, which DrawItemIcon skips.
    return m_imageList ? m_imageList->ListImages(numero) : QPixmap();
}

void McListBox::setImageList(McImageList* lista) {
    m_imageList = lista;
}

// Repaints the page into m_imagen: sizes the image, fills it, clamps the current row, paints the
// background, each visible row and the grid and focus marks, then sets the horizontal bar from the
// widest text and asks the viewport to update.
void McListBox::DrawList() {
    m_dibujoPendiente = false;
    const int W = anchoInterior();
    const int H = alturaInterior();
    // One image pixel per screen pixel: the rows stay sharp on a scaled screen.
    const qreal escala = devicePixelRatioF();
    const QSize tamano = (QSizeF(std::max(W, 1), std::max(H, 1)) * escala).toSize();
    // The image is rebuilt only when the pixel size or scale changes; otherwise it is reused and
    // refilled.
    if (m_imagen.size() != tamano || m_imagen.devicePixelRatio() != escala) {
        m_imagen = QImage(tamano, QImage::Format_RGB32);
        m_imagen.setDevicePixelRatio(escala);
    }
    m_imagen.fill(aQColor(m_backColor));
    m_textLeft = 0;
    ClampListIndex();
    const int top = TopIndex();
    // Paints from top through top + visibleRows, one row more than fit so a half-shown last row
    // appears, clamped to the last item; an empty list gives -1 and no row.
    const int last = std::min(top + m_visibleRows, ListCount() - 1);
    // p is the row pitch: H 220 with 10 visible rows gives 22, and the text column then starts at
    // 25.
    const double p = static_cast<double>(H) / std::max(1, m_visibleRows);
    if (m_showIcon) {
        m_textLeft = redondear(p + 3);
    }
    int yUltima = 0;
    {
        QPainter pintor(&m_imagen);
        if (!m_picture.isNull()) {
            pintor.drawPixmap(0, 0, m_picture);
        }
        if (m_backGradient != 0) {
            DrawGradient(pintor, 0, 0, W, H, m_backColor, m_backGradientCol, m_backGradient, true);
        }
        QColor pluma = aQColor(m_selColor);
        QColor rellenoActual = pluma;
        QColor rellenoOtros = pluma;
        // Style 1 darkens the outline and lightens the fill, with different blends for the current
        // and other rows while focused and one blend for both without focus; other styles use
        // SelColor flat.
        if (m_selectionStyle == 1) {
            pluma = aQColor(BlendColor(m_selColor, 0x000000, 250));
            if (m_hasFocus) {
                rellenoActual = aQColor(BlendColor(m_selColor, 0xFFFFFF, 150));
                rellenoOtros = aQColor(BlendColor(m_selColor, 0xFFFFFF, 100));
            } else {
                rellenoActual = rellenoOtros = aQColor(BlendColor(m_selColor, 0xFFFFFF, 75));
            }
        }
        m_widestText = 0;
        for (int i = top; i <= last; ++i) {
            pintarFila(pintor, i, p, pluma, rellenoActual, rellenoOtros);
            // Keeps the top of the last painted row; the grid line one row height below it closes
            // the page.
            yUltima = redondear((i - top) * p);
        }
        if (m_gridLines) {
            pintor.setPen(aQColor(m_gridColor));
            pintor.drawLine(0, yUltima + m_rowHeight, W, yUltima + m_rowHeight);
        }
        // With the focus and no row to mark (an empty list, no current row), the list itself shows it.
        if (m_hasFocus && (m_listIndex < top || m_listIndex > last)) {
            rectanguloFoco(pintor, QRect(0, 0, W, H));
        }
    }
    QScrollBar* h = horizontalScrollBar();
    // Widths were measured at scrolled positions, so adding the bar value gives the unscrolled
    // width: text ending at 260 while scrolled by 40 is 300 wide.
    m_widestText += h->value();
    if (W < m_widestText) {
        h->setEnabled(true);
        setBarVisible(Qt::Horizontal, true);
        // The range allows 50 pixels past the widest text: W 200 and widest 300 give 0 to 151.
        h->setRange(0, redondear(m_widestText + 50.0 - W) + 1);
    } else {
        // The text fits, so the scroll resets to 0 with an empty range; auto-hide hides the bar,
        // otherwise it stays shown but disabled.
        ponerValorBarra(h, 0);
        h->setRange(0, 0);
        h->setEnabled(m_autoHideScrollBars);
        setBarVisible(Qt::Horizontal, !m_autoHideScrollBars);
    }
    m_area->viewport()->update();
}

void McListBox::pintarFila(QPainter& pintor, int i, double p, const QColor& pluma, const QColor& rellenoActual,
                           const QColor& rellenoOtros) {
    const Item& item = m_items[static_cast<size_t>(i)];
    const int W = anchoInterior();
    QString texto = textoDe(item);
    const bool seleccionado = m_selected.contiene(i);
    // m_xOffset is reset to minus the horizontal scroll for each row, then the tree indent is
    // added to it.
    const int y = redondear((i - TopIndex()) * p);
    m_xOffset = -horizontalScrollBar()->value();
    const bool arbol = m_mode == 4 || m_mode == 5;
    if (arbol) {
        sangrarArbol(&pintor, texto, item.nivel, m_xOffset, y);
    }
    QPixmap icono;
    bool hayIcono = false;
    if (m_showIcon) {
        // Mode 0 takes the picture number from the image list. Listing modes always ask for a file
        // icon: the drive text in mode 1, the full stored path in tree modes (texto is already cut
        // to its last part) and m_path plus the name otherwise.
        if (m_mode == 0) {
            hayIcono = item.icono != -1;
            if (hayIcono) {
                icono = imagenDeLista(item.icono);
            }
        } else {
            hayIcono = true;
            if (m_mode == 1) {
                icono = GetFileIcon(texto);
            } else if (arbol) {
                icono = GetFileIcon(item.texto);
            } else {
                icono = GetFileIcon(m_path + texto);
            }
        }
    }
    // True only when no tree indent was added: every row in mode 1 and level-0 rows in tree modes
    // are shown as label plus root in brackets.
    if ((m_mode == 1 || arbol) && m_xOffset + horizontalScrollBar()->value() == 0) {
        texto = DriveLabel(texto) + QStringLiteral(" (") + texto + QLatin1Char(')');
    }
    const int celda = redondear(m_xOffset + p);
    const int bajo = redondear(y + p);
    QColor colorTexto;
    if (seleccionado) {
        if (m_selGradient == 0) {
            // The selected fill starts after the icon column unless FullRowSelect is on, and runs
            // to the right edge.
            const int x1 = m_fullRowSelect ? m_xOffset + 1 : m_xOffset + m_textLeft + 1;
            rectanguloRelleno(pintor, esquinas(x1, y + 1, W, bajo), pluma,
                              i == m_listIndex ? rellenoActual : rellenoOtros);
        } else {
            const int x = m_fullRowSelect ? m_xOffset : m_xOffset + m_textLeft;
            const int ancho = m_fullRowSelect ? W : W - m_textLeft;
            DrawGradient(pintor, x, y + 1, ancho, redondear(p), m_selColor, m_selGradientCol, m_selGradient, true);
        }
        // With icons shown and without full-row selection, the icon cell of a selected row gets a
        // dotted mark while the list has the focus.
        if (m_iconFocus && m_showIcon && m_hasFocus && !m_fullRowSelect) {
            rectanguloFoco(pintor, esquinas(m_xOffset + 1, y + 1, celda, bajo));
        }
        colorTexto = aQColor(m_selForeColor);
    } else {
        // In tree modes with IconFocus, unselected rows get a framed box around the icon cell.
        if (arbol && m_iconFocus) {
            rectanguloRelleno(pintor, esquinas(m_xOffset + 1, y + 1, celda, bajo), aQColor(0x80000011),
                              aQColor(m_backColor));
        }
        colorTexto = aQColor(m_foreColor);
    }
    QFont fuente = m_font;
    fuente.setBold(item.negrita);
    pintor.setFont(fuente);
    pintor.setPen(colorTexto);
    DrawItemText(pintor, texto, m_xOffset + m_textLeft, y + 1);
    // Tracks where the widest text ends, for the horizontal bar range in DrawList.
    m_widestText = std::max(m_widestText, redondear(QFontMetricsF(fuente).horizontalAdvance(texto) + m_xOffset));
    if (m_showIcon && hayIcono) {
        DrawItemIcon(pintor, icono, m_xOffset + 2, y + 2, redondear(p - 4), redondear(p - 4));
    }
    if (m_gridLines) {
        pintor.setPen(aQColor(m_gridColor));
        pintor.drawLine(0, y, W, y);
    }
    // The row that holds the focus is always marked while the list has it, whatever FocusRectangle says.
    if (i == m_listIndex && (m_focusRectangle || m_hasFocus)) {
        // The mark starts at the text column when icons show without full-row selection, otherwise
        // just left of the row, and reaches W + 1 so its right edge falls outside the image.
        const int x1 = (m_showIcon && !m_fullRowSelect) ? m_xOffset + m_textLeft : m_xOffset - 1;
        rectanguloFoco(pintor, esquinas(x1, y, W + 1, redondear(y + p + 1)));
    }
}

void McListBox::DrawItemText(QPainter& pintor, const QString& texto, int x, int y) {
    const int alto = CInt(QFontMetricsF(pintor.font()).height());
    // The box starts 5 pixels right of x, is centred on the font height within RowHeight and is
    // clipped so long text stays inside it.
    const QRect r = esquinas(x + 5, redondear(y + (m_rowHeight - alto) / 2.0), anchoInterior(), y + m_rowHeight);
    // The alignment word of the classic text call: 1 centred, 2 right, 4 middle, 8 bottom (one line).
    int flags = Qt::TextExpandTabs;
    // Bit 1 wins over bit 2 and bit 4 over bit 8: value 5 centres both ways, and 10 aligns right
    // and bottom.
    flags |= (m_textAlignment & 1) ? Qt::AlignHCenter : ((m_textAlignment & 2) ? Qt::AlignRight : Qt::AlignLeft);
    flags |= (m_textAlignment & 4) ? Qt::AlignVCenter : ((m_textAlignment & 8) ? Qt::AlignBottom : Qt::AlignTop);
    pintor.save();
    pintor.setClipRect(r);
    pintor.drawText(r, flags, texto);
    pintor.restore();
}

void McListBox::DrawItemIcon(QPainter& pintor, const QPixmap& imagen, int x, int y, int cx, int cy) {
    if (imagen.isNull()) {
        return;
    }
    // Stretched to the cell, or else centred at its own size: a 16-pixel image in an 18-pixel cell
    // goes 1 pixel in.
    if (m_strechIcon) {
        pintor.drawPixmap(QRect(x, y, cx, cy), imagen);
        return;
    }
    const int w = imagen.width();
    const int h = imagen.height();
    pintor.drawPixmap(redondear(x + (cx - w) / 2.0), redondear(y + (cy - h) / 2.0), imagen);
}

// fila counts visible rows from 1, so the item is TopIndex + fila - 1. A popup shows the whole
// text when it is wider than the space from the text column; when it fits, the popup is hidden.
void McListBox::ShowFullText(int fila) {
    const int item = TopIndex() + fila - 1;
    QString texto = List(item);
    // Bold and the tree indent are taken only for an index inside the list.
    const bool negrita = item >= 0 && item < ListCount() && m_items[static_cast<size_t>(item)].negrita;
    m_xOffset = -horizontalScrollBar()->value();
    if ((m_mode == 4 || m_mode == 5) && item >= 0 && item < ListCount()) {
        sangrarArbol(nullptr, texto, m_items[static_cast<size_t>(item)].nivel, m_xOffset, -1);
    }
    QFont fuente = m_font;
    fuente.setBold(negrita);
    const QFontMetricsF medidas(fuente);
    int tw = redondear(medidas.horizontalAdvance(texto));
    const int W = anchoInterior();
    if (W - m_textLeft - m_xOffset > tw) {
        m_popup->hide();
        m_popupRow = -100;
        return;
    }
    // When the popup already shows this row it is left as it is, and it is not rebuilt.
    if (m_popupRow == fila) {
        return;
    }
    const double p = static_cast<double>(alturaInterior()) / std::max(1, m_visibleRows);
    int vOff = redondear((p - medidas.height()) / 2 - 2);
    m_popup->setFont(fuente);
    const QPoint rc = mapToGlobal(QPoint(0, 0));
    // With no screen, a 1024 by 768 area is assumed.
    const QRect pantalla = screen() != nullptr ? screen()->geometry() : QRect(0, 0, 1024, 768);
    // espacio is the width from the text column to the screen's right edge: wider text is wrapped
    // to espacio - 15 and the popup sized by line count; otherwise it is one row high and 12
    // pixels wider than the text.
    const int espacio = redondear(pantalla.x() + pantalla.width() - (rc.x() + m_textLeft));
    QSize tamano;
    if (espacio < tw) {
        tw = espacio - 10;
        const QStringList lineas = WrapLines(texto, espacio - 15, true, [&medidas](const QString& s) {
            return redondear(medidas.horizontalAdvance(s));
        });
        texto = lineas.join(QLatin1Char('\n'));
        const int th = redondear(medidas.lineSpacing() * std::max<qsizetype>(1, lineas.size()));
        // With p 22 and line spacing 16, one line gives th 16 and vOff 1, while two lines give th
        // 32, which is not below p, so vOff is 5.
        vOff = th < p ? redondear((p - th) / 2 - 2) : 5;
        tamano = QSize(std::max(tw, 1), th + 10);
    } else {
        tamano = QSize(tw + 12, std::max(1, redondear(p - 1)));
    }
    m_popup->mostrarTexto(texto, vOff);
    m_popup->setGeometry(
        QRect(QPoint(rc.x() + m_textLeft + 2 + m_xOffset, static_cast<int>(std::floor(rc.y() + 3 + (fila - 1) * p))),
              tamano));
    m_popup->show();
    m_popup->raise();
    m_popupRow = fila;
}
