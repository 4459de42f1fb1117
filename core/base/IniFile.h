#pragma once

#include "core/base/IndicePlegado.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// An INI file read once, edited in memory and saved once. Section and key names match without regard
// to case, values lose their outer blanks and one pair of surrounding quotes, the first of duplicate
// keys wins. On disk the text is Windows-1252 with CRLF line ends; lines the file had are kept as they were.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString ruta);

    // Reads the file; false (and an empty file in memory) when it is missing or unreadable.
    bool cargar();
    // Writes the whole file through a temporary file renamed into place; false leaves the old file.
    bool guardar() const;
    // Reads the file from text already in memory (tests and callers that hold the bytes).
    void cargarTexto(const QString& texto);
    QString texto() const;

    const QString& ruta() const { return m_ruta; }
    void setRuta(const QString& ruta) { m_ruta = ruta; }
    bool existia() const { return m_existia; }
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

private:
    // Lines, keys and values are slices of the text as loaded (m_fuente), which nothing changes
    // afterwards; a changed or new line keeps its own text in `propia` and its slices point there.
    // Copies of the file share those buffers, so the slices stay valid in every copy.
    struct Linea {
        QStringView original; // the line as the file had it; unused once `cambiada`
        QStringView clave;    // empty for a line that holds no key (blank, comment, anything else)
        QStringView valor;    // the value as read: outer blanks and quotes removed
        QString propia;       // "key=value" of a changed or new line
        bool cambiada = false;
    };
    struct Seccion {
        QStringView nombre;
        QStringView cabecera; // "[name]" as written in the file
        QString propia;       // the heading of a section added in memory
        uint32_t hash = 0;    // of the folded name
        std::vector<Linea> lineas;
        IndicePlegado indice; // folded key -> first line with it, for sections too long to scan
        qsizetype ultimaClave = -1;
    };

    Seccion* buscar(QStringView seccion);
    const Seccion* buscar(QStringView seccion) const;
    // The first line with the key, -1 when none.
    static qsizetype buscarClave(const Seccion& s, QStringView clave);
    void reindexarSecciones();
    static void reindexar(Seccion& s);
    // Calls `anexar` with each piece of the file's text in order.
    template <typename Anexar> void recorrer(Anexar&& anexar) const;
    qsizetype largoTexto() const;
    // The file's text as it goes to disk.
    QByteArray bytes() const;

    QString m_ruta;
    mutable QString m_error; // why the last load or save failed
    bool m_existia = false;
    QString m_fuente;                     // the text as loaded
    std::vector<QStringView> m_preambulo; // lines before the first section
    std::vector<Seccion> m_secciones;
    IndicePlegado m_indiceSecciones;
};
