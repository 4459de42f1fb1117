#pragma once

#include "core/base/ErrorEjecucion.h"
#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/ConteoTrabajo.h"
#include "core/trabajo/CopiasTrabajo.h"
#include "core/trabajo/TablaTextos.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct EstadoTrabajo;

// Settings of the series ("macro") and the counts, as the step-1 and step-2 editors and the comment hold
// them. A value the reader leaves unset (missing key, value not usable) keeps the editor as it was.
struct AjustesGenerales {
    bool modoSerie = false;       // automatic assignment tab ("Serie"), else manual ("Secuencial")
    std::optional<int> macroTipo; // -1 none, 0 "A_Z", 1 "Z-A", 2 "0-9", 3 "9-0"
    std::optional<QString> macroValorInicial;
    std::optional<QString> macroTextoAntes; // plain text (blanks, not "|")
    std::optional<QString> macroTextoDespues;
    std::optional<QString> macroIncremento;
    std::optional<int> macroOpcion; // 0 before the number, 1 after it, 2 before and after
    std::optional<QString> macroPosX;
    std::optional<QString> macroPosY;
    std::optional<QString> macroIncX;
    std::optional<QString> macroIncY;
    std::optional<ConteoTrabajo> cifrasPrimera; // digit count of head 0, for the digits spin box (read only)
    ConteoTrabajo cabezas{QStringLiteral("1")}; // the heads count box
    ConteoTrabajo paginas{QStringLiteral("1")}; // the pages count box
    QString comentario;
    ConteoTrabajo salto{QString()}; // the step between numbers (Text3)
};

// One saved check mark of the preview: "S", "N", or any other text. Restoring the marks after a build
// unchecks only "N"; the restore no caller reaches checks only "S".
enum class MarcaGuardada : uint8_t { No, Si, Otra };

// How a project file went when it was read, and what the steps after the open take from it besides the job.
struct EstadoLectura {
    QString ruta; // the file read
    bool existe = false;
    // The file declares a kind, known or not: opening one of an unknown kind says so, one of none does not.
    bool conTipo = false;
    // The kind is neither "Numerico" nor "Texto" (nor in the older "Num" section): a damaged file.
    bool danado = false;
    // Reading the heads stopped at a value it could not use; the heads read before it are kept.
    std::optional<ErrorEjecucion> errorCabezas;
    // Number of heads the job array holds once loaded: the heads count, plus one with the copies head.
    int cabezasEsperadas = 0;

    // The field list of step 1: the heads the file owns (its stored count, else the heads it names in a
    // row), the names of its sections 0, 1, ... up to the first one without a name, and whether it has
    // the copies head. Either kind.
    int camposPropios = 0;
    QStringList nombresCampos;
    bool especial = false;
    // The counts put back when the user leaves a changed count box and asks for the file's: the older
    // keys first, none when the file keeps no count.
    std::optional<QString> cabezasGuardadas;
    std::optional<QString> paginasGuardadas;
    // Text kind: how many cells each row of the table held in the file, surplus ones included (0 for an
    // empty or missing row); the table shares its width among them.
    std::vector<int> celdasPorFila;
};

// One job as a project file holds it: what the writer writes and the reader gives back. It holds no
// window: the main window fills it from its state and editors, and applies it back to them.
struct DescripcionTrabajo {
    QString tipo = QStringLiteral("Numerico"); // kind of the general and grid sections: "Numerico" or "Texto"
    bool cabezasNumericas = true;              // head sections carry every key (else only Nombre)
    bool sentido = false;                      // the preview lists the records in reverse order
    AjustesGenerales general;
    std::vector<CabezaPtr> cabezas; // ordinary heads in field order, <ESPECIAL> last when present
    CopiasTrabajo copias;           // read: the copies the <ESPECIAL> head stores (one when there is none)
    TablaTextos filas; // text kind: the table's data rows (row 0, the names, excluded), one column per head
    QString check;     // written: "|S|N|S", one mark per record of the build
    std::vector<MarcaGuardada> marcas; // read: the marks of the check string, mark i for record i
    EstadoLectura lectura;             // set by the reader only

    bool esTexto() const;
    bool conEspecial() const;
};

// Which forms a save takes, from the job's kind: a numeric job writes numeric general and grid sections and
// head sections with every key; a dynamic-text job writes the text forms.
struct FormaProyecto {
    QString tipo;
    bool cabezasNumericas = true;
};
FormaProyecto ElegirFormaProyecto(const EstadoTrabajo& estado);
