/*
 * Writes the marked records of the current preview list to a .txt file, with backslash-wrapped
 * fields after a field-count line, or to a .csv file, and writes the text grid's cells to a
 * backslash-wrapped file. EscribirArchivo picks the layout from the extension; EscribirLista asks
 * before large or overwriting writes, writes the header, then passes each marked row to
 * LineasRegistros, which encodes through a SalidaCodificada. The Unicode key of the config file
 * chooses UTF-16 or Windows-1252 output; CSV is always written as Windows-1252.
 */
#include "output/EscritorFusion.h"

#include "common/AppFolders.h"
#include "common/INI.h"
#include "common/Numeros.h"
#include "model/CRaton.h"
#include "model/EstadoTrabajo.h"
#include "model/Lenguaje.h"
#include "output/GrillaTexto.h"
#include "output/ListaReporte.h"
#include "output/ModeloGrilla.h"
#include "output/ModeloReporte.h"
#include "output/PreviaRegistros.h"
#include "output/SalidaCodificada.h"
#include "platform/MsgBox.h"

#include <QFileInfo>
#include <map>

namespace {

constexpr int kReloj = 11;
// Record count above which the user is asked before writing; exactly 10000 records goes ahead
// without a question.
constexpr int kAvisoRegistros = 10000;

enum class Formato { Barras, CSV };

QString LeerUnicode() {
    return LeerINI(QStringLiteral("Configuración"), QStringLiteral("Unicode"), RutaConfig());
}

// The overwrite question; true when the writer may go on.
bool PuedeSobrescribir(const QString& ruta, const QString& titulo) {
    // A missing file needs no question; otherwise only a Yes answer lets the write go on.
    if (!QFileInfo(ruta).exists()) {
        return true;
    }
    const QString texto = Mensaje(QStringLiteral("Msg011")) + QLatin1Char(' ') + ruta + QStringLiteral("\r\n") +
                          Mensaje(QStringLiteral("Msg012"));
    return MsgBox(texto, vbYesNo | vbExclamation, titulo) == vbYes;
}

// A field as the layout wraps it.
void AnexarCampo(SalidaCodificada& salida, Formato formato, QStringView texto) {
    // Barras wraps the field in backslashes on both sides; CSV writes it bare with a comma after
    // it, so every CSV field, the last included, ends in a comma.
    if (formato == Formato::Barras) {
        salida.anexarAscii('\\');
        salida.anexar(texto);
        salida.anexarAscii('\\');
    } else {
        salida.anexar(texto);
        salida.anexarAscii(',');
    }
}

// Encodes the record lines of a preview list. Cells that all records of a page share are encoded once
// per page and copied for each of its records.
class LineasRegistros {
public:
    LineasRegistros(SalidaCodificada& salida, Formato formato, const FuenteRegistros& fuente, int campos)
        : m_salida(salida), m_formato(formato), m_fuente(fuente), m_campos(campos) {}

    // Rebuilds the pieces only when the record's group differs from the previous record's, so
    // records of one page reuse the shared bytes; then writes fixed pieces as they are and each
    // per-record column from the variant cache or encoded fresh.
    void escribir(int32_t registro) {
        const int64_t grupo = m_fuente.grupo(registro);
        // m_hayGrupo makes the first record always prepare, whatever its group value, since
        // m_grupo starts at 0.
        if (!m_hayGrupo || grupo != m_grupo) {
            prepararGrupo(registro);
            m_grupo = grupo;
            m_hayGrupo = true;
        }
        const int variante = m_fuente.variante(registro);
        for (Tramo& t : m_tramos) {
            if (t.columna == 0) {
                m_salida.anexarBytes(t.bytes);
            } else if (variante >= 0 && variante < kVariantesGuardadas) {
                // The texts of a variant repeat on every page: encode them once.
                QByteArray& bytes = m_variantes[size_t(t.columna)][size_t(variante)];
                // A null entry marks a variant not yet encoded; the cache is kept across groups,
                // so each column's variant is encoded once for the whole list.
                if (bytes.isNull()) {
                    bytes = m_salida.codificar(CampoEnvuelto(registro, t.columna));
                }
                m_salida.anexarBytes(bytes);
            } else {
                m_texto.resize(0); // keeps its room, unlike clear()
                m_fuente.anexarTexto(registro, t.columna, m_texto);
                AnexarCampo(m_salida, m_formato, m_texto);
            }
        }
    }

private:
    // One piece of a record line: a run of shared columns already encoded, or a single column
    // filled in per record.
    struct Tramo {
        int columna = 0; // 0: fixed bytes, else the column encoded per record
        QByteArray bytes;
    };

    static constexpr int kVariantesGuardadas = 64;

