#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The 8-bit code page every INI and merge file is kept in. Characters it cannot hold become "?".
QString decodificarWindows1252(const QByteArray& bytes);
// Decodes into `destino`, which has room for one character per byte.
void decodificarWindows1252(QByteArrayView bytes, char16_t* destino);
QByteArray codificarWindows1252(QStringView text);
// Writes the encoded text at `destino` (at most one byte per character) and returns where it ends.
char* codificarWindows1252(QStringView texto, char* destino);
// Appends the encoded text to `destino`, for callers that build one buffer from many pieces.
void anexarWindows1252(QByteArray& destino, QStringView texto);
// Whether the code page holds every character of the text, so that it comes back as it went.
bool cabeEnWindows1252(QStringView texto);
