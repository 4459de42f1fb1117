#pragma once

#include "app/paso2/cabezas/PuertoAsistente.h"

class ctAsitente;

// The wizard button bar as the head editors use it.
class AdaptadorAsistente : public PuertoAsistente {
public:
    explicit AdaptadorAsistente(ctAsitente* barra) : m_barra(barra) {}
    void setSiguienteEnabled(bool si) override;
    void setAnteriorEnabled(bool si) override;
    void setFocus() override;

private:
    ctAsitente* m_barra;
};