    // Wraps the text the same way AnexarCampo does, so cached bytes match what the uncached path
    // writes.
    QString CampoEnvuelto(int32_t registro, int columna) const {
        QString texto;
        if (m_formato == Formato::Barras) {
            texto += QLatin1Char('\\');
        }
        m_fuente.anexarTexto(registro, columna, texto);
        texto += QLatin1Char(m_formato == Formato::Barras ? '\\' : ',');
        return texto;
    }

    // Splits columns 1..campos into pieces: consecutive shared columns are joined and encoded into
    // one fixed piece, every other column gets its own piece. With 4 columns where only column 3
    // is per record this gives fixed(1,2), column 3, fixed(4).
    void prepararGrupo(int32_t registro) {
        // The pieces keep their buffers from page to page.
        size_t usados = 0;
        // Reuses a Tramo left from the last group when there is one, adding one only past the end.
        auto nuevoTramo = [&](int columna) -> Tramo& {
            if (usados == m_tramos.size()) {
                m_tramos.emplace_back();
            }
            Tramo& t = m_tramos[usados++];
            t.columna = columna;
            return t;
        };
        QString& comun = m_comun;
        comun.resize(0);
        auto cerrarComun = [&] {
            if (!comun.isEmpty()) {
                m_salida.codificar(comun, nuevoTramo(0).bytes);
                comun.resize(0);
            }
        };
        for (int c = 1; c <= m_campos; ++c) {
            if (m_fuente.columnaComun(c)) {
                if (m_formato == Formato::Barras) {
                    comun += QLatin1Char('\\');
                }
                m_fuente.anexarTexto(registro, c, comun);
                comun += QLatin1Char(m_formato == Formato::Barras ? '\\' : ',');
            } else {
                cerrarComun();
                nuevoTramo(c);
                // Makes room for the 64 cached variants; resize keeps entries already encoded on
                // earlier pages.
                m_variantes[size_t(c)].resize(kVariantesGuardadas);
            }
        }
        cerrarComun();
        // Drops pieces left over from a group that needed more.
        m_tramos.resize(usados);
    }

