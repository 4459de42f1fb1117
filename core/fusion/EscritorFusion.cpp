/*
 * Writes merge data files through SalidaCodificada: EscribirRegistros from preview rows and a
 * FuenteRegistros, EscribirTablaTextos from a text table. Each writer opens the output, writes a
 * header of field names, then one line per row, and hands every field text to a Vigia that can
 * stop at the first text the 8-bit page cannot hold or that holds the separator. A finding or a
 * failed write ends the row loop; a finding cancels the output, and otherwise Terminar commits it
 * and turns a failure into Fallo or DiscoLleno. LineasRegistros encodes the columns a page's
 * records share once per page.
 */
#include "core/fusion/EscritorFusion.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"
#include "core/fusion/SalidaCodificada.h"
#include "core/numeracion/FuenteRegistros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"

#include <map>

namespace {

using Formato = FormatoFusion;

// Both Unicode tests below compare the text of this one key.
QString LeerUnicode() {
    return LeerINI(QStringLiteral("Configuración"), QStringLiteral("Unicode"), RutaConfig());
}

// A field as the layout wraps it.
void AnexarCampo(SalidaCodificada& salida, Formato formato, QStringView texto) {
    if (formato == Formato::Barras) {
        salida.anexarAscii('\\');
        salida.anexar(texto);
        salida.anexarAscii('\\');
    } else {
        salida.anexar(texto);
        salida.anexarAscii(',');
    }
}

// Finds the first field text an 8-bit file cannot hold, or the first that holds the layout's field
// separator, when the caller asked to hear of it.
class Vigia {
public:
    // UTF-16 output holds any text, so dropping destino turns the code-page check off; the
    // separator check still runs when conSeparador is set.
    Vigia(const SalidaCodificada& salida, QString* destino, Formato formato = Formato::Barras,
          QString* conSeparador = nullptr)
        : m_destino(salida.unicode() ? nullptr : destino), m_conSeparador(conSeparador),
          m_separador(SeparadorCampos(formato)) {}

    // Only the first finding is kept; a text that both leaves the code page and holds the
    // separator is reported as FueraDeCodigo.
    void revisar(QStringView texto) {
        if (m_hallado) {
            return;
        }
        if (m_destino && !cabeEnWindows1252(texto)) {
            *m_destino = texto.toString();
            m_hallado = true;
        } else if (m_conSeparador && texto.contains(m_separador)) {
            *m_conSeparador = texto.toString();
            m_hallado = true;
            m_separadorHallado = true;
        }
    }
    bool hallado() const { return m_hallado; }
    ResultadoEscritura resultado() const {
        return m_separadorHallado ? ResultadoEscritura::ConSeparador : ResultadoEscritura::FueraDeCodigo;
    }

private:
    QString* m_destino;
    QString* m_conSeparador;
    QChar m_separador;
    bool m_hallado = false;
    bool m_separadorHallado = false;
};

// Encodes the record lines of a preview list. Cells that all records of a page share are encoded once
// per page and copied for each of its records.
class LineasRegistros {
public:
    LineasRegistros(SalidaCodificada& salida, Formato formato, const FuenteRegistros& fuente, int campos, Vigia& vigia)
        : m_salida(salida), m_formato(formato), m_fuente(fuente), m_campos(campos), m_vigia(vigia) {}

    // The first record, or a change of group, rebuilds the pieces from this record; a page's
    // records that come together reuse them, and any other order only rebuilds more often.
    void escribir(int32_t registro) {
        const int64_t grupo = m_fuente.grupo(registro);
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
                // A slot stays null until first filled, so the Vigia sees each cached variant text
                // once and later records only copy its bytes.
                if (bytes.isNull()) {
                    bytes = m_salida.codificar(CampoEnvuelto(registro, t.columna));
                }
                m_salida.anexarBytes(bytes);
            } else {
                m_texto.resize(0); // keeps its room, unlike clear()
                m_fuente.anexarTexto(registro, t.columna, m_texto);
                m_vigia.revisar(m_texto);
                AnexarCampo(m_salida, m_formato, m_texto);
            }
        }
    }

