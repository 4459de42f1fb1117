/*
 * Implements the list port for the head editors by passing each call straight to the wrapped
 * McListBox; AddItem always passes -1 as the list's middle argument, and the tag goes through the
 * shared TagControl helpers.
 */
#include "app/paso2/cabezas/AdaptadorMcListBox.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/Controles.h"

void AdaptadorMcListBox::Clear() {
    m_lista->Clear();
}

void AdaptadorMcListBox::AddItem(const QString& texto, int icono) {
    m_lista->AddItem(texto, -1, icono);
}

int32_t AdaptadorMcListBox::ListCount() const {
    return m_lista->ListCount();
}

QString AdaptadorMcListBox::List(int32_t i) const {
    return m_lista->List(i);
}

void AdaptadorMcListBox::setList(int32_t i, const QString& texto) {
    m_lista->setList(i, texto);
}

int AdaptadorMcListBox::ListIcon(int32_t i) const {
    return m_lista->ListIcon(i);
}

void AdaptadorMcListBox::setListIcon(int32_t i, int icono) {
    m_lista->setListIcon(i, icono);
}

int32_t AdaptadorMcListBox::ListIndex() const {
    return m_lista->ListIndex();
}

void AdaptadorMcListBox::setListIndex(int32_t i) {
    m_lista->setListIndex(i);
}

QString AdaptadorMcListBox::Text() const {
    return m_lista->Text();
}

bool AdaptadorMcListBox::Selected(int32_t i) const {
    return m_lista->Selected(i);
}

void AdaptadorMcListBox::setSelected(int32_t i, bool si) {
    m_lista->setSelected(i, si);
}

int32_t AdaptadorMcListBox::SelCount() const {
    return m_lista->SelCount();
}

int32_t AdaptadorMcListBox::SelItem(int32_t j) const {
    // An index the list rejects with ErrorEjecucion comes back as -1 instead of an exception, so
    // callers must test for -1.
    try {
        return m_lista->SelItem(j);
    } catch (const ErrorEjecucion&) {
        return -1;
    }
}

void AdaptadorMcListBox::DesSelectAll() {
    m_lista->DesSelectAll();
}

void AdaptadorMcListBox::setMultiSelect(bool si) {
    m_lista->setMultiSelect(si);
}

void AdaptadorMcListBox::Refresh() {
    m_lista->Refresh();
}

QString AdaptadorMcListBox::Tag() const {
    return TagControl(m_lista);
}

void AdaptadorMcListBox::setTag(const QString& tag) {
    setTagControl(m_lista, tag);
}

bool AdaptadorMcListBox::Visible() const {
    // isHidden reflects only the list's own hidden flag, so the list counts as visible even while
    // an ancestor hides it.
    return !m_lista->isHidden();
}

void AdaptadorMcListBox::setFocus() {
    m_lista->setFocus();
}
