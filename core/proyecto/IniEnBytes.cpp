#include "core/proyecto/IniEnBytes.h"

#include "core/base/Windows1252.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

inline bool esBlanco(char c) {
    return c == ' ' || c == '\t';
}

// The first `c` in [p, fin), or fin. Lines are short: the first bytes are searched sixteen at a time
// in place, and only a long line (the marks) goes to the library's search.
inline const char* primero(const char* p, const char* fin, char c) {
#ifdef __SSE2__
    const __m128i buscado = _mm_set1_epi8(c);
    for (int n = 0; n < 4 && fin - p >= 16; ++n, p += 16) {
        const auto* bloque = reinterpret_cast<const __m128i*>(p);
        if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(bloque), buscado))) {
            return p + std::countr_zero(unsigned(m));
        }
    }
    if (fin - p >= 16) {
        const void* r = std::memchr(p, c, size_t(fin - p));
        return r ? static_cast<const char*>(r) : fin;
    }
#endif
    while (p < fin && *p != c) {
        ++p;
    }
    return p;
}

// The slice [a, b) without spaces and tabs at either end, as the INI layer trims.
inline void recortar(const char*& a, const char*& b) {
    while (a < b && esBlanco(*a)) {
        ++a;
    }
    while (b > a && esBlanco(b[-1])) {
        --b;
    }
}

// "fila r" in any letter case with r written plainly (no sign, blank or leading zero), r from 1 to
// `hasta`; 0 for any other key.
int numeroDeFila(QByteArrayView clave, int hasta) {
    constexpr qsizetype kPrefijo = 5;
    if (clave.size() <= kPrefijo || clave.size() > kPrefijo + 9 ||
        !ClavePlegadaIgual(clave.first(kPrefijo), u"fila ") || clave[kPrefijo] == '0') {
        return 0;
    }
    int64_t r = 0;
    for (qsizetype i = kPrefijo; i < clave.size(); ++i) {
        const char c = clave[i];
        if (c < '0' || c > '9') {
            return 0;
        }
        r = r * 10 + (c - '0');
    }
    return r <= hasta ? int(r) : 0;
}

// A section name that is a number written plainly ("0", "12"; no sign, blank or leading zero), else -1;
// the name as the file's bytes (an ASCII digit is the same byte there) or as text.
template <typename C> int numeroDeSeccion(const C* nombre, qsizetype largo) {
    if (largo == 0 || largo > 9 || (nombre[0] == C('0') && largo > 1)) {
        return -1;
    }
    int n = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        const auto c = static_cast<std::make_unsigned_t<C>>(nombre[i]);
        if (c < '0' || c > '9') {
            return -1;
        }
        n = n * 10 + int(c - '0');
    }
    return n;
}
int numeroDeSeccion(QStringView nombre) {
    return numeroDeSeccion(nombre.utf16(), nombre.size());
}

// Numbers beyond this go through the hash like any other name.
constexpr int kMaxNumerada = 1 << 16;

} // namespace

bool ClavePlegadaIgualLenta(QByteArrayView clave, QStringView nombre) {
    // An accented letter: the INI layer's own comparison of the decoded key.
    QString decodificada(clave.size(), Qt::Uninitialized);
    decodificarWindows1252(clave, reinterpret_cast<char16_t*>(decodificada.data()));
    return IgualesPlegados(decodificada, nombre);
}

bool IniEnBytes::cargar(const QString& ruta) {
    m_bytes.clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(std::numeric_limits<uint32_t>::max())) {
        dividir();
        return false;
    }
    // One read into a buffer of the file's size; a file that grows meanwhile is read to its end.
    QByteArray bytes(qsizetype(f.size()), Qt::Uninitialized);
    qsizetype hecho = 0;
    for (;;) {
        if (hecho == bytes.size()) {
            bytes.resize(hecho + (1 << 16));
        }
        const qint64 leidos = f.read(bytes.data() + hecho, bytes.size() - hecho);
        if (leidos <= 0) {
            break;
        }
        hecho += leidos;
    }
    bytes.truncate(hecho);
    if (hecho > qsizetype(std::numeric_limits<uint32_t>::max())) {
        bytes.clear();
    }
    cargarBytes(std::move(bytes));
    return true;
}

void IniEnBytes::cargarBytes(QByteArray bytes) {
    m_bytes = std::move(bytes);
    dividir();
}

