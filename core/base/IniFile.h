#pragma once

#include "core/base/IndicePlegado.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <vector>

// An INI file read once, edited in memory and saved once. Section and key names match without regard
// to case, values lose their outer blanks and one pair of surrounding quotes, the first of duplicate
// keys wins. On disk the text is Windows-1252 with CRLF line ends; lines the file had are kept as they were.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString ruta);

    // Reads the file; false (and an empty file in memory) when it is missing, or cannot be read: no regular
    // file, a failed read, or over `maximo` bytes (4 Gi at most).
    bool cargar(qint64 maximo = std::numeric_limits<qint64>::max());
    // Writes the whole file through a temporary file renamed into place; false leaves the old file.
    bool guardar() const;
    // Reads the file from text already in memory (tests and callers that hold the bytes), of at most 4 Gi
    // characters.
    void cargarTexto(const QString& texto);
    QString texto() const;

    const QString& ruta() const { return m_ruta; }
    void setRuta(const QString& ruta) { m_ruta = ruta; }
    bool existia() const { return m_existia; }
    // The file is there but the last load could not read it: saving now would lose what it holds.
    bool ilegible() const { return m_existia && !m_leido; }
    const QString& error() const { return m_error; }

    std::optional<QString> valor(const QString& seccion, const QString& clave) const;
    // The value, or the text given when the key, section or file is missing.
    QString valor(const QString& seccion, const QString& clave, const QString& predeterminado) const;
    void setValor(const QString& seccion, const QString& clave, const QString& valor);
    bool borrarClave(const QString& seccion, const QString& clave);
    bool borrarSeccion(const QString& seccion);
    bool tieneSeccion(const QString& seccion) const;
    QStringList secciones() const;
    QStringList claves(const QString& seccion) const;

    // A name with its folded hash worked out once, for callers that look the same names up many times.
    struct Nombre {
        explicit Nombre(QStringView texto);
        QStringView texto;
        uint32_t hash;
    };
    // The value as a slice of the file in memory: valid while this file lives and nothing is changed.
    std::optional<QStringView> vista(const Nombre& seccion, const Nombre& clave) const;
    // A section found once for many keys read from it (-1 when missing), and a value read from it;
    // the position holds while no section is added or deleted.
    qsizetype posicionSeccion(const Nombre& seccion) const;
    std::optional<QStringView> vista(qsizetype seccion, const Nombre& clave) const;

private:
    // Lines, keys and values are slices of the text as loaded (m_fuente), which nothing changes
    // afterwards; a changed or new line's text is kept in m_propias and its slices point there.
    // Copies of the file share those buffers, so the slices stay valid in every copy.
    // Each slice as where it starts and how long it is, in the loaded text or in the line's own text
    // (m_propias[propia]): a project file has a hundred thousand lines, kept small.
    struct Linea {
        uint32_t inicio = 0; // of the line as it goes to disk
        uint32_t largo = 0;
        uint32_t inicioClave = 0; // empty for a line that holds no key (blank, comment, anything else)
        uint32_t largoClave = 0;
        uint32_t inicioValor = 0; // the value as read: outer blanks and quotes removed
        uint32_t largoValor = 0;
        uint32_t hash = 0; // of the folded key
        int32_t propia = -1;
    };
    QStringView base(const Linea& l) const {
        return l.propia < 0 ? QStringView(m_fuente) : QStringView(m_propias[size_t(l.propia)]);
    }
    QStringView textoDe(const Linea& l) const { return base(l).sliced(l.inicio, l.largo); }
    QStringView claveDe(const Linea& l) const { return base(l).sliced(l.inicioClave, l.largoClave); }
    QStringView valorDe(const Linea& l) const { return base(l).sliced(l.inicioValor, l.largoValor); }
    // The lines of a loaded section stay in one list for the whole file (m_lineas, from `primera`, `cantidad`
    // of them); the section takes a list of its own only when it is first edited.
    struct Seccion {
        QStringView nombre;
        QStringView cabecera; // "[name]" as written in the file
        uint32_t hash = 0;    // of the folded name
        qsizetype primera = 0;
        qsizetype cantidad = 0;
        bool propia = false; // the lines are in `lineas`
        std::vector<Linea> lineas;
        IndicePlegado indice; // folded key -> first line with it, for sections too long to scan
        qsizetype ultimaClave = -1;
    };

    std::span<const Linea> lineasDe(const Seccion& s) const;
    std::vector<Linea>& lineasEditables(Seccion& s);
    Seccion* buscar(QStringView seccion, uint32_t hash);
    const Seccion* buscar(QStringView seccion, uint32_t hash) const;
    // The first line with the key, -1 when none.
    qsizetype buscarClave(const Seccion& s, QStringView clave, uint32_t hash) const;
    void reindexarSecciones();
    void reindexar(Seccion& s);
    // Keeps a text for the life of the file (and its copies) and returns it.
    QStringView guardarPropia(QString texto);
    // Calls `anexar` with each piece of the file's text in order.
    template <typename Anexar> void recorrer(Anexar&& anexar) const;
    qsizetype largoTexto() const;
    // The file's text as it goes to disk.
    QByteArray bytes() const;

    QString m_ruta;
    mutable QString m_error; // why the last load or save failed
    bool m_existia = false;
    bool m_leido = false;
    QString m_fuente;                     // the text as loaded
    std::vector<QStringView> m_preambulo; // lines before the first section
    std::vector<Seccion> m_secciones;
    std::vector<Linea> m_lineas; // the loaded sections' lines, in file order
    std::deque<QString> m_propias;
    IndicePlegado m_indiceSecciones;
};
