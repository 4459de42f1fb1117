/*
 * Forwards the head editors' wizard calls unchanged to the ctAsitente button bar it was built
 * with.
 */
#include "app/paso2/cabezas/AdaptadorAsistente.h"

#include "widgets/ctAsitente/ctAsitente.h"

void AdaptadorAsistente::setSiguienteEnabled(bool si) {
    m_barra->setBtSiguienteEnabled(si);
}

void AdaptadorAsistente::setAnteriorEnabled(bool si) {
    m_barra->setBtAnteriorEnabled(si);
}

void AdaptadorAsistente::setFocus() {
    m_barra->setFocus();
}
