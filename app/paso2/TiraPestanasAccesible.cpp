/*
 * Describes the tab strip to assistive technology: the strip becomes a page-tab list whose first
 * children are one PestanaAccesible per tab, followed by the strip's direct QToolButton children.
 * A tab is no widget, so each tab interface holds only the strip and its index and reads name,
 * geometry and state from the strip on every query. TiraPestanas calls instalar from its
 * constructor, so the description is in place before a strip is first queried.
 */
#include "app/paso2/TiraPestanasAccesible.h"

#include "app/paso2/TiraPestanas.h"
#include "widgets/common/InstalarAccesible.h"

#include <QKeySequence>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

namespace {

// "&&" is a drawn ampersand; a lone "&" marks the mnemonic (the letter after it). A last "&" is drawn.
QString sinMarca(QString texto) {
    // Each lone '&' is removed and the loop then steps past the character that moved into its
    // place, so "Save && &Close" becomes "Save & Close"; the last character is never examined, so
    // a trailing '&' stays.
    for (int i = 0; i < texto.size() - 1; ++i) {
        if (texto.at(i) == u'&') {
            texto.remove(i, 1);
        }
    }
    return texto;
}

QString atajo(const QString& texto) {
    // Gives Alt in the platform's native key text plus the first unpaired marked letter as
    // written; "&&" is skipped whole by the ++i below, and a caption with no mark gives an empty
    // string.
    for (int i = 0; i < texto.size() - 1; ++i) {
        if (texto.at(i) == u'&') {
            if (texto.at(i + 1) != u'&') {
                return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + texto.at(i + 1);
            }
            ++i;
        }
    }
    return {};
}

QString nombrePestana(const QTabBar& tira, int indice) {
    const QString nombre = tira.accessibleTabName(indice);
    // A name set with setAccessibleTabName wins; otherwise the caption without its marks.
    return nombre.isEmpty() ? sinMarca(tira.tabText(indice)) : nombre;
}

// The strip's own buttons (the scroll arrows), after the tabs.
QList<QToolButton*> botones(const QTabBar& tira) {
    // Their order here fixes their child indices, which start right after the last tab.
    return tira.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

// One tab: its name, whether it is the current one, and its press.
class PestanaAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PestanaAccesible(TiraPestanas* tira, int indice) : m_tira(tira), m_indice(indice) {}

    // The QPointer turns a destroyed strip into an invalid tab instead of a dangling one, and a
    // tab whose index has reached the count reads as invalid.
    bool isValid() const override { return m_tira && m_indice < m_tira->count(); }
    // No QObject stands behind a tab, which is why indexOfChild tells tabs by type and buttons by
    // object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_tira ? m_tira->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_tira.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return nombrePestana(*m_tira, m_indice);
        case QAccessible::Description:
            return m_tira->tabToolTip(m_indice);
        case QAccessible::Help:
            return m_tira->tabWhatsThis(m_indice);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect r = m_tira->tabRect(m_indice);
        return QRect(m_tira->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State s;
            s.invalid = true;
            return s;
        }
        QAccessible::State s = parent()->state();
        const bool actual = m_indice == m_tira->currentIndex();
        s.selectable = true;
        s.selected = actual;
        // The strip's current tab stays current while the strip is hidden or without the focus; it is the
        // focus only while the strip shows and holds it.
        s.focused = actual && m_tira->hasFocus() && m_tira->isVisible();
        // A tab with an empty rectangle also counts as invisible, even while the strip shows.
        if (!m_tira->isVisible() || !m_tira->isTabVisible(m_indice) || m_tira->tabRect(m_indice).isEmpty()) {
            s.invisible = true;
        }
        if (!m_tira->isTabEnabled(m_indice)) {
            s.disabled = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& nombre) override {
        if (isValid() && nombre == pressAction()) {
            // Pressing selects the tab as a click would, through setCurrentIndex.
            m_tira->setCurrentIndex(m_indice);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int indice() const { return m_indice; }

private:
    QPointer<TiraPestanas> m_tira;
    int m_indice;
};

} // namespace

TiraPestanasAccesible::TiraPestanasAccesible(TiraPestanas* tira) : QAccessibleWidget(tira, QAccessible::PageTabList) {}

void TiraPestanasAccesible::instalar() {
    InstalarAccesible<TiraPestanas, TiraPestanasAccesible>();
}

TiraPestanas* TiraPestanasAccesible::tira() const {
    return static_cast<TiraPestanas*>(widget());
}

// Name and Accelerator describe the current tab; with no tab (index -1) both are empty, as is
// every other text.
QString TiraPestanasAccesible::text(QAccessible::Text t) const {
    const int actual = tira()->currentIndex();
    if (t == QAccessible::Name) {
        return actual >= 0 ? nombrePestana(*tira(), actual) : QString();
    }
    if (t == QAccessible::Accelerator) {
        return actual >= 0 ? atajo(tira()->tabText(actual)) : QString();
    }
    return {};
}

int TiraPestanasAccesible::childCount() const {
    return tira()->count() + int(botones(*tira()).size());
}

QAccessibleInterface* TiraPestanasAccesible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (index >= tira()->count()) {
        return QAccessible::queryAccessibleInterface(botones(*tira()).at(index - tira()->count()));
    }
    // Tab interfaces come from m_pestanas, given a factory that builds one for this index.
    return m_pestanas.hijo(index, [&] { return new PestanaAccesible(tira(), index); });
}

int TiraPestanasAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    if (const auto* pestana = dynamic_cast<const PestanaAccesible*>(hijo)) {
        // A tab belongs here only while valid and parented to this strip's interface; anything
        // else, null included, gets -1.
        return pestana->isValid() && pestana->parent() == this ? pestana->indice() : -1;
    }
    const int boton = hijo ? int(botones(*tira()).indexOf(qobject_cast<QToolButton*>(hijo->object()))) : -1;
    return boton >= 0 ? tira()->count() + boton : -1;
}

QAccessibleInterface* TiraPestanasAccesible::childAt(int x, int y) const {
    const QPoint punto(x, y);
    // Buttons are tested first, in screen coordinates, so one drawn over the tabs wins; the point
    // is then mapped into the strip for tabAt.
    for (int i = tira()->count(); i < childCount(); ++i) {
        QAccessibleInterface* boton = child(i);
        if (boton && !boton->state().invisible && boton->rect().contains(punto)) {
            return boton;
        }
    }
    const int pestana = tira()->tabAt(tira()->mapFromGlobal(punto));
    return pestana >= 0 ? child(pestana) : nullptr;
}

QAccessibleInterface* TiraPestanasAccesible::focusChild() const {
    const int actual = tira()->currentIndex();
    // Same rule as a tab's focused flag: the current tab only while the strip is shown and holds
    // the focus.
    return actual >= 0 && tira()->hasFocus() && tira()->isVisible() ? child(actual) : nullptr;
}
