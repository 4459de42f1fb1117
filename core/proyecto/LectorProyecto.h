#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class IniFile;
class TablaTextos;
struct DescripcionTrabajo;
enum class MarcaGuardada : uint8_t;

// Reading a project file back into a job description, with the fallbacks older files need. The only code
// that knows where a project file keeps what it holds (EscritorProyecto writes it).

// True for "True" or "Verdadero" in any letter case.
bool SentidoVerdadero(const QString& texto);

// The kind of a file as read: missing or unreadable, numeric, text, declaring no kind, or one unknown.
enum class ClaseArchivoProyecto { NoExiste, Numerico, Texto, SinTipo, Desconocido };
ClaseArchivoProyecto ClasificarArchivoProyecto(const DescripcionTrabajo& trabajo);

// The counts for the step-1 spin boxes: General Cabezas / Paginas, else Num upCabezas / upPag, else "1".
struct CantidadesProyecto {
    QString cabezas;
    QString paginas;
};
CantidadesProyecto LeerCantidadesProyecto(const IniFile& ini);

// The field names of sections 0 to heads count - 1, and "<ESPECIAL>" last when the file has the copies
// head. Nothing when a numbered section lacks its Nombre (a damaged file).
std::optional<QStringList> LeerNombresCampos(const IniFile& ini, int cantidad);

// The table rows of a text project: "fila r" for r = 1 to pages, split at "\" into `columnas` cells. A row
// with more cells keeps its last cell in the last column; a missing row is empty. Only cells with text
// are kept, so the counts a file announces cost nothing.
TablaTextos LeerFilasTabla(const IniFile& ini, int columnas, int paginas);

// The general settings, heads and copies head of a numeric project into the description; stops at the
// first value it cannot use (lectura.errorCabezas), keeping what it read before.
void LeerCabezasProyecto(const IniFile& ini, DescripcionTrabajo& trabajo);

// The whole job: general settings, heads (numeric kind) or table rows (text kind), check marks, and what
// the steps after the open take from the file (lectura). A missing file gives lectura.existe false; a
// file of no known kind gives lectura.danado.
DescripcionTrabajo LeerArchivoProyecto(const QString& ruta);
DescripcionTrabajo LeerArchivoProyecto(const IniFile& ini);
