#include "widgets/ListaReporte/CabeceraReporte.h"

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
    ensurePolished();
    if (m_fuente != font() || m_estilo != style() || m_indicador != isSortIndicatorShown()) {
        m_medidas.clear();
        m_fuente = font();
        m_estilo = style();
        m_indicador = isSortIndicatorShown();
    }
    const QString texto = modelo->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    auto medida = m_medidas.constFind(texto);
    if (medida == m_medidas.cend()) {
        medida = m_medidas.insert(texto, QHeaderView::sectionSizeFromContents(logicalIndex));
    }
    return medida.value();
}
