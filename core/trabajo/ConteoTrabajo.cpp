/*
 * Converts a count's text once, keeping its number, its rounded value and any conversion error for
 * later reads.
 */
#include "core/trabajo/ConteoTrabajo.h"

#include "core/base/Numeros.h"

void ConteoTrabajo::leer(const QString& texto) {
    m_valor = 0;
    m_numero = 0;
    m_error.reset();
    m_numerico = EsNumerico(texto);
    try {
        m_numero = CDbl(texto);
        m_valor = CLng(m_numero);
    } catch (const ErrorEjecucion& e) {
        m_error = e;
    }
    m_texto.reset();
    // "007" reads as 7, whose own digits differ, so the typed text is kept.
    if (m_error || texto != QString::number(m_valor)) {
        m_texto = texto;
    }
}

int32_t ConteoTrabajo::valor() const {
    if (m_error) {
        throw *m_error;
    }
    return m_valor;
}
