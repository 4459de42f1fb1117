#pragma once

#include <QAccessible>

// A screen reader listening while it lives: the toolkit's accessibility turned on, as the desktop's
// accessibility service does when one starts, and off again after.
class LectorPantalla {
public:
    LectorPantalla() { QAccessible::setActive(true); }
    ~LectorPantalla() { QAccessible::setActive(false); }
    LectorPantalla(const LectorPantalla&) = delete;
    LectorPantalla& operator=(const LectorPantalla&) = delete;
};
