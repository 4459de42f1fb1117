#pragma once

#include "core/trabajo/NombreCampo.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct DescripcionTrabajo;

// The stem of generated names: [Campo] nombre of the current language file; none when missing.
std::optional<QString> RaizNombreCampo();

// The generated name of field `numero` (from 1): the prefix when it is in use, else the language stem,
// else "#".
NombreCampo NombreCampoNuevo(int numero, const QString& prefijo, bool usarPrefijo, const std::optional<QString>& raiz);
std::vector<NombreCampo> NombresCampoNuevos(int cantidad, const QString& prefijo, bool usarPrefijo,
                                            const std::optional<QString>& raiz);

// The field names of an opened project file for `cantidad` heads. Heads beyond the file's own count get
// generated names; a head the file counts but does not name makes the file damaged (none returned).
struct NombresProyecto {
    QStringList nombres;
    bool especial = false; // the file holds the copies head
};
std::optional<NombresProyecto> NombresCampoProyecto(const DescripcionTrabajo& proyecto, int cantidad,
                                                    const QString& prefijo, bool usarPrefijo,
                                                    const std::optional<QString>& raiz);

// The name as the field list holds it (its tabs expanded), which is the name the job keeps; none when the
// list cannot hold it.
std::optional<QString> NombreParaLista(const QString& nombre);

// The text a count box takes when its number is above its maximum (longer than the box wraps).
std::optional<QString> ConteoLimitado(const QString& texto, int maximo);
