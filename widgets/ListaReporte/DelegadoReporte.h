#pragma once

#include <QFontMetrics>
#include <QGlyphRun>
#include <QStyledItemDelegate>
#include <vector>

// Paints the cells of a report list as the style paints an item-view cell with a check box and one line of
// text, measuring and drawing the text once each. The style's own path lays each cell's text out several
// times to find the same rectangles, a large part of showing a preview of many columns. A cell the short
// path does not cover (icon, wrapping, focus, editing, right-to-left, a theme's own style) is left to the
// style.
class DelegadoReporte : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A text as drawn in a given width: the cells of a row often show one text in many columns.
    struct Recorte {
        QString texto;
        int ancho = -1;
        QString visible;
        QList<QGlyphRun> glifos; // the visible text shaped, its baseline at 0
    };
    struct Medidas {
        QFont fuente;
        QFontMetrics metricas;
        qreal ascenso = 0;
        int alto = 0;                  // the line's whole height, as the style centres it
        std::vector<Recorte> recortes; // the last few texts measured in this font
        size_t siguiente = 0;          // the one the next new text replaces
    };
    Medidas& medidasDe(const QFont& fuente) const;
    // The text as it fits the width, ending in an ellipsis when it does not.
    static const Recorte& recortado(Medidas& medidas, const QString& texto, int ancho);
    void pintarTexto(QPainter* painter, const QStyleOptionViewItem& opcion, const QRect& rectTexto) const;

    mutable std::vector<Medidas> m_medidas;
};
