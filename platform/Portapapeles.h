#pragma once

#include <QString>

// The system clipboard's plain text. Tests install a PortapapelesPrueba, which keeps the text in memory.

QString TextoPortapapeles();
// Empties the clipboard and puts the text on it as plain text.
void PonerTextoPortapapeles(const QString& texto);

class PortapapelesPrueba {
public:
    explicit PortapapelesPrueba(QString texto = QString());
    ~PortapapelesPrueba();
    PortapapelesPrueba(const PortapapelesPrueba&) = delete;
    PortapapelesPrueba& operator=(const PortapapelesPrueba&) = delete;

    const QString& texto() const { return m_texto; }
    void setTexto(const QString& texto) { m_texto = texto; }
    int escrituras() const { return m_escrituras; }
    void registrarEscritura(const QString& texto) {
        m_texto = texto;
        ++m_escrituras;
    }

private:
    QString m_texto;
    int m_escrituras = 0;
    PortapapelesPrueba* m_anterior;
};
