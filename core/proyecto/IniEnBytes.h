#pragma once

#include "core/base/IndicePlegado.h"
#include "core/proyecto/FuenteProyecto.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A project file's bytes split into sections and key lines in place, answering as the INI layer would
// for the same file: nothing is decoded but the section names, and a value only when the reader keeps it.
class IniEnBytes : public FuenteProyecto {
public:
    // Reads the file; false when it is missing, unreadable or over 4 GiB.
    bool cargar(const QString& ruta);
    // Splits bytes already in memory.
    void cargarBytes(QByteArray bytes);

    qsizetype seccion(const Nombre& nombre) const override;
    qsizetype seccionNumerada(int n) const override;
    void leer(qsizetype seccion, const ClavesSeccion& claves, std::span<Valor> valores) const override;
    void filas(qsizetype seccion, int paginas, const std::function<void(int, ValorProyecto)>& fila) const override;

private:
    // A line holding a key: where its key and value (outer blanks and quotes removed) lie in the bytes.
    struct Linea {
        uint32_t clave = 0;
        uint32_t largoClave = 0;
        uint32_t valor = 0;
        uint32_t largoValor = 0;
    };
    struct Seccion {
        uint32_t nombre = 0; // in m_nombres
        uint32_t largoNombre = 0;
        uint32_t primera = 0; // its key lines in m_lineas
        uint32_t cantidad = 0;
        bool numerada = false; // a plain number: found through m_numeradas, its name not kept
    };
    QByteArrayView claveDe(const Linea& l) const { return QByteArrayView(m_bytes).sliced(l.clave, l.largoClave); }
    QByteArrayView valorDe(const Linea& l) const { return QByteArrayView(m_bytes).sliced(l.valor, l.largoValor); }
    QStringView nombreDe(const Seccion& s) const { return QStringView(m_nombres).sliced(s.nombre, s.largoNombre); }
    void dividir();

    QByteArray m_bytes;
    std::vector<Linea> m_lineas;
    std::vector<Seccion> m_secciones;
    QString m_nombres;                // the section names, decoded one after another
    std::vector<int32_t> m_numeradas; // section of each plainly numbered name, -1 for none
    IndicePlegado m_indice;
};

// Whether a key read from the file's bytes is the name, letter case folded as the INI layer does.
bool ClavePlegadaIgualLenta(QByteArrayView clave, QStringView nombre);
inline bool ClavePlegadaIgual(QByteArrayView clave, QStringView nombre) {
    // Each byte is one character of the basic plane, and so is each letter of a name.
    if (clave.size() != nombre.size()) {
        return false;
    }
    for (qsizetype i = 0; i < clave.size(); ++i) {
        const auto b = static_cast<unsigned char>(clave[i]);
        const char16_t c = nombre[i].unicode();
        if (b >= 0x80 || c >= 0x80) {
            return ClavePlegadaIgualLenta(clave, nombre);
        }
        // ASCII letters fold to their lower case, and nothing else folds to ASCII.
        if ((b | 0x20) != (c | 0x20) || (b != c && ((b | 0x20) < 'a' || (b | 0x20) > 'z'))) {
            return false;
        }
    }
    return true;
}
