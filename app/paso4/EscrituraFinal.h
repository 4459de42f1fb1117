#pragma once

#include "core/fusion/EscritorFusion.h"

#include <QString>
#include <functional>
#include <optional>

struct EstadoTrabajo;
struct PreviaFusion;
class ModeloGrilla;

// The Finish step's writes: the questions the user answers, then the merge writer with what the
// preview or the text grid holds.

// Asks before a text goes to a file with "?" in place of the characters the file's code page cannot hold:
// the message `clave` names the text, with the advice to use Unicode when `sugerirUnicode`. True when
// the user goes on.
bool ContinuarFueraDeCodigo(const QString& clave, const QString& texto, bool sugerirUnicode);

// Asks before a text goes to a merge file with the character that separates its fields (`separador`):
// the fields after it would move. True when the user goes on.
bool ContinuarConSeparador(const QString& texto, QChar separador);

// A writer below returns FueraDeCodigo when a file could not hold a text as typed (a character outside an
// 8-bit file's code page, or the layout's field separator) and the user chose to go back: nothing was
// written.

// Writes the preview's current list to the merge data file: the backslash layout for ".txt", the CSV
// layout for ".csv" (compared without regard to case); any other name is refused with Msg068.
ResultadoEscritura EscribirArchivo(const PreviaFusion& previa, const QString& ruta);

// The same write in two halves, so that a caller can ask its questions before it reads up to a million
// rows: first the layout by the extension (Msg068) and the record-count question, which needs only how
// many records the main list holds; then the overwrite question and the write of the rows.
struct EscrituraLista {
    FormatoFusion formato = FormatoFusion::Barras;
    bool unicode = false;
};
// None when the name or the user refused.
std::optional<EscrituraLista> PrepararEscrituraArchivo(int registrosPrincipal, const QString& ruta);
ResultadoEscritura EscribirArchivoPreparado(const EscrituraLista& escritura, const RegistrosFusion& registros,
                                            const QString& ruta);
// Writes the checked records of the preview's current list in the backslash layout, in UTF-16LE with a
// byte-order mark when `unicode` is set, else in Windows-1252. Asks before the main list holds more
// than 10000 records and before replacing an existing file.
ResultadoEscritura EscribirArchivoTXT(const PreviaFusion& previa, const QString& ruta, bool unicode);
// Writes the checked records of the preview's current list in the CSV layout, in Windows-1252.
ResultadoEscritura EscribirArchivoCSV(const PreviaFusion& previa, const QString& ruta);
// Writes the data rows of the text grid in the backslash layout (Unicode as config.ini says): those whose
// records are checked in the preview rows `previa`, in the order they show, or every row when no preview
// was built. An empty or
// blank cell becomes one no-break space. `estado` shows the progress texts in the status line.
ResultadoEscritura EscribirArchivoTexto(EstadoTrabajo& estado, const ModeloGrilla& tabla, const QString& ruta,
                                        const std::function<void(const QString&)>& mostrarEstado,
                                        const RegistrosFusion* previa = nullptr);
