#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <cstdint>
#include <vector>

enum class MarcaGuardada : uint8_t;

// The marks of a saved check string ("|S|N|..."): part i after the first "|" is the mark of record i.
// The file's own bytes are read as they are; the text form is the same string once decoded.
std::vector<MarcaGuardada> MarcasGuardadas(QStringView check);
std::vector<MarcaGuardada> MarcasGuardadas(QByteArrayView check);
