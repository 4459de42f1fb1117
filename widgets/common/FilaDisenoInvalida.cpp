#include "widgets/common/FilaDisenoInvalida.h"

FilaDisenoInvalida::FilaDisenoInvalida(const QString& mensaje) : std::logic_error(mensaje.toStdString()) {}

FilaDisenoInvalida FilaDisenoInvalida::duplicada(const QString& fila) {
    return FilaDisenoInvalida(QStringLiteral("duplicate design row %1").arg(fila));
}

FilaDisenoInvalida FilaDisenoInvalida::sinContenedor(const QString& contenedor, const QString& fila) {
    return FilaDisenoInvalida(QStringLiteral("unknown container %1 for row %2").arg(contenedor, fila));
}
