/*
 * Presents an upDown spin box through the PuertoUpDown port, so the head editors reach its value,
 * text, upper limit, enabled state, colour, focus and widget without handling the box itself.
 */
#pragma once

#include "app/paso2/cabezas/PuertoUpDown.h"

class upDown;

// The spin box as the head editors use it.
class AdaptadorUpDown : public PuertoUpDown {
public:
    explicit AdaptadorUpDown(upDown* caja) : m_caja(caja) {}
    int32_t Value() const override;
    void setValue(int32_t valor) override;
    QString Text() const override;
    void setText(const QString& texto) override;
    int32_t max() const override;
    bool Enabled() const override;
    void setEnabled(bool si) override;
    uint32_t ForeColor() const override;
    void setFocus() override;
    QWidget* widget() override;

private:
    upDown* m_caja;
};
