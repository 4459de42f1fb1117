#pragma once

#include <QHash>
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
    struct Linea {
        QString clave;    // empty for a line that holds no key (blank, comment, anything else)
        QString valor;    // the value as read: outer blanks and quotes removed
        QString original; // the line as the file had it, empty once the value was changed
    };
    struct Seccion {
        QString nombre;
        QString cabecera; // "[name]" as written in the file
        std::vector<Linea> lineas;
        QHash<QString, qsizetype> indice; // folded key -> first line with it
        qsizetype ultimaClave = -1;
    };

    static QString plegar(const QString& nombre) { return nombre.toCaseFolded(); }
    Seccion* buscar(const QString& seccion);
    const Seccion* buscar(const QString& seccion) const;
    void reindexarSecciones();
    static void reindexar(Seccion& s);

    QString m_ruta;
    mutable QString m_error; // why the last load or save failed
    bool m_existia = false;
    std::vector<QString> m_preambulo; // lines before the first section
    std::vector<Seccion> m_secciones;
    QHash<QString, qsizetype> m_indiceSecciones;
};
