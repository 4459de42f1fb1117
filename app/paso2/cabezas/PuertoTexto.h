#pragma once

#include <QString>
#include <cstdint>

// What the head editors use of a text box with a drawn border.
class PuertoTexto {
public:
    virtual ~PuertoTexto() = default;
    virtual QString Text() const = 0;
    virtual void setText(const QString& texto) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool si) = 0;
    virtual void setVisible(bool si) = 0;
    virtual void setBorderColor(uint32_t color) = 0;
    virtual void Refresh() = 0;
    virtual void setFocus() = 0;
    // Selects the whole text, so that typing replaces it.
    virtual void SeleccionarTodo() = 0;
    // Moves the focus on to the next control, as a Tab key stroke would.
    virtual void siguienteFoco() = 0;
};
