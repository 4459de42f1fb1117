#pragma once

#include "core/base/IniFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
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
    // The value of each key of `claves` in the section, nothing for a key (or section) that is missing.
    virtual void leer(qsizetype seccion, std::span<const Nombre* const> claves, std::span<Valor> valores) const = 0;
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
    void leer(qsizetype seccion, std::span<const Nombre* const> claves, std::span<Valor> valores) const override;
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
