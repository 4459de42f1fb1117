#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Table cells and keys are mostly a few plain ASCII characters: too short for the code page's blocks of
// sixteen, so each text is done in blocks of eight (or four), the last block overlapping the one before
// it. A text with any other character gives false, and the caller takes the code page's full road.

namespace ascii_corto {

// Whether the n (4 or 8) characters from `p` are ASCII other than CR and LF; if so, narrowed to `d`.
template <int n> inline bool angostarBloque(const char16_t* p, char* d) {
#ifdef __SSE2__
    const __m128i v = n == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
                             : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i malos =
        _mm_or_si128(_mm_and_si128(v, _mm_set1_epi16(short(0xFF80))),
                     _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\n'))));
    // Only the n characters loaded count (a 4-block leaves the upper half zero).
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(malos, _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    const __m128i b = _mm_packus_epi16(v, v);
    if constexpr (n == 8) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), b);
    } else {
        const int w = _mm_cvtsi128_si32(b);
        std::memcpy(d, &w, 4);
    }
    return true;
#else
    char o[n];
    for (int i = 0; i < n; ++i) {
        if (p[i] >= 0x80 || p[i] == u'\r' || p[i] == u'\n') {
            return false;
        }
        o[i] = char(p[i]);
    }
    std::memcpy(d, o, n);
    return true;
#endif
}

// Whether the n (4 or 8) bytes from `p` are ASCII; if so, widened to `d`.
template <int n> inline bool ensancharBloque(const char* p, char16_t* d) {
#ifdef __SSE2__
    const __m128i v = n == 8 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)) : _mm_cvtsi32_si128([p] {
        int w;
        std::memcpy(&w, p, 4);
        return w;
    }());
    if (_mm_movemask_epi8(v) != 0) {
        return false;
    }
    const __m128i a = _mm_unpacklo_epi8(v, _mm_setzero_si128());
    if constexpr (n == 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), a);
    } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), a);
    }
    return true;
#else
    char16_t o[n];
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80) {
            return false;
        }
        o[i] = b;
    }
    std::memcpy(d, o, sizeof o);
    return true;
#endif
}

// Runs `bloque<8>` over [0, n) (or `bloque<4>` when n < 8), the last block ending at n.
template <typename Bloque> inline bool enBloques(qsizetype n, Bloque&& bloque) {
    if (n < 4) {
        return false;
    }
    const int paso = n >= 8 ? 8 : 4;
    for (qsizetype i = 0;; i += paso) {
        const qsizetype j = std::min(i, n - paso);
        if (!(paso == 8 ? bloque.template operator()<8>(j) : bloque.template operator()<4>(j))) {
            return false;
        }
        if (j + paso == n) {
            return true;
        }
    }
}

} // namespace ascii_corto

// Writes `texto` at `destino` one byte per character when it is plain ASCII without CR or LF (the
// bytes its code page and its one-line form give); false otherwise, with `destino` left dirty.
// Texts under four characters always give false.
inline bool AngostarAscii(QStringView texto, char* destino) {
    const char16_t* p = texto.utf16();
    return ascii_corto::enBloques(
        texto.size(), [p, destino]<int n>(qsizetype j) { return ascii_corto::angostarBloque<n>(p + j, destino + j); });
}

// Writes `bytes` at `destino` one character per byte when they are plain ASCII; false otherwise, with
// `destino` left dirty. Fewer than four bytes always give false.
inline bool EnsancharAscii(QByteArrayView bytes, char16_t* destino) {
    const char* p = bytes.data();
    return ascii_corto::enBloques(
        bytes.size(), [p, destino]<int n>(qsizetype j) { return ascii_corto::ensancharBloque<n>(p + j, destino + j); });
}
