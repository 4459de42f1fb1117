// How the report list lays out, paints, scrolls and moves its cursor: rows of one height under a header of
// columns, scrolled by whole rows and columns as a table view scrolls.
#include "widgets/ListaReporte/ListaReporte.h"

#include "widgets/ListaReporte/ModeloReporte.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <vector>

int ListaReporte::filaEn(int y) const {
    // Rows scrolled out of sight count too, as a table finds them.
    const qint64 posicion = qint64(y) + verticalOffset();
    if (posicion < 0) {
        return -1;
    }
    const qint64 fila = posicion / m_alturaFila;
    return fila < m_modelo->cantidad() ? int(fila) : -1;
}

int ListaReporte::filasVisibles() const {
    return std::max(1, viewport()->height() / m_alturaFila);
}

QRect ListaReporte::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != m_modelo) {
        return {};
    }
    const qint64 y = qint64(index.row()) * m_alturaFila - verticalOffset();
    if (y < INT_MIN / 2 || y > INT_MAX / 2) {
        return {}; // far out of sight
    }
    return QRect(m_cabecera->sectionViewportPosition(index.column()), int(y), m_cabecera->sectionSize(index.column()),
                 m_alturaFila);
}

QModelIndex ListaReporte::indexAt(const QPoint& point) const {
    const int fila = filaEn(point.y());
    const int columna = m_cabecera->logicalIndexAt(point.x());
    return fila >= 0 && columna >= 0 ? m_modelo->index(fila, columna) : QModelIndex();
}

int ListaReporte::horizontalOffset() const {
    return m_cabecera->offset();
}

int ListaReporte::verticalOffset() const {
    return m_desplazamiento;
}

bool ListaReporte::isIndexHidden(const QModelIndex&) const {
    return false;
}

void ListaReporte::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != m_modelo) {
        return;
    }
    // Vertically: the row whole in sight, by whole rows.
    const int alto = viewport()->height();
    const qint64 y = qint64(index.row()) * m_alturaFila - verticalOffset();
    if (hint == EnsureVisible) {
        if (y < 0 || m_alturaFila > alto) {
            hint = PositionAtTop;
        } else if (y + m_alturaFila > alto) {
            hint = PositionAtBottom;
        }
    }
    if (hint != EnsureVisible) {
        int primera = index.row();
        if (hint == PositionAtBottom || hint == PositionAtCenter) {
            const int espacio = hint == PositionAtCenter ? alto / 2 : alto;
            const int encima = std::max(0, espacio / m_alturaFila - 1); // rows that fit above it
            primera = std::max(0, primera - encima);
        }
        verticalScrollBar()->setValue(primera);
    }
    // Horizontally: the column whole in sight where it can be, by whole columns.
    const int ancho = viewport()->width();
    const int x = m_cabecera->sectionViewportPosition(index.column());
    const int anchoCelda = m_cabecera->sectionSize(index.column());
    const bool aLaIzquierda = x < 0;
    const bool aLaDerecha = x + anchoCelda > ancho;
    int visual = m_cabecera->visualIndex(index.column());
    if (hint == PositionAtCenter || aLaDerecha) {
        const int espacio = hint == PositionAtCenter ? ancho / 2 : ancho;
        int ocupado = anchoCelda;
        while (visual > 0) {
            ocupado += m_cabecera->sectionSize(m_cabecera->logicalIndex(visual - 1));
            if (ocupado > espacio) {
                break;
            }
            --visual;
        }
    }
    if (aLaDerecha || aLaIzquierda || hint == PositionAtCenter) {
        horizontalScrollBar()->setValue(visual);
    }
    update(index);
}

