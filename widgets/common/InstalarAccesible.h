#pragma once

#include <QAccessible>

// Registers Accesible as the description of every widget of class Vista (its own class, not a subclass's)
// once; later calls do nothing.
template <class Vista, class Accesible> void InstalarAccesible() {
    static const bool instalada = [] {
        QAccessible::installFactory([](const QString& clase, QObject* objeto) -> QAccessibleInterface* {
            if (clase == QLatin1String(Vista::staticMetaObject.className()) && objeto && objeto->isWidgetType()) {
                return new Accesible(static_cast<Vista*>(objeto));
            }
            return nullptr;
        });
        return true;
    }();
    (void)instalada;
}
