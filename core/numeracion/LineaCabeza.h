#pragma once

#include <QString>
#include <cstdint>

class ClsCabezas;

// Where the series text goes around the number (the index of the selected placement option).
enum ColocacionSerie : int { SerieAntes = 0, SerieDespues = 1, SerieAmbos = 2 };

// The number text filled on the left from the fill text to the digit count and cut to it: the rightmost
// `cifras` characters of the fill repeated `cifras` times followed by the number. An empty fill counts
// as "0"; a count of 0 or less gives an empty text.
QString NumeroConRelleno(const QString& numero, int32_t cifras, const QString& relleno);

// The line of a head in the head list after the automatic assignment: the name, a TAB, then
// " (" first " | " last ") ", each end with the head's series texts placed as chosen.
QString LineaCabezaSerie(const ClsCabezas& cabeza, int32_t cifras, const QString& relleno, const QString& antes,
                         const QString& despues, int colocacion);

// The range text of the editors for a head's line after the manual assignment:
// TAB " (" first " | " last ") ", each end between the texts before and after the number.
QString TextoRangoCabeza(const QString& inicio, const QString& fin, int32_t cifras, const QString& relleno,
                         const QString& antes, const QString& despues);
