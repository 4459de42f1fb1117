/*
 * Declares the adapter that lets code written against PuertoLista drive an McListBox, each
 * override mapping onto one list call.
 */
#pragma once

#include "app/paso2/cabezas/PuertoLista.h"

class McListBox;

// The owner-drawn list as the head editors use it.
class AdaptadorMcListBox : public PuertoLista {
public:
    // No destructor deletes m_lista, so the list must outlive the adapter.
    explicit AdaptadorMcListBox(McListBox* lista) : m_lista(lista) {}

    void Clear() override;
    // A default argument binds to the static type: a call through PuertoLista uses that
    // interface's default, not this -1.
    void AddItem(const QString& texto, int icono = -1) override;
    int32_t ListCount() const override;
    QString List(int32_t i) const override;
    void setList(int32_t i, const QString& texto) override;
    int ListIcon(int32_t i) const override;
    void setListIcon(int32_t i, int icono) override;
    int32_t ListIndex() const override;
    void setListIndex(int32_t i) override;
    QString Text() const override;
    bool Selected(int32_t i) const override;
    void setSelected(int32_t i, bool si) override;
    int32_t SelCount() const override;
    int32_t SelItem(int32_t j) const override;
    void DesSelectAll() override;
    void setMultiSelect(bool si) override;
    void Refresh() override;
    QString Tag() const override;
    void setTag(const QString& tag) override;
    bool Visible() const override;
    void setFocus() override;

private:
    McListBox* m_lista;
};
