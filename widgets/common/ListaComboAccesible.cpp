/*
 * Describes a combo box's drop-down list to assistive technology. A factory, installed once by
 * instalar, gives a ListaComboAccesible to a QListView only when that view is the view() of the
 * nearest combo box above it. The list reports the model's rows under its root as children; each
 * is an EntradaComboAccesible holding a guarded pointer to the view and its row number, made on
 * first request and kept per row in m_entradas. An entry's text, place, state and toggle action
 * come from the ElementoVistaAccesible helpers, applied to its row's model index.
 */
#include "widgets/common/ListaComboAccesible.h"

#include "widgets/common/ElementoVistaAccesible.h"

#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QWindow>

namespace {

// One entry: its text, whether it is selected and whether it is the current one.
class EntradaComboAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EntradaComboAccesible(QListView* vista, int fila) : m_vista(vista), m_fila(fila) {}

    // An entry turns invalid when the view is destroyed, loses its model, or the model shrinks
    // below its row, since entries are kept by row number.
    bool isValid() const override { return m_vista && m_vista->model() && indice().isValid(); }
    // Entries have no QObject; parent() asks the toolkit for the view's interface, which the
    // factory makes a ListaComboAccesible.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_vista ? m_vista->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_vista.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        return TextoElementoAccesible(indice(), t);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        return RectElementoAccesible(*m_vista, indice());
    }

    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State s;
            s.invalid = true;
            return s;
        }
        // The closed combo keeps its list, hidden, with the current entry; neither is there for the reader.
        QAccessible::State s = EstadoElementoAccesible(*m_vista, indice());
        if (m_vista->isRowHidden(m_fila)) {
            s.invisible = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // Its one action, as an entry of any list's: toggling selects or clears it.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& nombre) override {
        if (isValid() && nombre == toggleAction()) {
            AlternarElementoAccesible(*m_vista, indice());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int fila() const { return m_fila; }

private:
    // Uses the view's model column and root index, so the entry matches what the combo shows in
    // its list.
    QModelIndex indice() const { return m_vista->model()->index(m_fila, m_vista->modelColumn(), m_vista->rootIndex()); }

    QPointer<QListView> m_vista;
    int m_fila;
};

// The list a combo box opens: the combo's own view, in the popup the combo keeps.
QListView* listaDeCombo(QObject* objeto) {
    // An object that isn't a list view, or a view inside a combo that isn't that combo's view(),
    // gives null and is left to other factories.
    auto* vista = qobject_cast<QListView*>(objeto);
    for (QObject* p = vista ? vista->parent() : nullptr; p; p = p->parent()) {
        if (auto* combo = qobject_cast<QComboBox*>(p)) {
            return combo->view() == vista ? vista : nullptr;
        }
    }
    return nullptr;
}

// The class name is not consulted; returning null lets the toolkit try its other factories.
QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    QListView* vista = listaDeCombo(objeto);
    return vista ? new ListaComboAccesible(vista) : nullptr;
}

} // namespace

ListaComboAccesible::ListaComboAccesible(QListView* vista) : QAccessibleWidget(vista, QAccessible::List) {}

void ListaComboAccesible::instalar() {
    // The static local runs installFactory only on the first call.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}

QListView* ListaComboAccesible::vista() const {
    return static_cast<QListView*>(widget());
}

int ListaComboAccesible::childCount() const {
    // Without a model the list has no children.
    return vista()->model() ? vista()->model()->rowCount(vista()->rootIndex()) : 0;
}

QAccessibleInterface* ListaComboAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Kept by row, so asking twice for one row gives the same interface; an index below 0 or at or
    // past childCount gives null.
    return m_entradas.hijo(index, [&] { return new EntradaComboAccesible(vista(), index); });
}

int ListaComboAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    const auto* entrada = dynamic_cast<const EntradaComboAccesible*>(hijo);
    // The dynamic_cast rejects interfaces that aren't entries, and the parent check rejects
    // entries that belong to another combo's list.
    return entrada && entrada->isValid() && entrada->parent() == this ? entrada->fila() : -1;
}

QAccessibleInterface* ListaComboAccesible::childAt(int x, int y) const {
    // x and y are screen coordinates, mapped into the viewport before indexAt; a point over no row
    // gives null.
    const QModelIndex i = vista()->indexAt(vista()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? child(i.row()) : nullptr;
}

QAccessibleInterface* ListaComboAccesible::focusChild() const {
    const QModelIndex actual = vista()->currentIndex();
    // The closed combo keeps a current index in its hidden list, so both hasFocus and isVisible
    // are needed before an entry is reported focused.
    return actual.isValid() && vista()->hasFocus() && vista()->isVisible() ? child(actual.row()) : nullptr;
}
