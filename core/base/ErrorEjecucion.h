#pragma once

#include <QString>
#include <exception>
#include <string>

// A run-time error with the classic number and description, as the error log records it.
class ErrorEjecucion : public std::exception {
public:
    enum Numero {
        LlamadaNoValida = 5,
        Desbordamiento = 6,
        FueraDeIntervalo = 9,
        TiposNoCoinciden = 13,
        ArchivoNoEncontrado = 53,
        ErrorAccesoRuta = 75,
        RutaNoEncontrada = 76,
        ValorPropiedadNoValido = 380,
    };

    explicit ErrorEjecucion(int numero);
    ErrorEjecucion(int numero, QString descripcion);

    int numero() const { return m_numero; }
    const QString& descripcion() const { return m_descripcion; }
    // "6- Overflow": the form the error log keeps.
    QString textoLog() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    static QString descripcionDe(int numero);

private:
    int m_numero;
    QString m_descripcion;
    std::string m_what;
};
