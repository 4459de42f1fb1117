#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page every INI and merge file is kept in. Characters it cannot hold become "?".
QString decodificarWindows1252(const QByteArray& bytes);
QByteArray codificarWindows1252(const QString& text);
