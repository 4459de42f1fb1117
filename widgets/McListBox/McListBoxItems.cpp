// Items, selection, sorting and the refresh of the scroll range.
#include "platform/ColorQt.h"
#include "widgets/McListBox/McListBox.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/McListBox/TextoLista.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

// Raises the out-of-range runtime error for any index outside [0, cuenta).
void comprobarIndice(int i, int cuenta) {
    if (i < 0 || i >= cuenta) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
}

} // namespace

// Out-of-range reads here give 0 quietly, unlike ListBold, which raises the range error.
int McListBox::ListIcon(int i) const {
    return (i >= 0 && i < ListCount()) ? m_items[static_cast<size_t>(i)].icono : 0;
}

void McListBox::setListIcon(int i, int icono) {
    if (i < 0 || i >= ListCount()) {
        return;
    }
    m_items[static_cast<size_t>(i)].icono = icono;
    PropertyChanged(QStringLiteral("ListIcon"));
    repintar();
}

bool McListBox::ListBold(int i) const {
    comprobarIndice(i, ListCount());
    return m_items[static_cast<size_t>(i)].negrita;
}

void McListBox::setListBold(int i, bool negrita) {
    comprobarIndice(i, ListCount());
    m_items[static_cast<size_t>(i)].negrita = negrita;
    PropertyChanged(QStringLiteral("ListBold"));
    repintar();
}

// Texts added through AddItemsDiferidos are built on first read. The stored function is called
// with the item's own number, tabs are expanded, and the result is cached. Setting fuente to -1
// means the function is never called again for this item. These fields are written through a const
// reference, so Item must declare them mutable.
const QString& McListBox::textoDe(const Item& item) const {
    if (item.fuente >= 0) {
        item.texto = m_fuentes[size_t(item.fuente)](item.indiceFuente);
        ExpandirTabs(item.texto);
        item.fuente = -1;
    }
    return item.texto;
}

QString McListBox::Text() const {
    return (m_listIndex >= 0 && m_listIndex < ListCount()) ? textoDe(m_items[static_cast<size_t>(m_listIndex)])
                                                           : QString();
}

QString McListBox::List(int i) const {
    return (i >= 0 && i < ListCount()) ? textoDe(m_items[static_cast<size_t>(i)]) : QString();
}

void McListBox::setList(int i, const QString& texto) {
    if (i < 0 || i >= ListCount()) {
        return;
    }
    try {
        Item& item = m_items[static_cast<size_t>(i)];
        // ExpandTabs runs before anything is assigned, so if it throws, the item keeps its old
        // text and no change is reported. Clearing fuente cuts the item off from any deferred
        // text.
        item.texto = ExpandTabs(texto);
        item.fuente = -1;
    } catch (const ErrorEjecucion&) {
        return;
    }
    PropertyChanged(QStringLiteral("List"));
    repintar();
}

// An out-of-range value is ignored. Otherwise the item is scrolled into view and becomes the only
// selection.
void McListBox::setListIndex(int v) {
    if (v < 0 || v >= ListCount()) {
        return;
    }
    m_listIndex = v;
    scrollIntoView(v);
    m_selected.poner({v});
    PropertyChanged(QStringLiteral("ListIndex"));
    repintar();
    emit SelChange();
}

int McListBox::SelItem(int posicion) const {
    // posicion indexes the selection order, which is not the item order, and must lie below
    // SelCount().
    comprobarIndice(posicion, SelCount());
    return m_selected.en(posicion);
}

bool McListBox::Selected(int i) const {
    return i >= 0 && i < ListCount() && m_selected.contiene(i);
}

void McListBox::setSelected(int i, bool valor) {
    // An index outside the items is ignored: callers use the selection to index their own arrays.
    if (i < 0 || i >= ListCount()) {
        return;
    }
    if (valor) {
        m_selected.agregar(i);
    } else {
        m_selected.quitar(i);
    }
    PropertyChanged(QStringLiteral("Selected"));
    repintar();
}

void McListBox::seleccionarSoloActual() {
    // An empty list has no current item, so nothing stays selected.
    if (m_items.empty()) {
        m_selected.limpiar();
    } else {
        m_selected.poner({m_listIndex});
    }
}

void McListBox::ClearSelection() {
    seleccionarSoloActual();
    repintar();
    emit SelChange();
}

void McListBox::SelectAll() {
    // Builds the indices 0 to n-1, so the selection order comes out ascending.
    std::vector<int> todos(static_cast<size_t>(ListCount()));
    for (int i = 0; i < ListCount(); ++i) {
        todos[static_cast<size_t>(i)] = i;
    }
    m_selected.poner(todos);
    repintar();
    emit SelChange();
}

void McListBox::DesSelectAll() {
    m_selected.limpiar();
    repintar();
    emit SelChange();
}

