/*
 * Remembers the screen pointer before the first change and restores it on destruction.
 */
#include "widgets/common/CRaton.h"

#include "platform/Puntero.h"

CRaton::~CRaton() {
    if (m_recordado) {
        setPunteroPantalla(*m_recordado);
    }
}

void CRaton::setDefPuntero(int puntero) {
    // Only the first call remembers, so later calls still restore the first pointer.
    if (!m_recordado) {
        m_recordado = PunteroPantalla();
    }
    setPunteroPantalla(puntero);
}
