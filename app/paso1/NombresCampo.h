#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct DescripcionTrabajo;

// Icons of the field list: an ordinary field and the copies field; kIconoLista leaves the list's default.
inline constexpr int kIconoCampo = 2;
inline constexpr int kIconoEspecial = 3;
inline constexpr int kIconoLista = -1;

struct NombreCampo {
    QString nombre;
    int icono = kIconoCampo;
};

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

// The text a count box takes when its number is above its maximum (longer than the box wraps).
std::optional<QString> ConteoLimitado(const QString& texto, int maximo);

// The status text of a list of n names.
QString TextoCantidadCabezales(int cantidad);
