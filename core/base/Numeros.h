#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// Number conversion with the classic rules: halves round to even, out of range raises Overflow (6),
// text that does not read as a number raises Type mismatch (13). Text follows the user's locale.

// The locale that text-to-number conversions use; the system's (read once) unless a test sets another.
QLocale localeNumeros();
void setLocaleNumeros(const QLocale& locale);
void restaurarLocaleNumeros();
// The user's decimal separator.
QString separadorDecimal();

int16_t CInt(double valor);
int32_t CLng(double valor);

// Whether a plain integer ("-" and up to 15 ASCII digits) reads as itself in the current locale, so a
// reader may take such text without the locale.
bool EnterosAsciiPropios();
// The number a text reads as, nothing when it does not (as EsNumerico and CDbl, without a copy).
std::optional<double> LeerNumero(QStringView texto);
// Whether the text reads as a number in the current locale (blanks around it allowed).
bool EsNumerico(const QString& texto);
// The number a text reads as; Type mismatch when it does not.
double CDbl(const QString& texto);
int16_t CInt(const QString& texto);
int32_t CLng(const QString& texto);
// The leading number of a text read with "." as the decimal point, 0 when none; never fails.
double Val(const QString& texto);
// A number as decimal text with the locale's decimal separator and no grouping.
QString TextoNumero(double valor);
