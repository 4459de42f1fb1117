/*
 * Reads project-file values held either as UTF-16 slices of an INI text or as raw Windows-1252
 * bytes, decoding bytes only when a caller needs text. Byte values are widened as ASCII when
 * possible and otherwise decoded as Windows-1252; either way one byte gives one UTF-16 unit, so
 * sizes match across both forms. ClavesSeccion turns up to 32 key names into length bitmasks and
 * lower-case 16-byte patterns for word-wide matching. FuenteIniFile answers each lookup from an
 * IniFile in memory, and TextoNumerado builds numbered names on the stack.
 */
#include "core/proyecto/FuenteProyecto.h"

#include "core/base/Windows1252.h"
#include "core/proyecto/AsciiCorto.h"

#include <algorithm>
#include <charconv>
#include <cstring>

QString ValorProyecto::texto() const {
    if (!m_enBytes) {
        return m_texto.toString();
    }
    if (m_bytes.isEmpty()) {
        return QStringView(u"").toString();
    }
    // One byte gives one character, so the string is sized to the byte count up front and filled
    // without first being zeroed.
    QString t(m_bytes.size(), Qt::Uninitialized);
    decodificarEn(reinterpret_cast<char16_t*>(t.data()));
    return t;
}

void ValorProyecto::decodificarEn(char16_t* destino) const {
    if (!m_enBytes) {
        std::copy(m_texto.utf16(), m_texto.utf16() + m_texto.size(), destino);
    } else if (!EnsancharAscii(m_bytes, destino)) {
        decodificarWindows1252(m_bytes, destino);
    }
}

bool ValorProyecto::es(QLatin1StringView ascii) const {
    if (m_enBytes) {
        return m_bytes.size() == ascii.size() && std::memcmp(m_bytes.data(), ascii.data(), size_t(ascii.size())) == 0;
    }
    return m_texto == ascii;
}

bool ValorProyecto::mismoTexto(const ValorProyecto& otro) const {
    // Sizes are comparable across forms because each byte stands for one character.
    if (size() != otro.size()) {
        return false;
    }
    if (m_enBytes && otro.m_enBytes) {
        return std::memcmp(m_bytes.data(), otro.m_bytes.data(), size_t(size())) == 0;
    }
    // Mixed forms are both brought to UTF-16 before comparing.
    const Utf16 a(*this);
    const Utf16 b(otro);
    return a.vista() == b.vista();
}

qsizetype ValorProyecto::indexOf(char c, qsizetype desde) const {
    if (!m_enBytes) {
        return m_texto.indexOf(QLatin1Char(c), desde);
    }
    // `desde` must lie between 0 and size(); memchr scans only the rest of the bytes.
    const auto* p = static_cast<const char*>(std::memchr(m_bytes.data() + desde, c, size_t(m_bytes.size() - desde)));
    return p ? p - m_bytes.data() : -1;
}

ValorProyecto ValorProyecto::sliced(qsizetype desde, qsizetype largo) const {
    return m_enBytes ? ValorProyecto(m_bytes.sliced(desde, largo)) : ValorProyecto(m_texto.sliced(desde, largo));
}

ValorProyecto::Utf16::Utf16(const ValorProyecto& v) {
    if (!v.m_enBytes) {
        m_vista = v.m_texto;
        return;
    }
    // Byte values of up to 64 bytes are decoded into the stack buffer; the view then points into
    // this object, which is why it cannot be copied.
    if (v.m_bytes.size() <= qsizetype(std::size(m_corto))) {
        decodificarWindows1252(v.m_bytes, m_corto);
        m_vista = QStringView(m_corto, v.m_bytes.size());
        return;
    }
    m_largo = v.texto();
    m_vista = m_largo;
}

ClavesSeccion::ClavesSeccion(std::span<const Nombre* const> claves)
    : m_claves(claves.first(std::min<size_t>(claves.size(), 32))) {
    for (size_t k = 0; k < m_claves.size(); ++k) {
        const QStringView n = m_claves[k]->texto;
        Forma& f = m_formas[k];
        f.palabras = false;
        // Empty names and names of 32 or more characters get no length bit and no word pattern.
        if (n.isEmpty() || n.size() >= qsizetype(m_porLargo.size())) {
            continue;
        }
        m_porLargo[size_t(n.size())] |= 1u << k;
        // For "Min", minusculas holds "min", letras holds 0x20 on its three bytes and largo holds
        // 0xFF on them, so a file's "MIN" masked and or-ed gives "min" while the bytes after the
        // name are masked to zero on both sides. Both sides are copied into the words with memcpy,
        // so byte order agrees.
        f.palabras = n.size() <= 16 && std::all_of(n.begin(), n.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!f.palabras) {
            continue;
        }
        unsigned char minusculas[16] = {}, letras[16] = {}, largo[16] = {};
        for (qsizetype i = 0; i < n.size(); ++i) {
            const char16_t c = n[i].unicode();
            // Only A–Z and a–z fall in this range after or-ing with 0x20.
            const bool letra = (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
            minusculas[i] = static_cast<unsigned char>(letra ? (c | 0x20) : c);
            letras[i] = letra ? 0x20 : 0;
            largo[i] = 0xFF;
        }
        std::memcpy(f.minusculas, minusculas, 16);
        std::memcpy(f.letras, letras, 16);
        std::memcpy(f.largo, largo, 16);
    }
}

qsizetype FuenteProyecto::seccionNumerada(int n) const {
    const TextoNumerado s(u"", n);
    return seccion(Nombre(s.vista()));
}

FuenteProyecto::Valor FuenteProyecto::valor(qsizetype seccion, const Nombre& clave) const {
    const Nombre* nombres[] = {&clave};
    Valor v;
    leer(seccion, ClavesSeccion(nombres), std::span<Valor>(&v, 1));
    return v;
}

qsizetype FuenteIniFile::seccion(const Nombre& nombre) const {
    return m_ini.posicionSeccion(nombre);
}

void FuenteIniFile::leer(qsizetype seccion, const ClavesSeccion& claves, std::span<Valor> valores) const {
    for (size_t i = 0; i < claves.size(); ++i) {
        const std::optional<QStringView> v = m_ini.vista(seccion, *claves.claves()[i]);
        // A key missing from the section leaves its slot empty.
        valores[i] = v ? Valor(ValorProyecto(*v)) : std::nullopt;
    }
}

void FuenteIniFile::filas(qsizetype seccion, int paginas, const std::function<void(int, ValorProyecto)>& fila) const {
    // Every r is looked up in turn, so the cost grows with `paginas` even when few rows exist.
    for (int r = 1; r <= paginas; ++r) {
        const TextoNumerado clave(u"fila ", r);
        if (const std::optional<QStringView> v = m_ini.vista(seccion, Nombre(clave.vista()))) {
            fila(r, ValorProyecto(*v));
        }
    }
}

TextoNumerado::TextoNumerado(QStringView prefijo, int n) {
    // The prefix and up to 11 digits must fit in the 32 units; for ("fila ", 12) the name is "fila
    // 12" and m_largo is 7.
    std::copy(prefijo.utf16(), prefijo.utf16() + prefijo.size(), m_texto);
    char d[12];
    const auto r = std::to_chars(d, d + sizeof d, n);
    m_largo = prefijo.size();
    for (const char* c = d; c != r.ptr; ++c) {
        m_texto[m_largo++] = char16_t(*c);
    }
}
