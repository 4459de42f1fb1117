/*
 * Builds run-time errors that carry a classic number and description. The number-only constructor
 * looks up a fixed English description, and what() returns text built once, at construction, from
 * textoLog.
 */
#include "core/base/ErrorEjecucion.h"

ErrorEjecucion::ErrorEjecucion(int numero) : ErrorEjecucion(numero, descripcionDe(numero)) {}

ErrorEjecucion::ErrorEjecucion(int numero, QString descripcion)
    : m_numero(numero), m_descripcion(std::move(descripcion)), m_what(textoLog().toStdString()) {}

QString ErrorEjecucion::textoLog() const {
    // Error 53 gives "53- File not found".
    return QString::number(m_numero) + QStringLiteral("- ") + m_descripcion;
}

QString ErrorEjecucion::descripcionDe(int numero) {
    switch (numero) {
    case LlamadaNoValida:
        return QStringLiteral("Invalid procedure call or argument");
    case Desbordamiento:
        return QStringLiteral("Overflow");
    case FueraDeIntervalo:
        return QStringLiteral("Subscript out of range");
    case TiposNoCoinciden:
        return QStringLiteral("Type mismatch");
    case ArchivoNoEncontrado:
        return QStringLiteral("File not found");
    case ErrorAccesoRuta:
        return QStringLiteral("Path/File access error");
    case RutaNoEncontrada:
        return QStringLiteral("Path not found");
    case ValorPropiedadNoValido:
        return QStringLiteral("Invalid property value");
    default:
        // Any number outside the enumeration, such as 1000, gets this generic description.
        return QStringLiteral("Application-defined or object-defined error");
    }
}
