/*
 * Forwards the wizard's next and back buttons' enabled state, and the focus, to the wrapped wizard
 * bar.
 */
#include "editors/cabezas/AdaptadorAsistente.h"

#include "controls/ctAsitente/ctAsitente.h"

void AdaptadorAsistente::setSiguienteEnabled(bool si) {
    m_barra->setBtSiguienteEnabled(si);
}

void AdaptadorAsistente::setAnteriorEnabled(bool si) {
    m_barra->setBtAnteriorEnabled(si);
}

void AdaptadorAsistente::setFocus() {
    m_barra->setFocus();
}
