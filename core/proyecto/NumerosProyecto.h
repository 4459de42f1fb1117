#pragma once

#include "core/proyecto/FuenteProyecto.h"

#include <QStringView>
#include <optional>

// CDbl of a value: Type mismatch when it is no number.
double NumeroLeido(QStringView v);
double NumeroLeido(const ValorProyecto& v);

// A number as a project file keeps it, written with either decimal separator (files carry the locale of
// the machine that wrote them); nothing when the text is no number.
std::optional<double> NumeroDeProyecto(QStringView texto);
std::optional<double> NumeroDeProyecto(const ValorProyecto& v);
