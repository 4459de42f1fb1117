#pragma once

#include <QString>
#include <cstdint>

class QObject;

// The library's text routines: key filters (each sets the code to 0 to drop the key), the stripping
// and formatting of money and percent values, and whole-text selection.
namespace Module9 {

// The user's decimal symbol and the characters a number is made of ("-0123456789" and that symbol).
QString SimboloDecimal();
QString CaracteresNumero();

// "a" to "z" become "A" to "Z"; every other code stays.
void TeclaMayuscula(int16_t& codigo);
// Only "0" to "9" and Backspace pass.
void SoloDigitos(int16_t& codigo);
// "." becomes the decimal key when the symbol is not "."; digits, Backspace and the decimal symbol pass.
void TeclaMonetaria(int16_t& codigo);
void TeclaPorcentaje(int16_t& codigo);

// Keeps the number characters; when the text held the decimal symbol and quitarCeros is set, trailing
// zeros go and so does a decimal symbol left last.
QString LimpiarNumero(const QString& texto, bool quitarCeros);

// The currency text of an amount in the user's locale, always with a leading minus sign.
QString TextoMonetario(double valor);
// "% " and the value with two decimals and no grouping; a negative value has its sign before the "%".
QString TextoPorcentaje(double valor);

// Selects the whole text of a text box, or of any object with Text, SelStart and SelLength properties.
void SeleccionarTodo(QObject* objeto);

} // namespace Module9
