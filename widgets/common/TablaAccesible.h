#pragma once

#include "widgets/common/HijosAccesibles.h"

#include <QAbstractItemView>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

// What the accessible table of any of our item views does alike: it is reached as a table, its current cell
// is focused only while the view shows and holds the focus, and its cells, drawn rather than widgets, are
// made when first asked for and kept registered until the model changes or the table goes.
class TablaAccesible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TablaAccesible(QAbstractItemView* vista);

    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

protected:
    QAbstractItemView* vista() const;

    // The cell kept under the key (of the table's choosing), made by hacer when first asked for.
    QAccessibleInterface* celdaGuardada(qint64 clave, const std::function<QAccessibleInterface*()>& hacer) const {
        return m_celdas.hijo(clave, hacer);
    }

private:
    mutable HijosAccesibles m_celdas;
};
