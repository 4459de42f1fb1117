// The saved check string read into marks: a million of them in a large project, so the usual parts
// (a letter and a "|") are read eight at once.
#include "core/proyecto/MarcasProyecto.h"

#include "core/trabajo/DescripcionTrabajo.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Eight usual parts (a letter and the next "|") from `p`, as the loop below reads them one by one;
// false, nothing written, when any of the eight is not one.
template <typename C> bool ochoMarcas(const C* p, MarcaGuardada* destino) {
    bool usuales = true;
    for (int k = 0; k < 8; ++k) {
        usuales &= (p[2 * k + 1] == C('|')) & (p[2 * k] != C('|'));
    }
    if (!usuales) {
        return false;
    }
    for (int k = 0; k < 8; ++k) {
        const C c = p[2 * k];
        destino[k] = c == C('S') ? MarcaGuardada::Si : (c == C('N') ? MarcaGuardada::No : MarcaGuardada::Otra);
    }
    return true;
}

#ifdef __SSE2__
// The file's bytes, sixteen at once: the bulk of a million marks.
template <> bool ochoMarcas<char>(const char* p, MarcaGuardada* destino) {
    static_assert(int(MarcaGuardada::No) == 0 && int(MarcaGuardada::Si) == 1 && int(MarcaGuardada::Otra) == 2);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i barras = _mm_cmpeq_epi8(v, _mm_set1_epi8('|'));
    // Odd bytes all "|", even bytes none.
    if (_mm_movemask_epi8(barras) != 0xAAAA) {
        return false;
    }
    const __m128i si = _mm_cmpeq_epi8(v, _mm_set1_epi8('S'));
    const __m128i no = _mm_cmpeq_epi8(v, _mm_set1_epi8('N'));
    const __m128i otra = _mm_andnot_si128(_mm_or_si128(si, no), _mm_set1_epi8(2));
    const __m128i marcas = _mm_or_si128(_mm_and_si128(si, _mm_set1_epi8(1)), otra);
    const __m128i pares = _mm_and_si128(marcas, _mm_set1_epi16(0x00FF));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destino), _mm_packus_epi16(pares, pares));
    return true;
}
#endif

// The marks of a check string in either form: the part after each "|" is one mark.
template <typename C> std::vector<MarcaGuardada> marcasDe(const C* p, qsizetype n) {
    std::vector<MarcaGuardada> marcas;
    // What stands before the first "|" is no mark.
    qsizetype primera = 0;
    while (primera < n && p[primera] != C('|')) {
        ++primera;
    }
    if (primera == n) {
        return marcas;
    }
    // Reserved once for the marks of usual parts (two characters each) and filled from a small batch
    // on the stack, so the million marks are written once; only empty parts grow it.
    marcas.reserve(std::size_t((n - primera) / 2 + 1));
    constexpr std::size_t kTanda = 512;
    MarcaGuardada tanda[kTanda];
    std::size_t m = 0;
    const auto lugar = [&](std::size_t cuantas) {
        if (m + cuantas > kTanda) {
            marcas.insert(marcas.end(), tanda, tanda + m);
            m = 0;
        }
        return tanda + m;
    };
    const auto marca = [](C c) {
        return c == C('S') ? MarcaGuardada::Si : (c == C('N') ? MarcaGuardada::No : MarcaGuardada::Otra);
    };
    qsizetype inicio = primera + 1;
    for (;;) {
        while (inicio + 16 <= n && ochoMarcas(p + inicio, lugar(8))) {
            m += 8;
            inicio += 16;
        }
        // One letter and the next "|", the usual part, without a search.
        if (inicio + 1 < n && p[inicio + 1] == C('|') && p[inicio] != C('|')) {
            *lugar(1) = marca(p[inicio]);
            ++m;
            inicio += 2;
            continue;
        }
        qsizetype fin = inicio;
        while (fin < n && p[fin] != C('|')) {
            ++fin;
        }
        *lugar(1) = fin - inicio == 1 ? marca(p[inicio]) : MarcaGuardada::Otra;
        ++m;
        if (fin >= n) {
            marcas.insert(marcas.end(), tanda, tanda + m);
            return marcas;
        }
        inicio = fin + 1;
    }
}

} // namespace

std::vector<MarcaGuardada> MarcasGuardadas(QStringView check) {
    return marcasDe(check.utf16(), check.size());
}

std::vector<MarcaGuardada> MarcasGuardadas(QByteArrayView check) {
    return marcasDe(check.data(), check.size());
}
