#pragma once

#include <QString>

// Completes a destination when the project file is saved too: ".txt" unless it ends in ".txt" or ".csv"
// (any letter case), and the documents folder in front of a bare name.
QString CompletarDestino(const QString& texto, bool guardarProyecto);
