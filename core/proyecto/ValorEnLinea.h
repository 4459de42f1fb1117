#pragma once

#include "core/base/Windows1252.h"
#include "core/proyecto/AsciiCorto.h"

#include <QString>
#include <QStringView>
#include <cstring>

// A value of the project file stays on its own line: a line break inside it would start a new key, so
// it becomes a blank. Inline: the writer calls these once per key and once per table cell.

inline QString EnUnaLinea(const QString& v) {
    if (!v.contains(u'\r') && !v.contains(u'\n')) {
        return v;
    }
    QString t = v;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// Keys and most values are a few ASCII characters: copied in a plain loop, without the encoder's
// set-up; from the first other character on the encoder takes over.
inline char* CodificarCorto(QStringView texto, char* destino) {
    const char16_t* p = texto.utf16();
    const qsizetype n = texto.size();
    if (n >= 32) {
        return codificarWindows1252(texto, destino);
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] >= 0x80) {
            return codificarWindows1252(texto.sliced(i), destino + i);
        }
        destino[i] = char(p[i]);
    }
    return destino + n;
}

// A value's text in the file's code page at `destino`, a line break inside it written as a blank, as
// EnUnaLinea does; at most one byte per character. Returns the end.
inline char* CodificarEnUnaLinea(QStringView texto, char* destino) {
    if (AngostarAscii(texto, destino)) {
        return destino + texto.size();
    }
    char* fin = CodificarCorto(texto, destino);
    // Only CR and LF encode to these bytes. Short values are scanned in place; long ones (the marks) by
    // the library's search.
    if (fin - destino < 256) {
        for (char* p = destino; p != fin; ++p) {
            if (*p == '\r' || *p == '\n') {
                *p = ' ';
            }
        }
        return fin;
    }
    for (const char salto : {'\r', '\n'}) {
        for (char* p = destino; (p = static_cast<char*>(std::memchr(p, salto, size_t(fin - p)))) != nullptr;) {
            *p++ = ' ';
        }
    }
    return fin;
}