// Does no bound check of its own; AddItem checks the position first.
void McListBox::insertarItem(int posicion, Item item) {
    m_items.insert(m_items.begin() + posicion, std::move(item));
}

// Only mode 0 accepts items. Index -1 appends. Any other value inserts before an existing item, so
// adding at the end needs -1.
void McListBox::AddItem(const QString& texto, int Index, int Icon, bool Bold) {
    if (m_mode != 0) {
        return;
    }
    Item item{texto, Icon, Bold};
    ExpandirTabs(item.texto);
    if (Index == -1) {
        m_items.push_back(std::move(item));
    } else {
        comprobarIndice(Index, ListCount());
        insertarItem(Index, std::move(item));
    }
    if (m_autoRefresh) {
        pedirRefrescoDiferido();
    }
}

// textos is taken by value so each text can be expanded in place and moved into its item. Reserve
// example: size 100, capacity 100, adding 10 reserves max(110, 200) = 200.
void McListBox::AddItems(QStringList textos, int Icon, bool Bold) {
    if (m_mode != 0 || textos.isEmpty()) {
        return;
    }
    // Room once for the lot, still growing geometrically when filled in many small runs.
    const size_t necesarios = m_items.size() + static_cast<size_t>(textos.size());
    if (necesarios > m_items.capacity()) {
        m_items.reserve(std::max(necesarios, 2 * m_items.capacity()));
    }
    // A text that cannot be added stops the run there, as adding one at a time would: the ones before
    // it stay and get their refresh.
    const size_t antes = m_items.size();
    try {
        for (QString& texto : textos) {
            ExpandirTabs(texto);
            m_items.push_back(Item{std::move(texto), Icon, Bold});
        }
    } catch (...) {
        if (m_items.size() > antes && m_autoRefresh) {
            pedirRefrescoDiferido();
        }
        throw;
    }
    if (m_autoRefresh) {
        pedirRefrescoDiferido();
    }
}

// The text function is stored once in m_fuentes. Each new item records that slot and its own
// number k, which textoDe passes back when the text is first read. Clear empties m_fuentes
// together with the items, so slot numbers never outlive their items.
void McListBox::AddItemsDiferidos(int cantidad, std::function<QString(int)> texto, int Icon, bool Bold) {
    if (m_mode != 0 || cantidad <= 0) {
        return;
    }
    const size_t necesarios = m_items.size() + static_cast<size_t>(cantidad);
    if (necesarios > m_items.capacity()) {
        m_items.reserve(std::max(necesarios, 2 * m_items.capacity()));
    }
    const int fuente = int(m_fuentes.size());
    m_fuentes.push_back(std::move(texto));
    for (int k = 0; k < cantidad; ++k) {
        m_items.push_back(Item{QString(), Icon, Bold, 0, fuente, k});
    }
    if (m_autoRefresh) {
        pedirRefrescoDiferido();
    }
}

void McListBox::pedirRefrescoDiferido() {
    // One refresh a few timer ticks after the last add, so a window that fills the list in a loop
    // pays for one refresh, not one per item.
    m_timerRefresco.start(1, this);
    m_refreshTicks = 0;
}

void McListBox::Remove(int Index) {
    if (m_mode != 0) {
        return;
    }
    // -1 removes the current item. Any other index must name an existing item.
    const int i = Index == -1 ? m_listIndex : Index;
    comprobarIndice(i, ListCount());
    m_items.erase(m_items.begin() + i);
    SortItems();
    Refresh();
}

void McListBox::Clear() {
    if (m_mode != 0) {
        return;
    }
    m_items.clear();
    m_fuentes.clear();
    m_selected.limpiar();
    // The page image is blanked at once, not after the deferred draw.
    m_imagen.fill(aQColor(m_backColor));
    Refresh();
}

// m_visibleRows comes from whole rows of m_rowHeight, with at least one. For example, height 205
// and row height 20 give 10 rows, and 25 items give a bar range of 0 to 15. When everything fits,
// the bar goes back to 0. It is then either hidden but enabled (auto-hide) or shown but disabled.
void McListBox::Refresh() {
    if (m_enRefresh) {
        // A bar shown or hidden here resizes the viewport, which asks for another refresh.
        m_refrescarOtraVez = true;
        return;
    }
    m_enRefresh = true;
    // At most four rounds, which stops a bar that appears and shrinks the viewport, then vanishes
    // and grows it, from looping forever.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        m_refrescarOtraVez = false;
        m_visibleRows = std::max(1, alturaInterior() / std::max(1, m_rowHeight));
        QScrollBar* v = verticalScrollBar();
        QScrollBar* h = horizontalScrollBar();
        if (ListCount() > m_visibleRows) {
            v->setRange(0, ListCount() - m_visibleRows);
            v->setEnabled(true);
            setBarVisible(Qt::Vertical, true);
        } else {
            ponerValorBarra(v, 0);
            v->setRange(0, 0);
            v->setEnabled(m_autoHideScrollBars);
            setBarVisible(Qt::Vertical, !m_autoHideScrollBars);
        }
        v->setSingleStep(1);
        v->setPageStep(5);
        h->setSingleStep(5);
        h->setPageStep(15);
        if (!m_refrescarOtraVez) {
            break;
        }
    }
    m_enRefresh = false;
    SortItems();
    repintar();
}

