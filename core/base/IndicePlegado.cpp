/*
 * Folds names letter by letter for hashing and comparing, and regrows the open-addressing table of
 * IndicePlegado. HashPlegado and IgualesPlegados fold each letter through the same plegada step,
 * so two names IgualesPlegados calls equal also get the same hash. The index depends on this,
 * because it compares names only where the stored hashes match.
 */
#include "core/base/IndicePlegado.h"

#include <QChar>
#include <bit>

namespace {

// One letter folded; plain ASCII, the bulk of every file, needs no table.
inline char32_t plegada(char32_t c) {
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z') ? c + 0x20 : c;
    }
    return QChar::toCaseFolded(c);
}

// The next letter of a name, a surrogate pair read as one.
inline char32_t siguiente(const QChar*& p, const QChar* fin) {
    const char16_t u = p->unicode();
    ++p;
    if (QChar::isHighSurrogate(u) && p != fin && p->isLowSurrogate()) {
        // A high surrogate followed by a low one is read as one code point. An unpaired surrogate
        // is returned by itself.
        return QChar::surrogateToUcs4(u, (p++)->unicode());
    }
    return u;
}

} // namespace

uint32_t HashPlegado(QStringView nombre) {
    uint32_t h = 2166136261u;
    const QChar* p = nombre.begin();
    const QChar* fin = nombre.end();
    while (p != fin) {
        const char16_t u = p->unicode();
        if (u < 0x80) {
            h = (h ^ ((u >= u'A' && u <= u'Z') ? u + 0x20u : u)) * 16777619u;
            ++p;
        } else {
            h = (h ^ plegada(siguiente(p, fin))) * 16777619u;
        }
    }
    // Mixes the high bits into the low bits, which the index masks off to choose a slot.
    return h ^ (h >> 15);
}

bool IgualesPlegados(QStringView a, QStringView b) {
    const QChar* p = a.begin();
    const QChar* q = b.begin();
    while (p != a.end() && q != b.end()) {
        const char16_t x = p->unicode();
        const char16_t y = q->unicode();
        // Equal ASCII units need no folding. Any other pair goes through folding, including ASCII
        // letters that differ only in case.
        if (x == y && x < 0x80) {
            ++p;
            ++q;
            continue;
        }
        if (plegada(siguiente(p, a.end())) != plegada(siguiente(q, b.end()))) {
            return false;
        }
    }
    return p == a.end() && q == b.end();
}

void IndicePlegado::preparar(qsizetype cantidad) {
    // The size is a power of two, so the mask works, and at least twice cantidad, so the table is
    // at most half full. For example, 5 names give 10, rounded up to 16, and 3 names give 8.
    m_casillas.assign(std::bit_ceil(size_t(std::max<qsizetype>(8, cantidad * 2))), Casilla{});
    m_usadas = 0;
}

void IndicePlegado::crecer() {
    std::vector<Casilla> viejas = std::move(m_casillas);
    // Doubling keeps the size a power of two, and an empty table grows to 8.
    m_casillas.assign(std::max<size_t>(8, viejas.size() * 2), Casilla{});
    for (const Casilla& c : viejas) {
        if (c.pos >= 0) {
            size_t i = c.hash & mascara();
            // Old entries are placed by their stored hash alone. They are already unique, so no
            // names need comparing.
            while (m_casillas[i].pos >= 0) {
                i = (i + 1) & mascara();
            }
            m_casillas[i] = c;
        }
    }
}