    SalidaCodificada& m_salida;
    Formato m_formato;
    const FuenteRegistros& m_fuente;
    int m_campos;
    std::vector<Tramo> m_tramos;
    std::map<size_t, std::vector<QByteArray>> m_variantes; // column → encoded text per variant
    int64_t m_grupo = 0;
    bool m_hayGrupo = false;
    QString m_texto;
    QString m_comun;
};

ResultadoEscritura EscribirLista(const EstadoTrabajo& estado, const ListasPrevia& listas, const QString& ruta,
                                 Formato formato, bool unicode) {
    // The mouse pointer is set to kReloj before any question or writing.
    CRaton raton;
    raton.setDefPuntero(kReloj);
    if (listas.LWPrevia->cantidad() > kAvisoRegistros &&
        MsgBox(Mensaje(QStringLiteral("Msg004")), vbYesNo | vbInformation) != vbYes) {
        return ResultadoEscritura::Rechazado;
    }
    if (!PuedeSobrescribir(ruta, QStringLiteral("Plantilla existente!"))) {
        return ResultadoEscritura::Rechazado;
    }
    const ListaReporte* lista = ListaActual(estado, listas);
    // A missing current list counts as a failure, not a refusal.
    if (!lista) {
        return ResultadoEscritura::Fallo;
    }
    // Unicode applies only to the backslash layout.
    SalidaCodificada salida(ruta, formato == Formato::Barras && unicode);
    if (!salida.abrir()) {
        return ResultadoEscritura::Fallo;
    }
    const ModeloReporte& modelo = lista->modelo();
    // Column 0 of the report is not written: a report of 5 columns gives 4 fields, and 0 columns
    // gives 0 rather than -1.
    const int campos = std::max(0, modelo.cantidadColumnas() - 1);
    // Backslash layout: a line with the field count, then the wrapped column names on one line;
    // CSV has only the names joined by commas.
    if (formato == Formato::Barras) {
        salida.anexar(QString::number(campos));
        salida.terminarLinea(true);
        for (int c = 1; c <= campos; ++c) {
            AnexarCampo(salida, formato, modelo.columna(c).texto);
        }
    } else {
        QStringList nombres;
        for (int c = 1; c <= campos; ++c) {
            nombres << modelo.columna(c).texto;
        }
        salida.anexar(nombres.join(QLatin1Char(',')));
    }
    // Ends the header line even when it holds no names, so records start on the next line.
    salida.terminarLinea(true);
    LineasRegistros lineas(salida, formato, *modelo.fuente(), campos);
    for (const ModeloReporte::Fila& f : modelo.filas()) {
        // Only rows flagged Marcado are written, in the model's row order.
        if (f.marcas & ModeloReporte::Marcado) {
            lineas.escribir(f.registro);
            salida.terminarLinea();
        }
    }
    // A failed open, write or commit in SalidaCodificada shows up here as Fallo.
    return salida.confirmar() ? ResultadoEscritura::Escrito : ResultadoEscritura::Fallo;
}

// True for an empty text or one of spaces only; tabs and no-break spaces count as text.
bool EsBlanco(const QString& texto) {
    for (QChar c : texto) {
        if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    return true;
}

} // namespace

// Only the exact text "1" turns Unicode on for the list files.
bool UnicodeExacto() {
    return LeerUnicode() == QStringLiteral("1");
}

// Looser than UnicodeExacto: any text EsNumerico accepts whose CDbl value is 1 turns Unicode on
// for the grid file.
bool UnicodeNumerico() {
    const QString valor = LeerUnicode();
    return EsNumerico(valor) && CDbl(valor) == 1.0;
}

ResultadoEscritura EscribirArchivo(const EstadoTrabajo& estado, const ListasPrevia& listas, const QString& ruta) {
    const bool unicode = UnicodeExacto();
    // The extension is what follows the last dot of the whole path, so "dir.v2/salida" gives
    // "v2/salida" and is rejected, and a path with no dot is compared whole.
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    const QString extension = punto < 0 ? ruta : ruta.mid(punto + 1);
    if (extension.compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) {
        return EscribirArchivoTXT(estado, listas, ruta, unicode);
    }
    if (extension.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        return EscribirArchivoCSV(estado, listas, ruta);
    }
    // Any other extension is refused after naming the two accepted kinds.
    MsgBox(Mensaje(QStringLiteral("Msg068")) + QStringLiteral(" *.txt o *.csv"), vbOKOnly | vbCritical);
    return ResultadoEscritura::Rechazado;
}

ResultadoEscritura EscribirArchivoTXT(const EstadoTrabajo& estado, const ListasPrevia& listas, const QString& ruta,
                                      bool unicode) {
    return EscribirLista(estado, listas, ruta, Formato::Barras, unicode);
}

ResultadoEscritura EscribirArchivoCSV(const EstadoTrabajo& estado, const ListasPrevia& listas, const QString& ruta) {
    return EscribirLista(estado, listas, ruta, Formato::CSV, false);
}

ResultadoEscritura EscribirArchivoTexto(EstadoTrabajo& estado, const GrillaTexto& Grid1, const QString& ruta,
                                        const std::function<void(const QString&)>& mostrarEstado) {
    const bool unicode = UnicodeNumerico();
    // An empty path fails before any question or pointer change.
    if (ruta.isEmpty()) {
        return ResultadoEscritura::Fallo;
    }
    CRaton raton;
    raton.setDefPuntero(kReloj);
    if (!PuedeSobrescribir(ruta, QString())) {
        return ResultadoEscritura::Rechazado;
    }
    auto estadoTexto = [&](const char* clave) {
        if (mostrarEstado) {
            mostrarEstado(Mensaje(QString::fromLatin1(clave)));
        }
    };
    // Msg013 is shown when writing starts and Msg014 when it ends, also after a failed open.
    estadoTexto("Msg013");
    SalidaCodificada salida(ruta, unicode);
    if (!salida.abrir()) {
        estadoTexto("Msg014");
        return ResultadoEscritura::Fallo;
    }
    const ModeloGrilla& grilla = Grid1.modelo();
    const int columnas = grilla.columnas();
    // Header: the column count on its own line, then row 0 of the grid wrapped field by field.
    salida.anexar(QString::number(columnas));
    salida.terminarLinea(true);
    for (int c = 0; c < columnas; ++c) {
        AnexarCampo(salida, Formato::Barras, grilla.texto(0, c));
    }
    salida.terminarLinea(true);
    estado.mCargando = true;
    // Rows are read through the cells that hold text; every other cell is the same no-break space.
    const TablaTextos& tabla = grilla.tabla();
    const QByteArray vacia = salida.codificar(QStringLiteral("\\\u00A0\\"));
    // Walks each row's stored cells alongside the column index, which needs them in ascending
    // column order; a column with no stored cell or only spaces gets the shared vacia bytes. With
    // 3 columns and stored cells at 0 and 2 this writes cell 0, vacia, cell 2.
    for (int r = 1; r < grilla.filas(); ++r) {
        const TablaTextos::Fila& celdas = tabla.celdas(r);
        auto celda = celdas.begin();
        for (int c = 0; c < columnas; ++c) {
            if (celda != celdas.end() && celda->columna == c) {
                if (EsBlanco(celda->texto)) {
                    salida.anexarBytes(vacia);
                } else {
                    AnexarCampo(salida, Formato::Barras, celda->texto);
                }
                ++celda;
            } else {
                salida.anexarBytes(vacia);
            }
        }
        salida.terminarLinea();
    }
    estado.mCargando = false;
    const bool escrito = salida.confirmar();
    // Msg014 is shown whether or not the commit worked.
    estadoTexto("Msg014");
    return escrito ? ResultadoEscritura::Escrito : ResultadoEscritura::Fallo;
}
