#pragma once

#include "core/trabajo/CopiasTrabajo.h"

#include <QString>
#include <QStringList>

// The copies of a page: up to ten, each with its own label, stored in the copies head's Especial as
// "|" followed by the ten labels joined by "|".

inline const QString kSeparadorCopias = QStringLiteral("|");

// The label a copy box starts with and returns to when emptied (index 0 = first copy).
QString EtiquetaCopiaPredeterminada(int indice);
// The copies string of ten label texts: a hidden box is given as an empty text; an empty label
// becomes one space. Fewer than ten texts count the rest as empty.
QString CadenaCopias(const QStringList& etiquetas);
// The copies string split at "|": element 0 empty, element k the label of copy k.
QStringList DividirCopias(const QString& cadena);
// A label as a copy box may hold it: without "|", which would move every later label on.
QString EtiquetaCopiaValida(const QString& texto);
