/*
 * Measures header sections with QHeaderView's own sizing, but keeps each result by title text in
 * one function-static cache shared by every CabeceraReporte. The cache is dropped whole when the
 * font, style or sort indicator differ from the ones it was filled with, or once it passes kMaximo
 * titles. Two headers with different fonts therefore clear each other's entries in turn. Titles
 * the model gives a size hint, font or icon skip the cache.
 */
#include "widgets/ListaReporte/CabeceraReporte.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStyle>

CabeceraReporte::CabeceraReporte(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize CabeceraReporte::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* modelo = model();
    if (!modelo) {
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
    for (const int rol : {int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole)}) {
        if (modelo->headerData(logicalIndex, orientation(), rol).isValid()) {
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        }
    }
    // Polished first, so the font() and style() compared below are the ones the measurement uses.
    ensurePolished();
    struct Medidas {
        QFont fuente;
        QPointer<QStyle> estilo;
        bool indicador = false;
        QHash<QString, QSize> tamanos;
    };
    static Medidas medidas;
    // Kept within bounds however many different titles a long session shows.
    constexpr qsizetype kMaximo = 100000;
    if (medidas.fuente != font() || medidas.estilo != style() || medidas.indicador != isSortIndicatorShown() ||
        medidas.tamanos.size() > kMaximo) {
        medidas = Medidas{font(), style(), isSortIndicatorShown(), {}};
    }
    const QString texto = modelo->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    auto medida = medidas.tamanos.constFind(texto);
    if (medida == medidas.tamanos.cend()) {
        // A title seen for the first time is measured once and stored; equal titles in other
        // sections reuse the result.
        medida = medidas.tamanos.insert(texto, QHeaderView::sectionSizeFromContents(logicalIndex));
    }
    return medida.value();
}
