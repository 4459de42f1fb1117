#pragma once

#include "widgets/common/HijosAccesibles.h"

#include <QAccessibleWidget>

class TiraPestanas;

// The tab strip as assistive technology sees it: a tab list whose children are its tabs, then its own
// buttons. A tab is drawn, not a widget, so it is described here: it is showing only while the strip is, and
// the current tab is focused only while the strip holds the focus.
class TiraPestanasAccesible : public QAccessibleWidget {
public:
    explicit TiraPestanasAccesible(TiraPestanas* tira);

    // Registers the description for every TiraPestanas of the program once; later calls do nothing.
    static void instalar();

    TiraPestanas* tira() const;

    // The current tab's name, as the strip reads.
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    mutable HijosAccesibles m_pestanas;
};
