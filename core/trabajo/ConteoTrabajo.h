#pragma once

#include "core/base/ErrorEjecucion.h"

#include <QString>
#include <cstdint>
#include <optional>

// A count or position the user sets in a number box, read from the box's text once each time the text
// changes. A text that is no number, or a number beyond 32 bits, keeps the error reading it raised: a
// reader asking for the number meets that error at the moment it met it reading the text.
// The text itself is kept only when it is not the count's own form ("007", "+5", "2.5", a text beyond
// 32 bits, no number at all): a box or a project file that takes text as typed gets the same text back.
class ConteoTrabajo {
public:
    ConteoTrabajo() = default;
    explicit ConteoTrabajo(const QString& texto) { leer(texto); }

    // Reads the text as a whole number, halves to even (as CLng does).
    void leer(const QString& texto);
    // The text read: the count's own digits, or the text as it came when it was written otherwise.
    QString texto() const { return m_texto ? *m_texto : QString::number(m_valor); }
    // Read from the same text.
    bool operator==(const ConteoTrabajo& otro) const { return m_valor == otro.m_valor && m_texto == otro.m_texto; }
    // The count; Type mismatch (13) or Overflow (6) when the text was no 32-bit number.
    int32_t valor() const;
    // The count as a number box takes it: 0 when the text was no 32-bit number or lies above `tope`.
    int32_t valorHasta(double tope) const { return m_error || m_numero > tope ? 0 : m_valor; }
    // Whether the text read as a number at all (beyond 32 bits too).
    bool numerico() const { return m_numerico; }
    // The number the text read as, unrounded and unbounded (as CDbl gives it); 0 when it was none.
    double numero() const { return m_numero; }

private:
    int32_t m_valor = 0;
    double m_numero = 0;
    bool m_numerico = true;
    std::optional<ErrorEjecucion> m_error;
    std::optional<QString> m_texto;
};