QModelIndex ListaReporte::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const int filas = m_modelo->cantidad();
    const int columnas = m_modelo->cantidadColumnas();
    if (filas == 0 || columnas == 0) {
        return {};
    }
    const QModelIndex actual = currentIndex();
    if (!actual.isValid()) {
        return m_modelo->index(0, 0);
    }
    int fila = actual.row();
    int columna = actual.column();
    switch (cursorAction) {
    case MoveUp:
        fila = std::max(0, fila - 1);
        break;
    case MoveDown:
        fila = std::min(filas - 1, fila + 1);
        break;
    case MoveLeft:
        columna = std::max(0, columna - 1);
        break;
    case MoveRight:
        columna = std::min(columnas - 1, columna + 1);
        break;
    case MovePrevious:
        if (--columna < 0) {
            columna = columnas - 1;
            fila = fila == 0 ? filas - 1 : fila - 1;
        }
        break;
    case MoveNext:
        if (++columna >= columnas) {
            columna = 0;
            fila = fila + 1 >= filas ? 0 : fila + 1;
        }
        break;
    case MoveHome:
        columna = 0;
        if (modifiers & Qt::ControlModifier) {
            fila = 0;
        }
        break;
    case MoveEnd:
        columna = columnas - 1;
        if (modifiers & Qt::ControlModifier) {
            fila = filas - 1;
        }
        break;
    case MovePageUp: {
        // The row a viewport's height above, or the first.
        const int arriba = filaEn(visualRect(actual).bottom() - viewport()->height());
        fila = arriba < 0 ? 0 : arriba;
        break;
    }
    case MovePageDown: {
        const int abajo = filaEn(visualRect(actual).top() + viewport()->height());
        fila = abajo < 0 ? filas - 1 : abajo;
        break;
    }
    }
    return m_modelo->index(fila, columna);
}

void ListaReporte::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect r = rect.normalized();
    const QModelIndex arriba = indexAt(QPoint(r.left(), r.top()));
    const QModelIndex abajo = indexAt(QPoint(r.right(), r.bottom()));
    if (!arriba.isValid() || !abajo.isValid() || !selectionModel()) {
        return;
    }
    const int izquierda = std::min(arriba.column(), abajo.column());
    const int derecha = std::max(arriba.column(), abajo.column());
    selectionModel()->select(
        QItemSelection(m_modelo->index(arriba.row(), izquierda), m_modelo->index(abajo.row(), derecha)), command);
}

QRegion ListaReporte::visualRegionForSelection(const QItemSelection& selection) const {
    // Whole rows; only the part in sight is worth repainting.
    const int primera = verticalScrollBar()->value();
    const int ultima = primera + viewport()->height() / m_alturaFila + 1;
    QRegion region;
    for (const QItemSelectionRange& r : selection) {
        const int arriba = std::max(r.top(), primera);
        const int abajo = std::min(r.bottom(), ultima);
        if (arriba <= abajo) {
            region +=
                QRect(0, (arriba - primera) * m_alturaFila, viewport()->width(), (abajo - arriba + 1) * m_alturaFila);
        }
    }
    return region;
}

void ListaReporte::initViewItemOption(QStyleOptionViewItem* option) const {
    QAbstractItemView::initViewItemOption(option);
    option->showDecorationSelected = true; // a selected cell is highlighted whole, as in a table
}

void ListaReporte::updateGeometries() {
    // Placing the header can make it ask for this again; once is enough. During a reset the header's
    // height would be measured over its new sections once for the count and again after the widths.
    if (m_enGeometrias || m_reiniciando) {
        return;
    }
    m_enGeometrias = true;
    // The header above the rows.
    const int altoCabecera = m_cabecera->isHidden()
                                 ? 0
                                 : std::min(std::max(m_cabecera->minimumHeight(), m_cabecera->sizeHint().height()),
                                            m_cabecera->maximumHeight());
    setViewportMargins(0, altoCabecera, 0, 0);
    const QRect vg = viewport()->geometry();
    m_cabecera->setGeometry(vg.left(), vg.top() - altoCabecera, vg.width(), altoCabecera);
    if (m_cabecera->isHidden()) {
        QMetaObject::invokeMethod(m_cabecera, "updateGeometries");
    }

    // Scroll bars by whole columns and rows; without bars the viewport grows to its largest size.
    QSize tamano = viewport()->size();
    const QSize mayor = maximumViewportSize();
    const int filas = m_modelo->cantidad();
    const qint64 alto = qint64(filas) * m_alturaFila;
    if (mayor.width() >= m_cabecera->length() && mayor.height() >= alto) {
        tamano = mayor;
    }
    const int columnas = m_cabecera->count();
    int columnasEnVista = 0;
    for (int ancho = 0, c = columnas - 1; c >= 0; --c) {
        const int logica = m_cabecera->logicalIndex(c);
        if (!m_cabecera->isSectionHidden(logica)) {
            ancho += m_cabecera->sectionSize(logica);
            if (ancho > tamano.width()) {
                break;
            }
            ++columnasEnVista;
        }
    }
    columnasEnVista = std::max(columnasEnVista, 1);
    const int columnasVisibles = columnas - m_cabecera->hiddenSectionCount();
    horizontalScrollBar()->setRange(0, columnasVisibles - columnasEnVista);
    horizontalScrollBar()->setPageStep(columnasEnVista);
    if (columnasEnVista >= columnasVisibles) {
        m_cabecera->setOffset(0);
    }
    horizontalScrollBar()->setSingleStep(1);

    const int filasEnVista = std::clamp(tamano.height() / m_alturaFila, 1, std::max(1, filas));
    verticalScrollBar()->setRange(0, filas - filasEnVista);
    if (filasEnVista >= filas) {
        m_desplazamiento = 0;
    }
    verticalScrollBar()->setPageStep(filasEnVista);
    verticalScrollBar()->setSingleStep(1);

    m_enGeometrias = false;
    QAbstractItemView::updateGeometries();
}

