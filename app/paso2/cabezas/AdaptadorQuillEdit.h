#pragma once

#include "app/paso2/cabezas/PuertoTexto.h"

class QuillEditHost;

// A hosted text box of the control library as the head editors use it.
class AdaptadorQuillEdit : public PuertoTexto {
public:
    explicit AdaptadorQuillEdit(QuillEditHost* caja) : m_caja(caja) {}
    QString Text() const override;
    void setText(const QString& texto) override;
    bool Enabled() const override;
    void setEnabled(bool si) override;
    void setVisible(bool si) override;
    void setBorderColor(uint32_t color) override;
    void Refresh() override;
    void setFocus() override;
    void SeleccionarTodo() override;
    void siguienteFoco() override;

private:
    QuillEditHost* m_caja;
};
