#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <vector>

// The width QFontMetrics::horizontalAdvance gives a text, worked out from the advance of each character
// and the change each pair of neighbours makes (kerning, a two-letter ligature), both measured once per
// font. Shaping each text costs some microseconds, and a header of thousands of field names is measured
// at every preview build. Texts with anything that shapes beyond a pair (tabs, marks, other scripts,
// the "ff" of a three-letter ligature) are shaped as before.
class AnchosTexto {
public:
    // Measures as `metricas` does; `fuente` and `puntos` name what it was made for.
    AnchosTexto(const QFontMetrics& metricas, const QFont& fuente, int puntos);

    // The text's width in whole pixels, as QFontMetrics::horizontalAdvance rounds it.
    int ancho(const QString& texto);
    const QFont& fuente() const { return m_fuente; }
    int puntos() const { return m_puntos; }

private:
    static constexpr int kSinMedir = -0x7FFFFFFF;
    // Measured at first use, in 1/64 pixel.
    int avance(char16_t c);
    int ajustePar(char16_t a, char16_t b);

    QFont m_fuente;
    int m_puntos = 0;
    QFontMetrics m_enteras;
    QFontMetricsF m_metricas;
    std::vector<int> m_avances;
    std::vector<int> m_pares;
};