// Sorting runs only in mode 0 with a nonzero m_sortOrder. Order 1 puts greater keys first and -1
// puts smaller keys first. Any other value keeps the order, since the comparison is always false.
// The icon number is compared as text: with equal texts, icon 10 comes before icon 9 in ascending
// order, because '1' < '9'. Deferred texts are resolved here, because textoDe builds each key.
void McListBox::SortItems() {
    if (m_mode != 0 || m_sortOrder == 0) {
        return;
    }
    // The key is the whole item (text, picture number, bold flag) compared without regard to case;
    // items that compare equal keep their order.
    std::vector<std::pair<QString, Item>> claves;
    claves.reserve(m_items.size());
    for (Item& it : m_items) {
        claves.emplace_back(textoDe(it) + QStringLiteral("<%S%>") + QString::number(it.icono) +
                                QStringLiteral("<%S%>") +
                                (it.negrita ? QStringLiteral("True") : QStringLiteral("False")),
                            std::move(it));
    }
    const int orden = m_sortOrder;
    std::stable_sort(claves.begin(), claves.end(), [orden](const auto& a, const auto& b) {
        const int c = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return orden == 1 ? c > 0 : (orden == -1 ? c < 0 : false);
    });
    for (size_t k = 0; k < claves.size(); ++k) {
        m_items[k] = std::move(claves[k].second);
    }
}

// Keeps the index in 0 to count-1 while items exist. An empty list also ends at 0, because the -1
// set first is lifted by the last test.
void McListBox::ClampListIndex() {
    if (m_items.empty()) {
        m_listIndex = -1;
    }
    if (m_listIndex > ListCount() - 1) {
        m_listIndex = ListCount() - 1;
    }
    if (m_listIndex < 0) {
        m_listIndex = 0;
    }
}

// The bar's range is 0 to count minus visible rows (set in Refresh), so the top row never leaves a
// page with empty space below.
int McListBox::TopIndex() const {
    return verticalScrollBar()->value();
}

// Does nothing while the vertical bar is hidden, which happens when all items fit. Take height
// 200, row height 20, top 0 and t = 12: 10 + 0 <= 12, so the top becomes 12 - 10 + 1 = 3, which
// shows rows 3 to 12.
void McListBox::scrollIntoView(int t) {
    if (!m_barVisible[1]) {
        return;
    }
    QScrollBar* v = verticalScrollBar();
    if (t < v->value()) {
        ponerValorBarra(v, t);
    }
    if (alturaInterior() / std::max(1, m_rowHeight) + v->value() <= t) {
        ponerValorBarra(v, t - m_visibleRows + 1);
    }
}

void McListBox::ponerValorBarra(QScrollBar* barra, int valor) {
    if (barra->value() != valor) {
        barra->setValue(valor);
    }
}

// Slot 1 records the vertical bar and slot 0 the horizontal one. The policy is changed only when
// it differs, because a change resizes the viewport and, through the Resize filter, triggers
// Refresh again.
void McListBox::setBarVisible(Qt::Orientation o, bool visible) {
    m_barVisible[o == Qt::Vertical ? 1 : 0] = visible;
    const auto politica = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (o == Qt::Vertical) {
        if (m_area->verticalScrollBarPolicy() != politica) {
            m_area->setVerticalScrollBarPolicy(politica);
        }
    } else if (m_area->horizontalScrollBarPolicy() != politica) {
        m_area->setHorizontalScrollBarPolicy(politica);
    }
}

bool McListBox::barraVisible(Qt::Orientation o) const {
    return m_barVisible[o == Qt::Vertical ? 1 : 0];
}

void McListBox::alDesplazar() {
    repintar();
}

void McListBox::repintar() {
    // The index is clamped on every call, even when a draw is already waiting. Later calls while
    // the flag is set do only that.
    ClampListIndex();
    if (m_dibujoPendiente) {
        return;
    }
    // Coalesced: many changes in one go (selecting thousands of items) paint the page once.
    m_dibujoPendiente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A list hidden in a shown window (a page left behind) draws when it is shown again.
            if (m_dibujoPendiente && (isVisible() || !window()->isVisible())) {
                DrawList();
            }
        },
        Qt::QueuedConnection);
}
