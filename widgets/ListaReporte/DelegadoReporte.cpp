#include "widgets/ListaReporte/DelegadoReporte.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

// Whether the short path paints this cell as the style would: Qt's own desktop styles paint a cell with the
// common steps it repeats; a theme's style may paint it its own way.
bool CeldaSencilla(const QStyleOptionViewItem& opcion, const QStyle& estilo) {
    static const QStringList comunes = {QStringLiteral("fusion"), QStringLiteral("windows")};
    if (!comunes.contains(estilo.name(), Qt::CaseInsensitive)) {
        return false;
    }
    constexpr auto otras = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration;
    return !(opcion.features & otras) && !(opcion.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           opcion.direction == Qt::LeftToRight && opcion.showDecorationSelected &&
           opcion.decorationPosition == QStyleOptionViewItem::Left &&
           opcion.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && opcion.textElideMode == Qt::ElideRight &&
           !opcion.text.contains(QChar::LineSeparator) && !opcion.text.contains(u'\n') &&
           !opcion.text.contains(QChar(0x9C)); // the measure reads it as a choice of variants
}

} // namespace

void DelegadoReporte::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opcion = option;
    initStyleOption(&opcion, index);
    const QWidget* vista = opcion.widget;
    const QStyle* estilo = vista ? vista->style() : QApplication::style();
    if (!CeldaSencilla(opcion, *estilo)) {
        estilo->drawControl(QStyle::CE_ItemViewItem, &opcion, painter, vista);
        return;
    }
    // The cell's parts from the left: the check box centred in its margins, then the text within its own.
    const bool casilla = opcion.features & QStyleOptionViewItem::HasCheckIndicator;
    const bool texto = !opcion.text.isEmpty();
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    const QRect celda = opcion.rect;
    int anchoCasilla = 0;
    QRect rectCasilla;
    if (casilla) {
        const QSize indicador(estilo->pixelMetric(QStyle::PM_IndicatorWidth, &opcion, vista),
                              estilo->pixelMetric(QStyle::PM_IndicatorHeight, &opcion, vista));
        anchoCasilla = indicador.width() + 2 * margen;
        rectCasilla = QStyle::alignedRect(opcion.direction, Qt::AlignCenter, indicador,
                                          QRect(celda.x(), celda.y(), anchoCasilla, celda.height()));
    }
    const QRect rectTexto = QRect(celda.x() + anchoCasilla, celda.y(), celda.width() - anchoCasilla, celda.height())
                                .adjusted(margen, 0, -margen, 0);

    // Within the cell, and the painter left as it was found, as the style paints a cell.
    painter->save();
    painter->setClipRect(celda);
    estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &opcion, painter, vista);
    if (casilla) {
        QStyleOptionViewItem marca(opcion);
        marca.rect = rectCasilla;
        marca.state = marca.state & ~QStyle::State_HasFocus;
        switch (opcion.checkState) {
        case Qt::Unchecked:
            marca.state |= QStyle::State_Off;
            break;
        case Qt::PartiallyChecked:
            marca.state |= QStyle::State_NoChange;
            break;
        case Qt::Checked:
            marca.state |= QStyle::State_On;
            break;
        }
        estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &marca, painter, vista);
    }
    if (texto) {
        pintarTexto(painter, opcion, rectTexto);
    }
    painter->restore();
}

void DelegadoReporte::pintarTexto(QPainter* painter, const QStyleOptionViewItem& opcion, const QRect& rectTexto) const {
    QPalette::ColorGroup grupo = opcion.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(opcion.state & QStyle::State_Active)) {
        grupo = QPalette::Inactive;
    }
    painter->setPen(opcion.palette.color(grupo, opcion.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    // One line centred by its whole height; a text too wide ends in an ellipsis, which the measure that
    // finds the cut leaves out when the text fits.
    Medidas& medidas = medidasDe(opcion.font);
    const QPointF base(rectTexto.x(), rectTexto.y() + (rectTexto.height() - medidas.alto) / 2 + medidas.ascenso);
    painter->setFont(opcion.font);
    for (const QGlyphRun& glifos : recortado(medidas, opcion.text, rectTexto.width()).glifos) {
        painter->drawGlyphRun(base, glifos);
    }
}

const DelegadoReporte::Recorte& DelegadoReporte::recortado(Medidas& medidas, const QString& texto, int ancho) {
    // Measuring a text takes a shaping pass, as long as drawing it: a text that a cell to its left showed in
    // the same width is not measured again.
    constexpr size_t kRecortes = 16;
    for (const Recorte& r : medidas.recortes) {
        if (r.ancho == ancho && r.texto == texto) {
            return r;
        }
    }
    Recorte nuevo{texto, ancho, medidas.metricas.elidedText(texto, Qt::ElideRight, ancho), {}};
    // Shaped once: the cells that show the same text again draw its glyphs as they are.
    QTextLayout capa(nuevo.visible, medidas.fuente);
    capa.beginLayout();
    QTextLine linea = capa.createLine();
    capa.endLayout();
    if (linea.isValid()) {
        nuevo.glifos = linea.glyphRuns();
        for (QGlyphRun& glifos : nuevo.glifos) {
            QList<QPointF> posiciones = glifos.positions();
            for (QPointF& p : posiciones) {
                p.ry() -= linea.ascent();
            }
            glifos.setPositions(posiciones);
        }
    }
    if (medidas.recortes.size() < kRecortes) {
        medidas.recortes.push_back(std::move(nuevo));
        return medidas.recortes.back();
    }
    Recorte& hueco = medidas.recortes[medidas.siguiente];
    hueco = std::move(nuevo);
    medidas.siguiente = (medidas.siguiente + 1) % kRecortes;
    return hueco;
}

DelegadoReporte::Medidas& DelegadoReporte::medidasDe(const QFont& fuente) const {
    // A list shows its cells in two fonts at most (plain and bold): the last few measured are kept.
    for (Medidas& m : m_medidas) {
        if (m.fuente == fuente) {
            return m;
        }
    }
    if (m_medidas.size() >= 4) {
        m_medidas.erase(m_medidas.begin());
    }
    const QFontMetricsF metricas(fuente);
    m_medidas.push_back(Medidas{fuente,
                                QFontMetrics(fuente),
                                metricas.ascent(),
                                int(std::ceil(metricas.ascent() + metricas.descent())),
                                {},
                                0});
    return m_medidas.back();
}
