#pragma once

#include "core/base/IniFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>

// A value as a project file holds it: a slice of an INI file's text in memory, or of the file's own
// Windows-1252 bytes read in place. Only what the reader keeps is decoded.
class ValorProyecto {
public:
    ValorProyecto() = default;
    explicit ValorProyecto(QStringView texto) : m_texto(texto) {}
    explicit ValorProyecto(QByteArrayView bytes) : m_bytes(bytes), m_enBytes(true) {}

    bool isEmpty() const { return size() == 0; }
    qsizetype size() const { return m_enBytes ? m_bytes.size() : m_texto.size(); }
    // The text; an empty value gives an empty text that is not null, as a slice's toString() does.
    QString texto() const;
    // Writes the size() characters of the text at `destino`.
    void decodificarEn(char16_t* destino) const;
    // Exactly this ASCII text.
    bool es(QLatin1StringView ascii) const;
    // The same characters as `otro`, whichever form each is in.
    bool mismoTexto(const ValorProyecto& otro) const;
    // The first `c` (an ASCII character) at or after `desde`, -1 when none.
    qsizetype indexOf(char c, qsizetype desde) const;
    ValorProyecto sliced(qsizetype desde, qsizetype largo) const;

    bool enBytes() const { return m_enBytes; }
    QByteArrayView bytes() const { return m_bytes; }
    QStringView utf16() const { return m_texto; }

    // The value as UTF-16, for the number readers; a short value in bytes is decoded on the stack.
    class Utf16 {
    public:
        explicit Utf16(const ValorProyecto& v);
        Utf16(const Utf16&) = delete;
        QStringView vista() const { return m_vista; }

    private:
        char16_t m_corto[64];
        QString m_largo;
        QStringView m_vista;
    };

private:
    QStringView m_texto;
    QByteArrayView m_bytes;
    bool m_enBytes = false;
};

// Up to 32 key names read together from a section, prepared once: grouped by length, and each plain
// ASCII name (every name the reader asks for but two) as its lower-case bytes, so a key read from a
// file's bytes is matched a word at a time.
class ClavesSeccion {
public:
    using Nombre = IniFile::Nombre;
    explicit ClavesSeccion(std::span<const Nombre* const> claves);

    std::span<const Nombre* const> claves() const { return m_claves; }
    size_t size() const { return m_claves.size(); }
    // The keys of this length, one bit each.
    uint32_t deLargo(qsizetype largo) const {
        return largo > 0 && largo < qsizetype(m_porLargo.size()) ? m_porLargo[size_t(largo)] : 0;
    }
    // Whether the 16 bytes from `p` begin with key k in any letter case; nothing when k is not a plain
    // ASCII name of at most 16 letters (the caller compares it letter by letter).
    std::optional<bool> igualEnPalabras(size_t k, const char* p) const {
        const Forma& f = m_formas[k];
        if (!f.palabras) {
            return std::nullopt;
        }
        uint64_t w[2];
        std::memcpy(w, p, sizeof w);
        return (((w[0] & f.largo[0]) | f.letras[0]) == f.minusculas[0]) &
               (((w[1] & f.largo[1]) | f.letras[1]) == f.minusculas[1]);
    }

private:
    struct Forma {
        bool palabras;
        uint64_t minusculas[2];
        uint64_t letras[2]; // 0x20 on each letter: a key byte or-ed with it is in lower case
        uint64_t largo[2];  // 0xFF on each byte of the name
    };
    std::span<const Nombre* const> m_claves;
    std::array<uint32_t, 32> m_porLargo{};
    std::array<Forma, 32> m_formas; // set for the keys there are, as one key alone is read often
};

// Where the reader takes the sections and keys of a project file from. Names match as in the INI layer
// (case folded, the first of duplicate sections and keys wins); they hold no character outside the
// basic plane (every name the reader asks for).
class FuenteProyecto {
public:
    using Nombre = IniFile::Nombre;
    using Valor = std::optional<ValorProyecto>;
    virtual ~FuenteProyecto() = default;

    // The section, -1 when the file has none of that name.
    virtual qsizetype seccion(const Nombre& nombre) const = 0;
    // The section named by the number n (n >= 0, written plainly), -1 when none.
    virtual qsizetype seccionNumerada(int n) const;
    // The value of each key of `claves` in the section, nothing for a key (or section) that is missing.
    virtual void leer(qsizetype seccion, const ClavesSeccion& claves, std::span<Valor> valores) const = 0;
    // Calls `fila(r, valor)` for each key "fila r" of the section, r from 1 to `paginas`, in order of r.
    virtual void filas(qsizetype seccion, int paginas, const std::function<void(int, ValorProyecto)>& fila) const = 0;

    Valor valor(qsizetype seccion, const Nombre& clave) const;
    Valor valor(const Nombre& seccion, const Nombre& clave) const { return valor(this->seccion(seccion), clave); }
};

// An INI file already in memory as the source: each key looked up in turn.
class FuenteIniFile : public FuenteProyecto {
public:
    explicit FuenteIniFile(const IniFile& ini) : m_ini(ini) {}
    qsizetype seccion(const Nombre& nombre) const override;
    void leer(qsizetype seccion, const ClavesSeccion& claves, std::span<Valor> valores) const override;
    void filas(qsizetype seccion, int paginas, const std::function<void(int, ValorProyecto)>& fila) const override;

private:
    const IniFile& m_ini;
};

// A numbered name ("12", "fila 12") kept on the stack: one per head or row read.
class TextoNumerado {
public:
    TextoNumerado(QStringView prefijo, int n);
    TextoNumerado(const TextoNumerado&) = delete;
    QStringView vista() const { return QStringView(m_texto, m_largo); }

private:
    char16_t m_texto[32];
    qsizetype m_largo = 0;
};