void ListaReporte::scrollContentsBy(int dx, int dy) {
    if (dx) {
        const int antes = m_cabecera->offset();
        const QScrollBar* barra = horizontalScrollBar();
        if (barra->maximum() > 0 && barra->value() == barra->maximum()) {
            m_cabecera->setOffsetToLastSection();
        } else {
            m_cabecera->setOffsetToSectionPosition(barra->value());
        }
        dx = isRightToLeft() ? m_cabecera->offset() - antes : antes - m_cabecera->offset();
    }
    if (dy) {
        // Scrolled to the end, the last row lies on the bottom edge, as a table's header puts it.
        const QScrollBar* barra = verticalScrollBar();
        const int ahora =
            barra->maximum() > 0 && barra->value() == barra->maximum()
                ? int(std::max<qint64>(0, qint64(m_modelo->cantidad()) * m_alturaFila - viewport()->height()))
                : barra->value() * m_alturaFila;
        dy = m_desplazamiento - ahora;
        m_desplazamiento = ahora;
    }
    QAbstractItemView::scrollContentsBy(dx, dy);
}

void ListaReporte::reset() {
    QAbstractItemView::reset();
    m_bajoRaton = QPersistentModelIndex();
    // Laid out at once, so a paint that follows shows the rows and scroll bars as they will stay, and the
    // list is not painted a second time when the deferred layout would run.
    executeDelayedItemsLayout();
    updateGeometries();
    viewport()->update();
}

void ListaReporte::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void ListaReporte::paintEvent(QPaintEvent* event) {
    pintarFilas(event);
    // With the focus and no row to mark it on (an empty list), the list itself shows it.
    if ((hasFocus() || viewport()->hasFocus()) && !currentIndex().isValid()) {
        QPainter pintor(viewport());
        QStyleOptionFocusRect marco;
        marco.initFrom(this);
        marco.rect = viewport()->rect().adjusted(1, 1, -1, -1);
        marco.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        marco.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marco, &pintor, this);
    }
}

void ListaReporte::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    viewport()->update();
}

void ListaReporte::focusOutEvent(QFocusEvent* event) {
    QAbstractItemView::focusOutEvent(event);
    viewport()->update();
}

