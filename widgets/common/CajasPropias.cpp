/*
 * Wraps calls into the program's own controls so the runtime errors they raise do not escape: a
 * failed selection read gives -1, and a refused text or border colour is dropped.
 */
#include "widgets/common/CajasPropias.h"

#include "core/base/ErrorEjecucion.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"

int32_t ElementoSeleccionado(const McListBox& lista, int32_t posicion) {
    try {
        return lista.SelItem(posicion);
    } catch (const ErrorEjecucion&) {
        return -1;
    }
}

void PonerTextoCaja(QuillEditHost& caja, const QString& texto) {
    try {
        caja.setText(texto);
    } catch (const ErrorEjecucion&) {
    }
}

void PonerBordeCaja(QuillEditHost& caja, uint32_t color) {
    try {
        caja.setBorderColor(color);
    } catch (const ErrorEjecucion&) {
    }
}

void PasarAlSiguiente(QWidget& caja) {
    // The walk goes once round the focus chain, skips the box's own children and stops on
    // returning to the box.
    for (QWidget* s = caja.nextInFocusChain(); s && s != &caja; s = s->nextInFocusChain()) {
        if (!caja.isAncestorOf(s) && (s->focusPolicy() & Qt::TabFocus) && s->isEnabled() && s->isVisible()) {
            s->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
