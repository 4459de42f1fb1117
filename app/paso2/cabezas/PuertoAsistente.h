#pragma once

// What the head editors use of the wizard button bar.
class PuertoAsistente {
public:
    virtual ~PuertoAsistente() = default;
    virtual void setSiguienteEnabled(bool si) = 0;
    virtual void setAnteriorEnabled(bool si) = 0;
    virtual void setFocus() = 0;
};
