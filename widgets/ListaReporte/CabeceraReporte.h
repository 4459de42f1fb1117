#pragma once

#include <QHeaderView>

// The column header of a report list. The header works out its height from the size each title needs,
// over its first and last hundred sections, again after every change of a section's size: a list of
// thousands of columns measured the same two hundred titles twice per build. Each title's size is kept,
// for every header of the program (the preview and its reversed view show the same titles), while the
// font, style and sort indicator it was measured with stay; a title the model gives a size, font or icon
// of its own is measured by the header itself.
class CabeceraReporte : public QHeaderView {
    Q_OBJECT
public:
    explicit CabeceraReporte(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
