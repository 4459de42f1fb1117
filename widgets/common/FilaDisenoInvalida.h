#pragma once

#include <QString>

#include <stdexcept>

// A design table that cannot be built as written: a row placed twice, or a row whose container no earlier
// row (nor the panel) made. A wiring mistake like a missing control, reported at construction with the row.
class FilaDisenoInvalida : public std::logic_error {
public:
    explicit FilaDisenoInvalida(const QString& mensaje);

    // "duplicate design row lista2(3)"
    static FilaDisenoInvalida duplicada(const QString& fila);
    // "unknown container FrameX for row Y"
    static FilaDisenoInvalida sinContenedor(const QString& contenedor, const QString& fila);
};
