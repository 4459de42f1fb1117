#pragma once

#include "core/base/Look.h"
#include "core/trabajo/ClsCabezas.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The numbering rules of a numeric job, free of any window: the value of a head on a page, its
// formatted number and the text of a preview cell.

// Where the series texts go around the number (the step-2 placement options).
enum class Colocacion { AntesDelNumero = 0, DespuesDelNumero = 1, AntesYDespues = 2 };

// What the step-2 editors hold for the numbering; the shell fills it from its controls.
struct OpcionesNumeracion {
    int32_t paginas = 0;                                // upPag
    bool asignacionAutomatica = true;                   // first tab of TabStrip1 selected
    Colocacion colocacion = Colocacion::AntesDelNumero; // Option3
    QString serie1;                                     // txSerie1
    QString serie2;                                     // txSerie2
    ColorWin colorPaginaImpar = 0x800000;               // LBCOLOR(1): 1st, 3rd, 5th ... page
    ColorWin colorPaginaPar = 0x008000;                 // LBCOLOR(0): 2nd, 4th ... page
};

// The value of a head on page `pagina` (counted from 0); Overflow (6) outside 32 bits.
int32_t ValorCabeza(const ClsCabezas& cabeza, int32_t pagina);

// The most digits a number can be written with: the numbering reads a digit count in 16 bits.
constexpr int32_t kCifrasMaximas = INT16_MAX;

// The digit count of a head as the numbering reads it: Overflow (6) beyond 16 bits, Invalid procedure
// call (5) when negative.
int32_t CifrasCabeza(const ClsCabezas& cabeza);

// The last `cifras` characters of the fill string followed by the value; the fill string is the head's
// fill text repeated `cifras` times ("0" when empty). The head itself is not changed.
QString NumeroFormateado(const ClsCabezas& cabeza, int32_t valor);
// The same from a prepared fill string, appended to `destino`.
void AnexarNumeroFormateado(const QString& relleno, int32_t cifras, int32_t valor, QString& destino);

// The text around the number for one head: prefix + number + suffix, by assignment tab and placement.
struct PartesTexto {
    QString antes;
    QString despues;
};
PartesTexto PartesDeCabeza(const ClsCabezas& cabeza, const OpcionesNumeracion& opciones);

// The six-digit record number (000001 for 1).
QString NumeroRegistro(int64_t numero);
void AnexarNumeroRegistro(int64_t numero, QString& destino);
