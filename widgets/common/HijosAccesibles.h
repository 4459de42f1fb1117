#pragma once

#include <QAccessible>
#include <QHash>
#include <functional>

// The descriptions of the parts a widget draws rather than holds as widgets (cells, entries, tabs): each is
// made when first asked for and kept registered, so a reader gets the same one each time, until forgotten
// or until its keeper goes.
class HijosAccesibles {
public:
    HijosAccesibles() = default;
    HijosAccesibles(const HijosAccesibles&) = delete;
    HijosAccesibles& operator=(const HijosAccesibles&) = delete;
    ~HijosAccesibles() { olvidar(); }

    // The part kept under the key, made by hacer when first asked for.
    QAccessibleInterface* hijo(qint64 clave, const std::function<QAccessibleInterface*()>& hacer);
    void olvidar();

private:
    QHash<qint64, QAccessible::Id> m_ids;
};