private:
    struct Tramo {
        int columna = 0; // 0: fixed bytes, else the column encoded per record
        QByteArray bytes;
    };

    static constexpr int kVariantesGuardadas = 64;

    // Wraps the field as AnexarCampo does but as text, so it can be encoded and cached whole; only
    // the field's own text goes to the Vigia.
    QString CampoEnvuelto(int32_t registro, int columna) const {
        QString texto;
        if (m_formato == Formato::Barras) {
            texto += QLatin1Char('\\');
        }
        const qsizetype inicio = texto.size();
        m_fuente.anexarTexto(registro, columna, texto);
        m_vigia.revisar(QStringView(texto).sliced(inicio));
        texto += QLatin1Char(m_formato == Formato::Barras ? '\\' : ',');
        return texto;
    }

    // Adjacent shared columns are joined into one fixed piece and each other column is a piece of
    // its own; e.g. with four columns where only column 3 varies, the pieces are fixed(1,2),
    // column 3, fixed(4). Shared texts come from the group's first record.
    void prepararGrupo(int32_t registro) {
        // The pieces keep their buffers from page to page.
        size_t usados = 0;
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
                const qsizetype inicio = comun.size();
                m_fuente.anexarTexto(registro, c, comun);
                m_vigia.revisar(QStringView(comun).sliced(inicio));
                comun += QLatin1Char(m_formato == Formato::Barras ? '\\' : ',');
            } else {
                cerrarComun();
                nuevoTramo(c);
                // Resizing keeps the slots already filled, so cached variants outlive group
                // changes.
                m_variantes[size_t(c)].resize(kVariantesGuardadas);
            }
        }
        cerrarComun();
        // Drops the pieces a previous group left beyond those used now.
        m_tramos.resize(usados);
    }

    SalidaCodificada& m_salida;
    Formato m_formato;
    const FuenteRegistros& m_fuente;
    int m_campos;
    Vigia& m_vigia;
    std::vector<Tramo> m_tramos;
    std::map<size_t, std::vector<QByteArray>> m_variantes; // column → encoded text per variant
    int64_t m_grupo = 0;
    bool m_hayGrupo = false;
    QString m_texto;
    QString m_comun;
};

// The file's error number tells a full disk from any other failure.
ResultadoEscritura Terminar(SalidaCodificada& salida) {
    if (salida.confirmar()) {
        return ResultadoEscritura::Escrito;
    }
    return salida.discoLleno() ? ResultadoEscritura::DiscoLleno : ResultadoEscritura::Fallo;
}

ResultadoEscritura FalloAlAbrir(const SalidaCodificada& salida) {
    return salida.discoLleno() ? ResultadoEscritura::DiscoLleno : ResultadoEscritura::Fallo;
}

// An empty text is blank too, since the loop finds no character.
bool EsBlanco(const QString& texto) {
    for (QChar c : texto) {
        if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    return true;
}

} // namespace

QChar SeparadorCampos(FormatoFusion formato) {
    return formato == Formato::Barras ? QLatin1Char('\\') : QLatin1Char(',');
}

bool UnicodeExacto() {
    return LeerUnicode() == QStringLiteral("1");
}

bool UnicodeNumerico() {
    const QString valor = LeerUnicode();
    return EsNumerico(valor) && CDbl(valor) == 1.0;
}

