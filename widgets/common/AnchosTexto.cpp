#include "widgets/common/AnchosTexto.h"

#include <cmath>

namespace {

// The tables hold the characters of Latin-1.
constexpr int kCaracteres = 0x100;

// Printable Latin-1 without the soft hyphen, which shapes as a hidden break. ("ff", which starts the
// three-letter ligatures of some fonts, is left to shaping where the text is walked.)
bool simple(char16_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF && c != 0xAD);
}

int sesentaCuatroavos(qreal pixeles) {
    return int(std::lround(pixeles * 64.0));
}

} // namespace

AnchosTexto::AnchosTexto(const QFontMetrics& metricas, const QFont& fuente, int puntos)
    : m_fuente(fuente), m_puntos(puntos), m_enteras(metricas), m_metricas(metricas), m_avances(kCaracteres, kSinMedir) {
}

int AnchosTexto::avance(char16_t c) {
    int& a = m_avances[c];
    if (a == kSinMedir) {
        a = sesentaCuatroavos(m_metricas.horizontalAdvance(QChar(c)));
    }
    return a;
}

int AnchosTexto::ajustePar(char16_t a, char16_t b) {
    int& ajuste = m_pares[size_t(a) * kCaracteres + b];
    if (ajuste == kSinMedir) {
        const char16_t par[2] = {a, b};
        ajuste = sesentaCuatroavos(m_metricas.horizontalAdvance(QString(reinterpret_cast<const QChar*>(par), 2))) -
                 avance(a) - avance(b);
    }
    return ajuste;
}

int AnchosTexto::ancho(const QString& texto) {
    const char16_t* c = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!simple(c[i]) || (i > 0 && c[i] == u'f' && c[i - 1] == u'f')) {
            return m_enteras.horizontalAdvance(texto);
        }
    }
    if (m_pares.empty()) {
        m_pares.assign(size_t(kCaracteres) * kCaracteres, kSinMedir);
    }
    long long total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int a = m_avances[c[i]];
        total += a != kSinMedir ? a : avance(c[i]);
        if (i > 0) {
            const int p = m_pares[size_t(c[i - 1]) * kCaracteres + c[i]];
            total += p != kSinMedir ? p : ajustePar(c[i - 1], c[i]);
        }
    }
    // Rounded as the text engine rounds its fixed-point width: halves go up.
    return int((total + 32) >> 6);
}
