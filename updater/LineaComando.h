#pragma once

#include <QString>
#include <QStringList>

enum class OrdenRenovar { Descargar, Salir, Invalido };

// Only the first two characters count, in any case: "/U" downloads; nothing or "/G" ends at once;
// anything else is an invalid parameter.
OrdenRenovar InterpretarLineaComando(const QString& lineaComando);
// The command line as one text, the arguments after the program joined by spaces.
QString LineaComando(const QStringList& argumentosPrograma);
