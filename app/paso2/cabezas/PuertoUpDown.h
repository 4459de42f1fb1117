#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// What the head editors use of a spin box; the window adapts its spin boxes to it.
class PuertoUpDown {
public:
    virtual ~PuertoUpDown() = default;
    virtual int32_t Value() const = 0;
    virtual void setValue(int32_t valor) = 0;
    virtual QString Text() const = 0;
    virtual void setText(const QString& texto) = 0;
    virtual int32_t max() const = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool si) = 0;
    virtual uint32_t ForeColor() const = 0;
    virtual void setFocus() = 0;
    // The control as placed on the window, for moving it between panels.
    virtual QWidget* widget() = 0;
};
