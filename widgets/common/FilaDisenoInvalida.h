#pragma once

#include <QString>

#include <stdexcept>

// A design table that cannot be built as written: a row placed twice, a row whose container no earlier
// row (nor the panel) made, a label that no row of the slice makes, or a view's row for a control the
// design never placed. A wiring mistake like a missing control, reported at construction with the row.
class FilaDisenoInvalida : public std::logic_error {
public:
    explicit FilaDisenoInvalida(const QString& mensaje);

    // "duplicate design row lista2(3)"
    static FilaDisenoInvalida duplicada(const QString& fila);
    // "unknown container FrameX for row Y"
    static FilaDisenoInvalida sinContenedor(const QString& contenedor, const QString& fila);
    // "unknown label lbX for row Y"
    static FilaDisenoInvalida sinRotulo(const QString& rotulo, const QString& fila);
    // "unknown control X for a view's row"
    static FilaDisenoInvalida sinControl(const QString& fila);
};
