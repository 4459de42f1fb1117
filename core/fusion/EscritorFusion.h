#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class FuenteRegistros;
class TablaTextos;
struct EstadoTrabajo;

// How a merge data file write ended. Fallo and DiscoLleno are reported, once, by the Finish step.
// FueraDeCodigo: an 8-bit file could not hold a text and the caller asked to hear of it first; the Finish
// step also gives it when the user chose to go back at any question about a text.
// ConSeparador: a text holds the layout's field separator ("\\" or ","), which would move the fields after
// it, and the caller asked to hear of it first.
// DiscoLleno: the disk or the user's quota was full; the write stopped at the first write that failed.
enum class ResultadoEscritura { Escrito, Rechazado, Fallo, FueraDeCodigo, ConSeparador, DiscoLleno };

// One row of a preview list: the record it shows and its check mark.
struct FilaFusion {
    int32_t registro = 0;
    bool marcado = false;
};

// What a merge writer writes: the field names (the list's columns after the first), the source of the
// texts and the list's rows in order; only checked rows are written.
struct RegistrosFusion {
    QStringList campos;
    const FuenteRegistros* fuente = nullptr;
    std::vector<FilaFusion> filas;
};

// The preview as the Finish step writes it: the rows of the current list with their records and check
// marks, its field names and record source, and how many records the main list holds, checked or not
// (the writers ask before more than 10000).
struct PreviaFusion {
    int registrosPrincipal = 0;
    RegistrosFusion actual;
};

// The two layouts of the merge data file: backslashes (".txt") and commas (".csv").
enum class FormatoFusion { Barras, CSV };

struct OpcionesFusion {
    QString ruta;
    FormatoFusion formato = FormatoFusion::Barras;
    // The backslash layout in UTF-16LE with a byte-order mark; else (and always for CSV) Windows-1252.
    bool unicode = false;
    // When set, a text that Windows-1252 cannot hold stops the write before anything is replaced: the
    // text goes here and the writer returns FueraDeCodigo. When null such characters are written as "?".
    QString* fueraDeCodigo = nullptr;
    // When set, a text that holds the layout's field separator stops the write before anything is written:
    // the text goes here and the writer returns ConSeparador. When null such texts are written as they are.
    QString* conSeparador = nullptr;
};

// The character that separates the fields of a layout.
QChar SeparadorCampos(FormatoFusion formato);

// The writers ask nothing: the window asks about the record count and an existing file before it calls
// them. An existing file is replaced only once the new one is whole.
ResultadoEscritura EscribirRegistros(const RegistrosFusion& registros, const OpcionesFusion& opciones);
// Writes the data rows of a text table (row 0 holds the field names) in the backslash layout: every row in
// table order, or with `orden` the data rows it names (1 is the first), in its order. An empty or blank cell
// becomes one no-break space. `estado.mCargando` is set while the rows are written. `fueraDeCodigo` and
// `conSeparador` as in OpcionesFusion.
ResultadoEscritura EscribirTablaTextos(EstadoTrabajo& estado, const TablaTextos& tabla, const QString& ruta,
                                       bool unicode, const std::vector<int32_t>* orden = nullptr,
                                       QString* fueraDeCodigo = nullptr, QString* conSeparador = nullptr);

// The Unicode setting of config.ini as each writer reads it: exactly "1", or anything reading as 1.
bool UnicodeExacto();
bool UnicodeNumerico();
