#pragma once

#include <QString>
#include <functional>

class QWidget;

// The status hints a page gives its own controls beyond the rules every control of a kind follows: a move
// over the control clears the line, shows the control's hint text (its Tag), or shows a text computed then.
class AyudaControles {
public:
    virtual ~AyudaControles() = default;

    virtual void setLimpiaLinea(QWidget* control) = 0;
    virtual void setMuestraTag(QWidget* control) = 0;
    virtual void setTextoCalculado(QWidget* control, std::function<QString()> texto) = 0;
};
