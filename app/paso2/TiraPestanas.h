#pragma once

#include <QTabBar>

// The tab strip of the assignment modes. Its headers always share the strip's width: when their texts
// ask for more, each header gives up its part of the excess (the captions are padded with blanks), so
// the strip never scrolls a header off its edge and both stay where a click reaches them.
class TiraPestanas : public QTabBar {
    Q_OBJECT

public:
    explicit TiraPestanas(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};
