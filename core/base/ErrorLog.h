#pragma once

#include <QString>

class ErrorEjecucion;

// The one error log, error.sys in the data folder: section = window, key = procedure,
// value = "number- description".
QString RutaErrorLog();
void RegistrarError(const QString& ventana, const QString& procedimiento, const ErrorEjecucion& error);
