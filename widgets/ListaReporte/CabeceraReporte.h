#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>

// The column header of a report list. The header works out its height from the size each title needs,
// over its first and last hundred sections, again after every change of a section's size: a list of
// thousands of columns measured the same two hundred titles twice per build. Each title's size is kept
// while the header's font, style and sort indicator stay as they were; a title the model gives a size,
// font or icon of its own is measured by the header itself.
class CabeceraReporte : public QHeaderView {
    Q_OBJECT
public:
    explicit CabeceraReporte(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    mutable QHash<QString, QSize> m_medidas;
    mutable QFont m_fuente;
    mutable QPointer<QStyle> m_estilo;
    mutable bool m_indicador = false;
};
