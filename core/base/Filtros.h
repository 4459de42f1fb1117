#pragma once

#include <QString>

// Key and character filters shared by the program, the control library and the update program.

// 46 (".") becomes 44 (",") when the user's decimal separator is not "."; any other code is returned as is.
int TeclaDecimal(int codigoTecla);
// Drops (sets to 0) every key but the digits and Backspace, after applying TeclaDecimal.
void SoloDigitos(int& codigoTecla);
// The characters of the text that the set holds, compared without regard to case.
QString FiltrarCaracteres(const QString& texto, const QString& conjunto);
// Whether the set holds the character, compared without regard to case.
bool ConjuntoAdmite(const QString& conjunto, QChar c);
