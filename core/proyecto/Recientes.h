#pragma once

#include <QString>
#include <vector>

class IniFile;

// recientes.ini in the data folder: the recently written jobs, oldest in section "1", newest in
// section "Cantidad" (of section "Archivos"), at most 30. Every change is built in memory and written
// in one pass through a temporary file renamed into place; a failure leaves the old file. A file that is
// there but cannot be read is never changed: every change to it fails.

struct EntradaReciente {
    QString nombre;     // the merge data file's name
    QString fecha;      // the day it was written, in the user's short date format
    QString comentario; // the job's comment
    QString ubicacion;  // the folder of the files, ending with a separator

    bool mismoArchivo(const EntradaReciente& otra) const;
    bool operator==(const EntradaReciente& otra) const = default;
};

inline constexpr int kMaxRecientes = 30;

QString RutaRecientes();

// The entries of sections "1" to "30" that have a Nombre, oldest first; missing keys read as empty.
std::vector<EntradaReciente> LeerRecientes();
std::vector<EntradaReciente> LeerRecientes(const IniFile& ini);

// Compacts the file so its entries take sections 1 to n; sections above n go. Nothing happens without
// a file or without entries.
bool ReordenarRecientes();

// Adds a job as the newest entry. An entry of the same folder and name is replaced (it moves to the
// newest place); with 30 entries the oldest one goes.
bool AgregarReciente(const EntradaReciente& entrada);

// Removes the entries of the same folder and name as any given.
bool QuitarRecientes(const std::vector<EntradaReciente>& quitar);

// Deletes the file.
bool BorrarRecientes();

// The entry for a job whose project file was written at `rutaProyecto` and whose merge data file is
// `rutaDestino`; an empty folder when the project file does not exist.
EntradaReciente EntradaDeTrabajo(const QString& rutaProyecto, const QString& rutaDestino, const QString& comentario);