void ListaReporte::keyPressEvent(QKeyEvent* event) {
    // Space toggles the current record's mark whichever of its cells the cursor is on: the mark is the
    // record's, not its first cell's.
    const QModelIndex actual = currentIndex();
    if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        m_modelo->casillas() && actual.isValid()) {
        const QModelIndex casilla = actual.siblingAtColumn(0);
        const bool marcado = casilla.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        m_modelo->setData(casilla, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void ListaReporte::pintarFilas(QPaintEvent* event) {
    const int filas = m_modelo->cantidad();
    if (filas == 0 || m_cabecera->count() == 0 || !itemDelegate()) {
        return;
    }
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    QPainter pintor(viewport());
    // Each cell the region touches is painted once: a cell painted twice darkens its text's edges.
    const QRect zona = event->region().boundingRect();
    const int primera = filaEn(zona.top()) < 0 ? filaEn(0) : filaEn(zona.top());
    int ultima = filaEn(zona.bottom());
    if (ultima < 0) {
        ultima = filas - 1;
    }
    int izquierda = m_cabecera->visualIndexAt(isRightToLeft() ? zona.right() : zona.left());
    int derecha = m_cabecera->visualIndexAt(isRightToLeft() ? zona.left() : zona.right());
    if (izquierda < 0) {
        izquierda = 0;
    }
    if (derecha < 0) {
        derecha = m_cabecera->count() - 1;
    }
    if (primera < 0 || primera > ultima) {
        return;
    }
    // A coloured row's cells get a palette that already holds the row's text colour: the delegate's own
    // setting of that colour then finds it there instead of copying the palette for every cell.
    const QPalette paleta = opcion.palette;
    std::vector<std::pair<QBrush, QPalette>> paletasColor;
    for (int fila = primera; fila <= ultima; ++fila) {
        const int y = int(qint64(fila) * m_alturaFila - verticalOffset());
        opcion.palette = paleta;
        const QVariant color = m_modelo->data(m_modelo->index(fila, 0), Qt::ForegroundRole);
        if (color.canConvert<QBrush>()) {
            const QBrush pincel = qvariant_cast<QBrush>(color);
            auto hecha = std::find_if(paletasColor.begin(), paletasColor.end(),
                                      [&pincel](const auto& p) { return p.first == pincel; });
            if (hecha == paletasColor.end()) {
                QPalette conColor = paleta;
                conColor.setBrush(QPalette::Text, pincel);
                hecha = paletasColor.insert(paletasColor.end(), {pincel, conColor});
            }
            opcion.palette = hecha->second;
        }
        for (int visual = izquierda; visual <= derecha; ++visual) {
            const int columna = m_cabecera->logicalIndex(visual);
            if (m_cabecera->isSectionHidden(columna)) {
                continue;
            }
            opcion.rect =
                QRect(m_cabecera->sectionViewportPosition(columna), y, m_cabecera->sectionSize(columna), m_alturaFila);
            pintarCelda(pintor, opcion, m_modelo->index(fila, columna));
        }
    }
}

void ListaReporte::pintarCelda(QPainter& pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    QStyleOptionViewItem o = opcion;
    if (selectionModel()->isSelected(indice)) {
        o.state |= QStyle::State_Selected;
    }
    if (indice == m_bajoRaton) {
        o.state |= QStyle::State_MouseOver;
    }
    if (opcion.state & QStyle::State_Enabled) {
        o.palette.setCurrentColorGroup(QPalette::Normal);
    }
    if (indice == currentIndex() && (hasFocus() || viewport()->hasFocus())) {
        o.state |= QStyle::State_HasFocus;
    }
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &o, &pintor, this);
    itemDelegateForIndex(indice)->paint(&pintor, o, indice);
}

bool ListaReporte::viewportEvent(QEvent* event) {
    // The cell under the mouse, as a style that marks it is told.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QModelIndex ahora = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (ahora != m_bajoRaton) {
            update(m_bajoRaton);
            m_bajoRaton = ahora;
            update(ahora);
        }
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Leave:
        update(m_bajoRaton);
        m_bajoRaton = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

int ListaReporte::sizeHintForColumn(int column) const {
    // As a table measures a column: the rows in sight, then rows around them, a thousand at most.
    if (column < 0 || column >= m_modelo->cantidadColumnas()) {
        return -1;
    }
    ensurePolished();
    const int filas = m_modelo->cantidad();
    constexpr int kMaximo = 1000;
    int arriba = std::max(0, filaEn(0));
    int abajo = filaEn(viewport()->height());
    if (!isVisible() || abajo < 0) {
        abajo = filas - 1;
    }
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    int ancho = 0;
    int medidas = 0;
    auto medir = [&](int fila) {
        const QModelIndex indice = m_modelo->index(fila, column);
        opcion.rect = visualRect(indice);
        ancho = std::max(ancho, itemDelegateForIndex(indice)->sizeHint(opcion, indice).width());
        ++medidas;
    };
    int fila = arriba;
    for (; fila <= abajo && medidas < kMaximo; ++fila) {
        medir(fila);
    }
    int ultima = fila - 1;
    while (medidas < kMaximo && (arriba > 0 || ultima < filas - 1)) {
        if ((medidas % 2 && arriba > 0) || ultima == filas - 1) {
            medir(--arriba);
        } else {
            medir(++ultima);
        }
    }
    return ancho;
}

void ListaReporte::ajustarAContenido(int columna) {
    // Double-clicking a column's edge fits it to its cells in sight and its title.
    m_cabecera->resizeSection(columna, std::max(sizeHintForColumn(columna), m_cabecera->sectionSizeHint(columna)));
}
