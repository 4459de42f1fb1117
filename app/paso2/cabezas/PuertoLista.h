/*
 * Abstract list interface the head editors drive. Through it they clear and fill items with text
 * and an icon, and read or change each item's text, icon and selection. It also covers the current
 * index, multi-select mode, a tag string, visibility and focus. Every index is an int32_t counted
 * from 0, and every method is pure virtual.
 */
#pragma once

#include <QString>
#include <cstdint>

// What the head editors use of an owner-drawn list (items from 0).
class PuertoLista {
public:
    virtual ~PuertoLista() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& texto, int icono = -1) = 0;
    virtual int32_t ListCount() const = 0;
    virtual QString List(int32_t i) const = 0;
    virtual void setList(int32_t i, const QString& texto) = 0;
    virtual int ListIcon(int32_t i) const = 0;
    virtual void setListIcon(int32_t i, int icono) = 0;
    virtual int32_t ListIndex() const = 0;
    virtual void setListIndex(int32_t i) = 0;
    virtual QString Text() const = 0;
    virtual bool Selected(int32_t i) const = 0;
    virtual void setSelected(int32_t i, bool si) = 0;
    virtual int32_t SelCount() const = 0;
    virtual int32_t SelItem(int32_t j) const = 0;
    virtual void DesSelectAll() = 0;
    virtual void setMultiSelect(bool si) = 0;
    virtual void Refresh() = 0;
    virtual QString Tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    virtual bool Visible() const = 0;
    virtual void setFocus() = 0;
};
