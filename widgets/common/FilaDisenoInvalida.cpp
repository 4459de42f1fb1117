/*
 * Builds the exceptions a design table raises, each with a message that names the offending row.
 */
#include "widgets/common/FilaDisenoInvalida.h"

// The message is kept in std::logic_error as the UTF-8 string from toStdString, which is what
// what() returns.
FilaDisenoInvalida::FilaDisenoInvalida(const QString& mensaje) : std::logic_error(mensaje.toStdString()) {}

FilaDisenoInvalida FilaDisenoInvalida::duplicada(const QString& fila) {
    return FilaDisenoInvalida(QStringLiteral("duplicate design row %1").arg(fila));
}

FilaDisenoInvalida FilaDisenoInvalida::sinContenedor(const QString& contenedor, const QString& fila) {
    // The two-string arg fills %1 with contenedor and %2 with fila, e.g. container FrameX and row
    // Y.
    return FilaDisenoInvalida(QStringLiteral("unknown container %1 for row %2").arg(contenedor, fila));
}

FilaDisenoInvalida FilaDisenoInvalida::sinRotulo(const QString& rotulo, const QString& fila) {
    return FilaDisenoInvalida(QStringLiteral("unknown label %1 for row %2").arg(rotulo, fila));
}

FilaDisenoInvalida FilaDisenoInvalida::sinControl(const QString& fila) {
    return FilaDisenoInvalida(QStringLiteral("unknown control %1 for a view's row").arg(fila));
}
