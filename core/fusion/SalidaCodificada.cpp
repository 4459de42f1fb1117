/*
 * Implements SalidaCodificada's buffer: texts are encoded straight into m_buffer, at one byte per
 * unit through a 65536-entry Windows-1252 table or two little-endian bytes per unit. The buffer
 * goes to GuardadoSeguro only at a line end once it holds 1 MiB, and at confirmar(). The first
 * failed write sets m_fallo; later flushes only empty the buffer, and confirmar() cancels the
 * file.
 */
#include "core/fusion/SalidaCodificada.h"

#include "core/base/Windows1252.h"

#include <QtEndian>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr qsizetype kTamanoBuffer = 1 << 20;

// One byte per UTF-16 unit; surrogate pairs are handled by the caller.
const std::array<char, 65536>& Tabla1252() {
    // Built once from the encoder: surrogate units go in as "?", so it sees no pairs and gives
    // exactly one byte per unit, keeping bytes[c - 0x80] aligned with c.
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

// Writes the Windows-1252 bytes of a text at `out`; returns how many.
qsizetype Codificar1252(QStringView texto, char* out) {
    const char16_t* in = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype escritos = 0;
    const auto& tabla = Tabla1252();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[escritos++] = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            // The pair gives one byte for two units, so the output can be shorter than the input;
            // a lone surrogate gets "?" from the table.
            out[escritos++] = '?'; // one character outside the code page
            ++i;
        } else {
            out[escritos++] = tabla[c];
        }
    }
    return escritos;
}

void CodificarUtf16(QStringView texto, char* out) {
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(out, texto.utf16(), size_t(texto.size()) * 2);
    } else {
        qToLittleEndian<char16_t>(texto.utf16(), texto.size(), out);
    }
}

} // namespace

// The buffer starts at twice the flush threshold, so a line crossing the threshold seldom makes it
// grow.
SalidaCodificada::SalidaCodificada(const QString& ruta, bool unicode)
    : m_archivo(ruta), m_unicode(unicode), m_buffer(size_t(kTamanoBuffer) * 2) {}

bool SalidaCodificada::abrir() {
    if (!m_archivo.abrir()) {
        m_fallo = true;
        return false;
    }
    if (m_unicode) {
        anexarBytes("\xFF\xFE", 2);
    }
    return true;
}

void SalidaCodificada::crecer(qsizetype n) {
    // At least doubles; e.g. with 2 MiB held and 100 bytes asked past it, the buffer becomes 4
    // MiB.
    m_buffer.resize(size_t(std::max(m_largo + n, qsizetype(m_buffer.size()) * 2)));
}

void SalidaCodificada::codificarEn(QStringView texto) {
    if (m_unicode) {
        CodificarUtf16(texto, reservar(texto.size() * 2));
        m_largo += texto.size() * 2;
    } else {
        m_largo += Codificar1252(texto, reservar(texto.size()));
    }
}

QByteArray SalidaCodificada::codificar(QStringView texto) const {
    QByteArray bytes;
    codificar(texto, bytes);
    return bytes;
}

void SalidaCodificada::codificar(QStringView texto, QByteArray& destino) const {
    // Sized for the most bytes first, then cut to what the 8-bit encoder wrote.
    destino.resize(m_unicode ? texto.size() * 2 : texto.size());
    if (m_unicode) {
        CodificarUtf16(texto, destino.data());
    } else {
        destino.resize(Codificar1252(texto, destino.data()));
    }
}

void SalidaCodificada::anexar(QStringView texto) {
    codificarEn(texto);
}

void SalidaCodificada::terminarLinea(bool aunVacia) {
    if (largoLinea() == 0 && !aunVacia) {
        return;
    }
    if (m_unicode) {
        anexarBytes("\r\0\n\0", 4);
    } else {
        anexarBytes("\r\n", 2);
    }
    // Flushing only after a line end keeps whole lines in each write.
    if (m_largo >= kTamanoBuffer) {
        volcar();
    }
    m_inicioLinea = m_largo;
}

void SalidaCodificada::volcar() {
    // After a failure the buffer is still emptied, so it stops growing while nothing more reaches
    // the file.
    if (!m_fallo && m_largo > 0 && !m_archivo.escribir(m_buffer.data(), m_largo)) {
        m_fallo = true;
    }
    m_largo = 0;
    m_inicioLinea = 0;
}

bool SalidaCodificada::confirmar() {
    volcar();
    if (m_fallo) {
        m_archivo.cancelar();
        return false;
    }
    return m_archivo.confirmar();
}

bool SalidaCodificada::discoLleno() const {
    return m_archivo.numeroError() == ENOSPC || m_archivo.numeroError() == EDQUOT;
}
