#pragma once

#include "core/base/IniFile.h"

#include <QString>
#include <optional>
#include <vector>

struct DescripcionTrabajo;

// The project file (.vqz numeric, .wqz dynamic text) as an INI file: sections General, one per head
// ("0", "1", ... and ESPECIAL for the copies head) and Grid, each with its keys in a fixed order.

// "True" or "False", whatever the user's language.
QString TextoSentido(bool sentido);
// The marks of the records as the file keeps them: "|S" for a checked record, "|N" otherwise.
QString TextoMarcas(const std::vector<bool>& marcas);

// Builds the whole file in memory; nothing is written.
IniFile ConstruirArchivoProyecto(const DescripcionTrabajo& trabajo);
// The first text of the job that the file's code page (Windows-1252) cannot hold, which would come back
// with "?" in its place; none when every text fits.
std::optional<QString> PrimerTextoFueraDeCodigo(const DescripcionTrabajo& trabajo);
// Writes the file in one pass through a temporary file renamed into place. False leaves any old file as
// it was; the reason is in `error` when given.
bool EscribirArchivoProyecto(const DescripcionTrabajo& trabajo, const QString& ruta, QString* error = nullptr);
