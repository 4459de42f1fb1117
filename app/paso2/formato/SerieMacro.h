#pragma once

#include <QString>
#include <cstdint>

// Letter and digit series ("macros"): consecutive heads get consecutive letters or digits.

enum class TipoSerie : int { LetrasAZ = 0, LetrasZA = 1, Digitos09 = 2, Digitos90 = 3, Ninguna = 4 };

// The settings of the series editors that the series reads.
struct AjustesSerie {
    int tipo = -1;      // cboTipo's ListIndex: -1 or 4 no series
    QString inicio;     // txInic: the first character sets the series, its length the text length
    QString salto;      // txSalto, read as a number
    int colocacion = 0; // Option3: 0 before the number, 1 after it, 2 both sides
};

// The series counters of the window (mContadorAntes, mContadorDespues).
struct ContadoresSerie {
    int16_t antes = 0;
    int16_t despues = 0;
};

// The character of code base + contador in the 8-bit code page, repeated longitud times. A base
// that is a plain letter or digit keeps the series inside its own range (after "Z" comes "A", after
// "9" comes "0"). Any other code outside 0..255 raises Invalid procedure call (5).
QString RepetirCaracterMacro(int base, int contador, int longitud);

// The series text of the next head, advancing the counters. A plain letter or digit start wraps in its
// own range whatever the type; any other start restarts where its type does (26 or 10 characters). Errors
// leave their part undone: an unreadable step keeps the counter, a code outside the code page gives an
// empty text.
QString CalcularMacro(const AjustesSerie& ajustes, ContadoresSerie& contadores);

// The code of a character in the 8-bit code page ("?" for one it cannot hold).
int CodigoAnsi(QChar c);
