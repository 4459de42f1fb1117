#pragma once

#include <QString>
#include <functional>

class BloqueBytes;
class TablaTextos;

// The table rows of a text job in the project file's Grid section: key "fila n" (n from 1), its cells joined
// by "\". A row that would lose outer blanks or quotes when read back is written between quotes, which the
// reader takes off, so every cell reopens as it was typed.

// The key of row `r` (from 0).
QString ClaveFila(int r);

// Row `r`'s value as the file built in memory keeps it.
QString ValorFila(const TablaTextos& filas, int r);

// The lines of rows 0 to `cuantas` - 1 ("fila n=value" and CRLF) appended to `bloque`, the same bytes the file
// built in memory gives them; `volcar` runs after each row and stops the writing when it gives false. False
// when it was stopped.
bool EscribirFilas(const TablaTextos& filas, int cuantas, BloqueBytes& bloque, const std::function<bool()>& volcar);
