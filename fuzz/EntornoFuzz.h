#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: an application on the offscreen platform, set up once, and private
// data and program folders so no run touches the user's files.

// A folder of this run, removed at exit.
QString CarpetaFuzz();

// The input as bytes, without copying.
inline QByteArray BytesFuzz(const uint8_t* datos, size_t tamano) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
}

// Writes the input into a file below CarpetaFuzz(), replacing it; returns its path.
QString EscribirArchivoFuzz(const QString& relativa, const QByteArray& bytes);

// The application of the run, made once before the first input: a QApplication unless the target
// gives its own.
QApplication* CrearAplicacionFuzz(int& argc, char** argv);
