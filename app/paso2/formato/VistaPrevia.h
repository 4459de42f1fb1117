#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The one-line format preview under the head editors.

struct TextosFormato {
    QString antes;       // txAntes
    QString serie1;      // txSerie1
    QString inicioSerie; // txInic: the start character itself, not a computed series text
    QString serie2;      // txSerie2
    QString despues;     // txDespues
    int colocacion = 0;  // Option3: 0 before the number, 1 after it, 2 both sides
};

// Counts above this cannot be shown: the fill is built for a 16-bit count.
constexpr int32_t kCifrasMaximasVista = 32767;

// "Vista previa: " (or "Preview: " with the English language file) and the start value formatted as
// the records are: filled to the digit count and cut to it, between the texts and the series start.
// Nothing when the digit count is above kCifrasMaximasVista.
std::optional<QString> TextoVistaPrevia(int32_t inicio, int32_t cifras, const QString& relleno,
                                        const TextosFormato& textos);
