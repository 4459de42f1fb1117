/*
 * Keeps one registered accessible interface per key, found again through the Id the toolkit hands
 * out.
 */
#include "widgets/common/HijosAccesibles.h"

QAccessibleInterface* HijosAccesibles::hijo(qint64 clave, const std::function<QAccessibleInterface*()>& hacer) {
    // A key not yet kept reads as 0 and falls through to hacer, whose interface is then registered
    // and kept.
    if (const auto id = m_ids.value(clave, 0)) {
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* nuevo = hacer();
    m_ids.insert(clave, QAccessible::registerAccessibleInterface(nuevo));
    return nuevo;
}

void HijosAccesibles::olvidar() {
    for (QAccessible::Id id : std::as_const(m_ids)) {
        // Deleting through the toolkit unregisters each interface; clearing the hash lets hijo
        // make fresh ones afterwards.
        QAccessible::deleteAccessibleInterface(id);
    }
    m_ids.clear();
}
