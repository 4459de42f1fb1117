/*
 * Converts between UTF-16 text and Windows-1252 bytes. Decoding gives one unit per byte and looks
 * up only 0x80..0x9F in kAlto. Encoding turns each unit back into a byte through byteDe and writes
 * one "?" for a surrogate pair or for any unit the page lacks, so it never writes more bytes than
 * units. Both directions first try a 16-unit block that bloqueAscii copies whole when every unit
 * is below 0x80, and otherwise go one unit at a time.
 */
#include "core/base/Windows1252.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// 0x80..0x9F; the five holes map to the C1 control with the same number, as Windows does.
constexpr std::array<char16_t, 32> kAlto = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Plain ASCII, the bulk of every file, goes through in blocks the compiler turns into vector code
// (the blocks go through local arrays so it need not fear the output overlapping the input).
constexpr qsizetype kBloque = 16;

// Copies the 16 bytes widened only when their OR has no high bit, so one test covers the block; on
// false nothing is written to dst.
bool bloqueAscii(const unsigned char* src, char16_t* dst) {
    unsigned char b[kBloque];
    std::memcpy(b, src, sizeof b);
    unsigned char alto = 0;
    for (qsizetype k = 0; k < kBloque; ++k) {
        alto |= b[k];
    }
    if (alto >= 0x80) {
        return false;
    }
    char16_t o[kBloque];
    for (qsizetype k = 0; k < kBloque; ++k) {
        o[k] = b[k];
    }
    std::memcpy(dst, o, sizeof o);
    return true;
}

// The narrowing twin: returns false without writing when any of the 16 units is 0x80 or more.
bool bloqueAscii(const char16_t* src, char* dst) {
#ifdef __SSE2__
    // Sixteen characters checked and narrowed at once, as the loop below does one by one.
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 8));
    // Masking with 0xFF80 leaves a unit nonzero only when it is 0x80 or more; all 16 mask bits are
    // set only when every unit passes, and then the pack's saturation never applies.
    const __m128i altos = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(altos, _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(a, b));
    return true;
#else
    char16_t b[kBloque];
    std::memcpy(b, src, sizeof b);
    char16_t alto = 0;
    for (qsizetype k = 0; k < kBloque; ++k) {
        alto |= b[k];
    }
    if (alto >= 0x80) {
        return false;
    }
    char o[kBloque];
    for (qsizetype k = 0; k < kBloque; ++k) {
        o[k] = char(b[k]);
    }
    std::memcpy(dst, o, sizeof o);
    return true;
#endif
}

// Units in 0xA0..0xFF are their own byte; any other unit is searched in kAlto, whose index i gives
// the byte 0x80 + i, and a unit not found there, a lone surrogate included, gives "?".
char byteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (size_t i = 0; i < kAlto.size(); ++i) {
        if (kAlto[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString decodificarWindows1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    decodificarWindows1252(QByteArrayView(bytes), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void decodificarWindows1252(QByteArrayView bytes, char16_t* dst) {
    const qsizetype n = bytes.size();
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    // After a failed block the loop decodes one byte and tries a block again at the next position,
    // so plain text goes back to the fast path once 16 ASCII bytes lie ahead.
    while (i < n) {
        if (i + kBloque <= n && bloqueAscii(src + i, dst + i)) {
            i += kBloque;
            continue;
        }
        const unsigned char b = src[i];
        dst[i] = (b >= 0x80 && b < 0xA0) ? kAlto[b - 0x80] : char16_t(b);
        ++i;
    }
}

// A surrogate pair takes two units and gives one byte, so the end returned can fall short of dst +
// texto.size().
char* codificarWindows1252(QStringView texto, char* dst) {
    const qsizetype n = texto.size();
    const char16_t* src = texto.utf16();
    qsizetype i = 0;
    while (i < n) {
        if (i + kBloque <= n && bloqueAscii(src + i, dst)) {
            i += kBloque;
            dst += kBloque;
            continue;
        }
        const char16_t c = src[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            ++i; // one character outside the page, one "?"
            *dst++ = '?';
        } else {
            *dst++ = byteDe(c);
        }
        ++i;
    }
    return dst;
}

void anexarWindows1252(QByteArray& destino, QStringView texto) {
    const qsizetype base = destino.size();
    // Grows by one byte per unit, the most the encoder writes, and trims afterwards; e.g. four
    // units holding one surrogate pair give three bytes, so one byte is cut.
    destino.resize(base + texto.size());
    const char* fin = codificarWindows1252(texto, destino.data() + base);
    if (fin != destino.constData() + destino.size()) {
        destino.resize(fin - destino.constData());
    }
}

bool cabeEnWindows1252(QStringView texto) {
    const char16_t* src = texto.utf16();
    const qsizetype n = texto.size();
    char ascii[kBloque];
    for (qsizetype i = 0; i < n; ++i) {
        if (i + kBloque <= n && bloqueAscii(src + i, ascii)) {
            // Skips the rest of the block; the loop's own ++i makes the last step.
            i += kBloque - 1;
            continue;
        }
        const char16_t c = src[i];
        // A literal "?" passes because it comes back unchanged; any other unit that byteDe turns
        // into "?" fails, each half of a surrogate pair included.
        if (c != u'?' && byteDe(c) == '?') {
            return false;
        }
    }
    return true;
}

QByteArray codificarWindows1252(QStringView text) {
    QByteArray out;
    anexarWindows1252(out, text);
    return out;
}
