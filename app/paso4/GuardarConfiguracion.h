#pragma once

#include <QString>
#include <functional>

struct DescripcionTrabajo;
struct EstadoTrabajo;

// The project file of a merge data file: the same path with the kind's extension (".wqz" for a
// dynamic-text job, ".vqz" otherwise). Only a ".txt" or ".csv" name (any letter case) has one; any
// other name is refused with the Msg068 message and gives an empty text.
QString NombreArchivoConfiguracion(EstadoTrabajo& estado, const QString& rutaDestino);

// How a project file save ended: written, written but not listed in recientes.ini (which stays as it
// was), declined by the user at the overwrite question, or failed (empty path, or the file could not be
// written; an old file then stays as it was).
enum class ResultadoGuardado { Guardado, GuardadoSinReciente, Rechazado, Fallo };

// Writes the project file after asking before replacing an existing one, then lists the job in
// recientes.ini under the merge data file's name. When written, mArchivo holds the project file's full
// path. The status line shows the progress when given.
ResultadoGuardado GuardarConfiguracion(EstadoTrabajo& estado, const DescripcionTrabajo& trabajo, const QString& ruta,
                                       const QString& rutaDestino,
                                       const std::function<void(const QString&)>& mostrarEstado);
