#pragma once

#include <QString>
#include <cstdint>

// The fill string of a head: its fill text repeated `cuenta` times. An empty fill counts as "0" and is
// replaced by "0" in the caller's variable too; a count of 0 or less gives an empty text.
QString RepetirRelleno(int16_t& cuenta, QString& relleno);

// The padded number, the one rule every numbered text follows: `cadena` (the fill already repeated)
// followed by `numero`, of which the last `cifras` characters are appended to `destino`; nothing for a
// count of 0 or less.
void AnexarNumeroConRelleno(QStringView numero, int32_t cifras, QStringView cadena, QString& destino);
