#pragma once

#include "common/ErrorEjecucion.h"
#include "model/ClsCabezas.h"
#include "model/TablaTextos.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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
    std::optional<QString> cifrasPrimera;  // digit count of head 0, for the digits spin box (read only)
    QString cabezas = QStringLiteral("1"); // text of the heads count box
    QString paginas = QStringLiteral("1"); // text of the pages count box
    QString comentario;
    QString salto;
};

// How a project file went when it was read.
struct EstadoLectura {
    bool existe = false;
    // The kind is neither "Numerico" nor "Texto" (nor in the older "Num" section): a damaged file.
    bool danado = false;
    // Reading the heads stopped at a value it could not use; the heads read before it are kept.
    std::optional<ErrorEjecucion> errorCabezas;
    // Number of heads the job array holds once loaded: the heads count, plus one with the copies head.
    int cabezasEsperadas = 0;
};

// One job as a project file holds it: what the writer writes and the reader gives back. It holds no
// window: the main window fills it from its state and editors, and applies it back to them.
struct DescripcionTrabajo {
    QString tipo = QStringLiteral("Numerico"); // kind of the general and grid sections: "Numerico" or "Texto"
    bool cabezasNumericas = true;              // head sections carry every key (else only Nombre)
    bool sentido = false;                      // the preview lists the records in reverse order
    AjustesGenerales general;
    std::vector<CabezaPtr> cabezas; // ordinary heads in field order, <ESPECIAL> last when present
    TablaTextos filas;     // text kind: the table's data rows (row 0, the names, excluded), one column per head
    QString check;         // "|S|N|S": one mark per record of the build
    EstadoLectura lectura; // set by the reader only

    bool esTexto() const;
    bool conEspecial() const;
};

// Which forms a save takes, from the step-1 kind controls and the loaded kind: the general and grid
// sections are numeric for a new numeric project or a loaded numeric one; the head sections carry every
// key unless the dynamic-text kind option is selected.
struct FormaProyecto {
    QString tipo;
    bool cabezasNumericas = true;
};
FormaProyecto ElegirFormaProyecto(bool opcionNumerica, bool opcionTexto, bool marcoTipoHabilitado,
                                  bool archivoExistente, const QString& tipoCargado);