ResultadoEscritura EscribirRegistros(const RegistrosFusion& registros, const OpcionesFusion& opciones) {
    const Formato formato = opciones.formato;
    // Only the backslash layout can be UTF-16; CSV is 8-bit whatever opciones.unicode says.
    SalidaCodificada salida(opciones.ruta, formato == Formato::Barras && opciones.unicode);
    if (!salida.abrir()) {
        return FalloAlAbrir(salida);
    }
    Vigia vigia(salida, opciones.fueraDeCodigo, formato, opciones.conSeparador);
    // The names are checked first, so a finding among them stops the rows before the first one.
    for (const QString& campo : registros.campos) {
        vigia.revisar(campo);
    }
    const int campos = int(registros.campos.size());
    // Backslash header: the field count on its own line, then the wrapped names; CSV header: the
    // names joined by commas, without the trailing comma that record lines carry.
    if (formato == Formato::Barras) {
        salida.anexar(QString::number(campos));
        salida.terminarLinea(true);
        for (const QString& campo : registros.campos) {
            AnexarCampo(salida, formato, campo);
        }
    } else {
        salida.anexar(registros.campos.join(QLatin1Char(',')));
    }
    salida.terminarLinea(true);
    // Without a source only the header is written.
    if (registros.fuente) {
        LineasRegistros lineas(salida, formato, *registros.fuente, campos, vigia);
        for (const FilaFusion& f : registros.filas) {
            if (vigia.hallado() || salida.fallo()) {
                break; // a failed write makes every later line useless: the file is dropped
            }
            if (f.marcado) {
                lineas.escribir(f.registro);
                // A record line left empty is not ended, so it leaves no blank line.
                salida.terminarLinea();
            }
        }
    }
    if (vigia.hallado()) {
        salida.cancelar();
        return vigia.resultado();
    }
    return Terminar(salida);
}

ResultadoEscritura EscribirTablaTextos(EstadoTrabajo& estado, const TablaTextos& tabla, const QString& ruta,
                                       bool unicode, const std::vector<int32_t>* orden, QString* fueraDeCodigo,
                                       QString* conSeparador) {
    SalidaCodificada salida(ruta, unicode);
    if (!salida.abrir()) {
        return FalloAlAbrir(salida);
    }
    Vigia vigia(salida, fueraDeCodigo, Formato::Barras, conSeparador);
    const int columnas = tabla.columnas();
    salida.anexar(QString::number(columnas));
    salida.terminarLinea(true);
    for (int c = 0; c < columnas; ++c) {
        const QString nombre = tabla.texto(0, c);
        vigia.revisar(nombre);
        AnexarCampo(salida, Formato::Barras, nombre);
    }
    salida.terminarLinea(true);
    estado.mCargando = true;
    // Rows are read through the cells that hold text; every other cell is the same no-break space.
    const QByteArray vacia = salida.codificar(QStringLiteral("\\\u00A0\\"));
    auto escribirFila = [&](int r) {
        const TablaTextos::Fila& celdas = tabla.celdas(r);
        auto celda = celdas.begin();
        for (int c = 0; c < columnas; ++c) {
            // Cells are matched while the columns advance, so a row's cells are found only when
            // they come in ascending column order; unmatched columns get the blank bytes.
            if (celda != celdas.end() && celda->columna == c) {
                if (EsBlanco(celda->texto)) {
                    salida.anexarBytes(vacia);
                } else {
                    vigia.revisar(celda->texto);
                    AnexarCampo(salida, Formato::Barras, celda->texto);
                }
                ++celda;
            } else {
                salida.anexarBytes(vacia);
            }
        }
        salida.terminarLinea();
    };
    if (orden) {
        // Entries outside 1..filas()-1 are skipped; an entry that repeats writes its row again.
        for (size_t i = 0; i < orden->size() && !vigia.hallado() && !salida.fallo(); ++i) {
            const int32_t r = (*orden)[i];
            if (r >= 1 && r < tabla.filas()) {
                escribirFila(r);
            }
        }
    } else {
        for (int r = 1; r < tabla.filas() && !vigia.hallado() && !salida.fallo(); ++r) {
            escribirFila(r);
        }
    }
    // Cleared on every path after the open, before the outcome is returned.
    estado.mCargando = false;
    if (vigia.hallado()) {
        salida.cancelar();
        return vigia.resultado();
    }
    return Terminar(salida);
}
