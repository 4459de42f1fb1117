#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Text rules of the owner-drawn list, kept free of widgets.

// Replaces each TAB by the spaces up to the next column of 7 (one space right after a TAB or past
// column 7). A run of more than 32767 characters without a TAB raises Overflow (6).
QString ExpandTabs(const QString& texto);
// The same in place: a text without TAB is left as it is, and one whose TABs each become one space is
// changed where it stands. On Overflow the text is unchanged.
void ExpandirTabs(QString& texto);

// The longest start of the text ExpandTabs takes: the text itself when it takes it whole, else the text
// cut where its first run reaches 32767 characters.
QString CortarParaLista(const QString& texto);
// The most characters a run of the list holds.
constexpr int kMaxRunLista = 32767;

// False for the letters A-Z, a-z and "_", true for everything else (digits, blanks, accented letters).
bool IsSeparatorChar(QChar c);

// Breaks a text into lines narrower than the width, at separators where possible; the measure gives
// the width of a text in the same units. With dropLineBreaks the CR LF pairs are removed first.
QStringList WrapLines(const QString& texto, int ancho, bool dropLineBreaks,
                      const std::function<int(const QString&)>& medir);
