#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

class ClsCabezas;

// Where the series text goes around the number (the index of the selected placement option).
enum ColocacionSerie : int { SerieAntes = 0, SerieDespues = 1, SerieAmbos = 2 };

// The number text filled on the left from the fill text to the digit count and cut to it: the rightmost
// `cifras` characters of the fill repeated `cifras` times followed by the number. An empty fill counts
// as "0"; a count of 0 or less gives an empty text.
QString NumeroConRelleno(QStringView numero, int32_t cifras, const QString& relleno);

// The line of a head in the head list: the name, a TAB, then " (" first " | " last ") ". Each end is the
// head's number filled to its digit count, between its texts before and after the number, with the
// series text (serie1, the head's series text, serie2) placed as chosen.
QString LineaCabeza(const ClsCabezas& cabeza, const QString& serie1, const QString& serie2, int colocacion);

// The lines of the head list for a job's heads in order; with `ultimaEspecial` the last head is the copies
// head and its line is its name "<ESPECIAL>".
QStringList LineasCabezas(const std::vector<std::shared_ptr<ClsCabezas>>& cabezas, const QString& serie1,
                          const QString& serie2, int colocacion, bool ultimaEspecial);

// The range text of the editors for a head's line after the manual assignment:
// TAB " (" first " | " last ") ", each end between the texts before and after the number.
QString TextoRangoCabeza(const QString& inicio, const QString& fin, int32_t cifras, const QString& relleno,
                         const QString& antes, const QString& despues);