void IniEnBytes::dividir() {
    m_lineas.clear();
    m_secciones.clear();
    m_nombres.clear();
    m_numeradas.clear();
    const char* const inicio = m_bytes.constData();
    const char* const fin = inicio + m_bytes.size();
    // About one key line per 24 bytes in a project file.
    m_lineas.reserve(size_t(m_bytes.size() / 24 + 16));
    const auto desde = [inicio](const char* p) { return uint32_t(p - inicio); };
    for (const char* p = inicio; p < fin;) {
        const char* a = p;
        const char* b = primero(p, fin, '\n');
        p = b == fin ? fin : b + 1;
        if (b > a && b[-1] == '\r') {
            --b;
        }
        recortar(a, b);
        if (a == b) {
            continue;
        }
        if (*a == '[') {
            const auto* cierre = static_cast<const char*>(std::memchr(a, ']', size_t(b - a)));
            const char* n = a + 1;
            const char* m = cierre ? cierre : b;
            recortar(n, m);
            Seccion s;
            s.primera = uint32_t(m_lineas.size());
            // Head sections ("0", "1", ...) are found by number, and their names need no decoding; the
            // first of duplicates wins.
            if (const int numero = numeroDeSeccion(n, m - n); numero >= 0 && numero < kMaxNumerada) {
                s.numerada = true;
                if (size_t(numero) >= m_numeradas.size()) {
                    m_numeradas.resize(std::max(size_t(numero) + 1, m_numeradas.size() * 2), -1);
                }
                if (m_numeradas[size_t(numero)] < 0) {
                    m_numeradas[size_t(numero)] = int32_t(m_secciones.size());
                }
            } else {
                s.nombre = uint32_t(m_nombres.size());
                s.largoNombre = uint32_t(m - n);
                m_nombres.resize(m_nombres.size() + (m - n));
                decodificarWindows1252(QByteArrayView(n, m - n),
                                       reinterpret_cast<char16_t*>(m_nombres.data()) + s.nombre);
            }
            m_secciones.push_back(s);
            continue;
        }
        // Lines before the first section, comments and lines without a key hold nothing to look up.
        if (m_secciones.empty() || *a == ';') {
            continue;
        }
        const char* igual = primero(a, b, '=');
        if (igual == b || igual == a) {
            continue;
        }
        const char* ka = a;
        const char* kb = igual;
        recortar(ka, kb);
        const char* va = igual + 1;
        const char* vb = b;
        recortar(va, vb);
        if (vb - va >= 2 && (*va == '"' || *va == '\'') && vb[-1] == *va) {
            ++va;
            --vb;
        }
        m_lineas.push_back(Linea{desde(ka), uint32_t(kb - ka), desde(va), uint32_t(vb - va)});
        ++m_secciones.back().cantidad;
    }
    // The other names by their hash: no name that is not a plain number folds to one.
    qsizetype nombradas = 0;
    for (const Seccion& s : m_secciones) {
        nombradas += s.numerada ? 0 : 1;
    }
    m_indice.preparar(nombradas);
    const auto nombreEn = [this](int32_t i) { return nombreDe(m_secciones[size_t(i)]); };
    for (qsizetype i = 0; i < qsizetype(m_secciones.size()); ++i) {
        if (!m_secciones[size_t(i)].numerada) {
            m_indice.agregar(HashPlegado(nombreEn(int32_t(i))), int32_t(i), nombreEn);
        }
    }
}

qsizetype IniEnBytes::seccion(const Nombre& nombre) const {
    if (const int n = numeroDeSeccion(nombre.texto); n >= 0 && n < kMaxNumerada) {
        return size_t(n) < m_numeradas.size() ? m_numeradas[size_t(n)] : -1;
    }
    return m_indice.buscar(nombre.hash, nombre.texto, [this](int32_t i) { return nombreDe(m_secciones[size_t(i)]); });
}

qsizetype IniEnBytes::seccionNumerada(int n) const {
    if (n >= 0 && n < kMaxNumerada) {
        return size_t(n) < m_numeradas.size() ? m_numeradas[size_t(n)] : -1;
    }
    return FuenteProyecto::seccionNumerada(n);
}

void IniEnBytes::leer(qsizetype seccion, const ClavesSeccion& claves, std::span<Valor> valores) const {
    std::fill(valores.begin(), valores.end(), std::nullopt);
    if (seccion < 0 || seccion >= qsizetype(m_secciones.size())) {
        return;
    }
    // One pass over the section's lines: each key takes the first line that names it, and a line is
    // compared only with the keys of its length still missing.
    uint32_t faltan = claves.size() == 32 ? ~0u : (1u << claves.size()) - 1;
    const Seccion& s = m_secciones[size_t(seccion)];
    const char* const fin = m_bytes.constData() + m_bytes.size();
    for (uint32_t i = s.primera; i < s.primera + s.cantidad && faltan != 0; ++i) {
        const Linea& l = m_lineas[i];
        const char* clave = m_bytes.constData() + l.clave;
        for (uint32_t candidatas = claves.deLargo(l.largoClave) & faltan; candidatas != 0;
             candidatas &= candidatas - 1) {
            const auto k = size_t(std::countr_zero(candidatas));
            // A key near the end of the file is compared letter by letter: no word is read past it.
            const std::optional<bool> igual = fin - clave >= 16 ? claves.igualEnPalabras(k, clave) : std::nullopt;
            if (igual ? *igual : ClavePlegadaIgual(claveDe(l), claves.claves()[k]->texto)) {
                valores[k] = ValorProyecto(valorDe(l));
                faltan &= ~(1u << k);
                break;
            }
        }
    }
}

void IniEnBytes::filas(qsizetype seccion, int paginas, const std::function<void(int, ValorProyecto)>& fila) const {
    if (seccion < 0 || seccion >= qsizetype(m_secciones.size()) || paginas <= 0) {
        return;
    }
    // The first line of each row, found in one pass; rows come out in order of their number.
    const Seccion& s = m_secciones[size_t(seccion)];
    std::vector<uint32_t> linea(size_t(paginas) + 1, std::numeric_limits<uint32_t>::max());
    for (uint32_t i = s.primera + s.cantidad; i-- > s.primera;) {
        if (const int r = numeroDeFila(claveDe(m_lineas[i]), paginas)) {
            linea[size_t(r)] = i;
        }
    }
    for (int r = 1; r <= paginas; ++r) {
        if (linea[size_t(r)] != std::numeric_limits<uint32_t>::max()) {
            fila(r, ValorProyecto(valorDe(m_lineas[linea[size_t(r)]])));
        }
    }
}
