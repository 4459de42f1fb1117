#pragma once

#include <QByteArray>
#include <algorithm>
#include <string_view>

// Bytes appended in place: room is asked for before each piece and the length set after it, so
// no piece costs a resize of the whole buffer.
class BloqueBytes {
public:
    explicit BloqueBytes(qsizetype reserva) : m_datos(reserva, Qt::Uninitialized) {}
    // Room for `largo` more bytes at the end.
    char* pedir(qsizetype largo) {
        if (m_largo + largo > m_datos.size()) {
            m_datos.resize(std::max(m_largo + largo, m_datos.size() * 2));
        }
        return m_datos.data() + m_largo;
    }
    void hasta(const char* fin) { m_largo = fin - m_datos.constData(); }
    void anexar(std::string_view ascii) {
        hasta(std::copy(ascii.begin(), ascii.end(), pedir(qsizetype(ascii.size()))));
    }
    qsizetype size() const { return m_largo; }
    const char* data() const { return m_datos.constData(); }
    void vaciar() { m_largo = 0; }

private:
    QByteArray m_datos;
    qsizetype m_largo = 0;
};
