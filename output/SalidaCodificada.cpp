/*
 * Collects encoded text in a memory buffer and writes it to the file in large blocks at line ends.
 * Text goes out as little-endian UTF-16 after a byte order mark, or as Windows-1252 through a
 * lookup table built once. Calls run abrir, then anexar, anexarBytes and terminarLinea, then
 * confirmar; a write failure is remembered and reported only by confirmar.
 */
#include "output/SalidaCodificada.h"

#include "common/Windows1252.h"

#include <QtEndian>
#include <array>
#include <cstring>

namespace {

constexpr qsizetype kTamanoBuffer = 1 << 20;

// One byte per UTF-16 unit; surrogate pairs are handled by the caller.
const std::array<char, 65536>& Tabla1252() {
    // Built on first use by passing every code unit from 0x80 up through codificarWindows1252 in
    // one call; surrogate units are replaced by '?' first, and units below 0x80 map to themselves.
    static const std::array<char, 65536> tabla = [] {
        std::array<char, 65536> t{};
        QString todos(0x10000 - 0x80, Qt::Uninitialized);
        for (int c = 0x80; c < 0x10000; ++c) {
            todos[c - 0x80] = (c >= 0xD800 && c <= 0xDFFF) ? QChar(u'?') : QChar(char16_t(c));
        }
        const QByteArray bytes = codificarWindows1252(todos);
        for (int c = 0; c < 0x80; ++c) {
            t[size_t(c)] = char(c);
        }
        for (int c = 0x80; c < 0x10000; ++c) {
            t[size_t(c)] = bytes[c - 0x80];
        }
        return t;
    }();
    return tabla;
}

void Codificar1252(QStringView texto, QByteArray& destino) {
    const qsizetype inicio = destino.size();
    // Grows by one byte per code unit, the most it can need, then trims to what was written: "A"
    // followed by a surrogate pair reserves 3 bytes and keeps 2, 'A' and '?'.
    destino.resize(inicio + texto.size());
    char* out = destino.data() + inicio;
    const char16_t* in = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype escritos = 0;
    const auto& tabla = Tabla1252();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[escritos++] = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            out[escritos++] = '?'; // one character outside the code page
            ++i;
        } else {
            out[escritos++] = tabla[c];
        }
    }
    destino.resize(inicio + escritos);
}

void CodificarUtf16(QStringView texto, QByteArray& destino) {
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size() * 2);
    // On a little-endian host the UTF-16 units are copied as they are; otherwise each is
    // byte-swapped.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(destino.data() + inicio, texto.utf16(), size_t(texto.size()) * 2);
    } else {
        qToLittleEndian<char16_t>(texto.utf16(), texto.size(), destino.data() + inicio);
    }
}

} // namespace

SalidaCodificada::SalidaCodificada(const QString& ruta, bool unicode) : m_archivo(ruta), m_unicode(unicode) {
    // Slack above the flush size, since the buffer is flushed only at the end of a line and may
    // pass the limit by that line.
    m_buffer.reserve(kTamanoBuffer + 4096);
}

bool SalidaCodificada::abrir() {
    if (!m_archivo.open(QIODevice::WriteOnly)) {
        m_fallo = true;
        return false;
    }
    if (m_unicode) {
        // UTF-16 output starts with the little-endian byte order mark.
        m_buffer.append("\xFF\xFE", 2);
    }
    return true;
}

QByteArray SalidaCodificada::codificar(QStringView texto) const {
    QByteArray bytes;
    if (m_unicode) {
        CodificarUtf16(texto, bytes);
    } else {
        Codificar1252(texto, bytes);
    }
    return bytes;
}

void SalidaCodificada::anexar(QStringView texto) {
    if (m_unicode) {
        CodificarUtf16(texto, m_buffer);
    } else {
        Codificar1252(texto, m_buffer);
    }
}

void SalidaCodificada::anexarBytes(const char* datos, qsizetype largo) {
    m_buffer.append(datos, largo);
}

void SalidaCodificada::terminarLinea(bool aunVacia) {
    if (largoLinea() == 0 && !aunVacia) {
        return;
    }
    if (m_unicode) {
        m_buffer.append("\r\0\n\0", 4);
    } else {
        m_buffer.append("\r\n", 2);
    }
    // Flushing only here keeps each line whole in the buffer, and the next line then starts at 0.
    if (m_buffer.size() >= kTamanoBuffer) {
        volcar();
    }
    m_inicioLinea = m_buffer.size();
}

void SalidaCodificada::volcar() {
    // After a failure nothing more is written, but the buffer is still emptied so memory stays
    // bounded.
    if (!m_fallo && !m_buffer.isEmpty() && m_archivo.write(m_buffer) != m_buffer.size()) {
        m_fallo = true;
    }
    m_buffer.clear();
    m_inicioLinea = 0;
}

bool SalidaCodificada::confirmar() {
    volcar();
    if (m_fallo) {
        // Cancelling before commit makes commit discard the data, so confirmar returns false.
        m_archivo.cancelWriting();
        m_archivo.commit();
        return false;
    }
    return m_archivo.commit();
}
