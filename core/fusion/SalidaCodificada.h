#pragma once

#include "core/base/GuardadoSeguro.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <vector>

// A merge data file being written: texts are encoded into a buffer (Windows-1252, or UTF-16LE after a
// byte-order mark) that goes to a temporary file beside the destination in large pieces; confirmar()
// renames it into place once every write went through, so a failure leaves any older file as it was.
class SalidaCodificada {
public:
    SalidaCodificada(const QString& ruta, bool unicode);
    SalidaCodificada(const SalidaCodificada&) = delete;
    SalidaCodificada& operator=(const SalidaCodificada&) = delete;

    bool abrir();
    bool unicode() const { return m_unicode; }
    // Encoded bytes of a text, for pieces a writer repeats.
    QByteArray codificar(QStringView texto) const;
    // The same into `destino`, reusing its room.
    void codificar(QStringView texto, QByteArray& destino) const;
    void anexar(QStringView texto);
    void anexarBytes(const QByteArray& bytes) { anexarBytes(bytes.constData(), bytes.size()); }
    void anexarBytes(const char* datos, qsizetype largo) {
        std::memcpy(reservar(largo), datos, size_t(largo));
        m_largo += largo;
    }
    // One ASCII character in the file's encoding.
    void anexarAscii(char c) {
        char* p = reservar(m_unicode ? 2 : 1);
        p[0] = c;
        if (m_unicode) {
            p[1] = 0;
        }
        m_largo += m_unicode ? 2 : 1;
    }
    // The buffered line so far, to tell whether it is empty.
    qsizetype largoLinea() const { return m_largo - m_inicioLinea; }
    // Ends the line with CR LF; a record line with nothing in it is dropped.
    void terminarLinea(bool aunVacia = false);
    // Writes what is left and renames the file into place; false when anything failed.
    bool confirmar();
    // Drops what was written; any older file stays.
    void cancelar() { m_archivo.cancelar(); }
    // A write failed: nothing more goes to the file, so the writer may stop making lines.
    bool fallo() const { return m_fallo; }
    // Whether the failure was a full disk or a full quota.
    bool discoLleno() const;

private:
    void volcar();
    // Room for n more bytes at the end of the buffer.
    char* reservar(qsizetype n) {
        if (m_largo + n > qsizetype(m_buffer.size())) {
            crecer(n);
        }
        return m_buffer.data() + m_largo;
    }
    void crecer(qsizetype n);
    void codificarEn(QStringView texto);

    GuardadoSeguro m_archivo;
    bool m_unicode;
    bool m_fallo = false;
    std::vector<char> m_buffer;
    qsizetype m_largo = 0;
    qsizetype m_inicioLinea = 0;
};
