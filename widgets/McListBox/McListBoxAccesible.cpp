/*
 * Gives assistive technology a view of McListBox. A factory, installed once by instalar, builds a
 * McListBoxAccesible for each widget whose class name is McListBox. That object hands out one
 * FilaAccesible per row index, made only when first asked for and registered with QAccessible so
 * the same id is reused later. Each row holds a guarded pointer to the list and an index, and
 * reads its text, selection and current state from the list on every call. avisarSeleccion posts a
 * SelectionWithin event and, when the list has the focus and a current row, a Focus event naming
 * that row.
 */
#include "widgets/McListBox/McListBoxAccesible.h"

#include "widgets/McListBox/McListBox.h"

#include <QPointer>
#include <QWindow>

namespace {

// One row of the list: its text, whether it is selected and whether it is the current row.
class FilaAccesible : public QAccessibleInterface {
public:
    FilaAccesible(McListBox* lista, int fila) : m_lista(lista), m_fila(fila) {}

    // A row stays valid while the list exists and its index is below the count; once items are
    // removed past it, the interface remains but reports an empty name, an empty rect and the
    // invalid state.
    bool isValid() const override { return m_lista && m_fila < m_lista->ListCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_lista ? m_lista->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Goes through queryAccessibleInterface, so the parent is the list description the factory
    // made for this widget.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_lista.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Only the Name text is given, read from List each time so it follows edits to the item.
        return isValid() && t == QAccessible::Name ? m_lista->List(m_fila) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        const QRect r = m_lista->rectFila(m_fila);
        // rectFila works in control pixels and is empty for a row scrolled out of view; the rect
        // is moved to screen coordinates, as accessibility rects are.
        return r.isEmpty() ? QRect() : QRect(m_lista->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_lista->Selected(m_fila);
        s.active = m_fila == m_lista->ListIndex();
        // A hidden list keeps its current row and may keep the focus; neither is there for the reader.
        s.focused = s.active && m_lista->hasFocus() && m_lista->isVisible();
        // A row scrolled out of view, or any row of a hidden list, is flagged both invisible and
        // offscreen.
        if (!m_lista->isVisible() || m_lista->rectFila(m_fila).isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        if (!m_lista->isEnabled()) {
            s.disabled = true;
        }
        return s;
    }

    int fila() const { return m_fila; }

private:
    QPointer<McListBox> m_lista;
    int m_fila;
};

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    // Only a widget whose class name is McListBox gets this description; anything else returns
    // nullptr, so other factories are asked.
    if (clase == QLatin1String("McListBox") && objeto && objeto->isWidgetType()) {
        return new McListBoxAccesible(static_cast<McListBox*>(objeto));
    }
    return nullptr;
}

} // namespace

McListBoxAccesible::McListBoxAccesible(McListBox* lista) : QAccessibleWidget(lista, QAccessible::List) {}

McListBoxAccesible::~McListBoxAccesible() {
    // Every row interface that child registered is freed here by its id, together with the list's
    // description.
    for (QAccessible::Id id : std::as_const(m_filas)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void McListBoxAccesible::instalar() {
    // A static local is initialised once, so the factory is installed at most once however often
    // instalar runs.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}

void McListBoxAccesible::avisarSeleccion(McListBox* lista) {
    // No event is built while no assistive technology is listening.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent seleccion(lista, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&seleccion);
    if (lista->hasFocus() && lista->ListIndex() >= 0) {
        QAccessibleEvent foco(lista, QAccessible::Focus);
        // The child number is the row index, the same numbering child(int) uses.
        foco.setChild(lista->ListIndex());
        QAccessible::updateAccessibility(&foco);
    }
}

McListBox* McListBoxAccesible::lista() const {
    return static_cast<McListBox*>(widget());
}

QAccessible::State McListBoxAccesible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // A multi-select list also reports extended selection.
    if (lista()->MultiSelect()) {
        s.multiSelectable = true;
        s.extSelectable = true;
    }
    return s;
}

int McListBoxAccesible::childCount() const {
    return lista()->ListCount();
}

QAccessibleInterface* McListBoxAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // m_filas maps a row index to its registered id; the 0 that value() returns when there is no
    // entry means no row interface has been made yet.
    if (const auto id = m_filas.value(index, 0)) {
        return QAccessible::accessibleInterface(id);
    }
    // Row interfaces are made on demand, so a list of thousands does not get thousands at once;
    // the stored id makes later calls return this same object.
    auto* fila = new FilaAccesible(lista(), index);
    m_filas.insert(index, QAccessible::registerAccessibleInterface(fila));
    return fila;
}

int McListBoxAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    const auto* fila = dynamic_cast<const FilaAccesible*>(hijo);
    // Only a row of this same list that is still in range gets its index; any other interface
    // gives -1.
    return fila && fila->isValid() && fila->parent() == this ? fila->fila() : -1;
}

QAccessibleInterface* McListBoxAccesible::childAt(int x, int y) const {
    // The screen point is mapped into the control; filaEn gives -1 away from any row, and then no
    // child is returned.
    const int fila = lista()->filaEn(lista()->mapFromGlobal(QPoint(x, y)));
    return fila >= 0 ? child(fila) : nullptr;
}

QAccessibleInterface* McListBoxAccesible::focusChild() const {
    // Uses the same focus rule as a row's focused state: focus, a visible list and a current row.
    return lista()->hasFocus() && lista()->isVisible() && lista()->ListIndex() >= 0 ? child(lista()->ListIndex())
                                                                                    : nullptr;
}
