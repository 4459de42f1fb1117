#include "core/proyecto/EscritorProyecto.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/base/Windows1252.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kGrid = QStringLiteral("Grid");
const QString kEspecial = QStringLiteral("ESPECIAL");

// A value must stay on its own line: a line break inside it would start a new key.
QString enUnaLinea(const QString& v) {
    if (!v.contains(u'\r') && !v.contains(u'\n')) {
        return v;
    }
    QString t = v;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// Sets each key of the file built in memory.
class EscritorIni {
public:
    explicit EscritorIni(IniFile& ini) : m_ini(ini) {}
    void operator()(const QString& seccion, const QString& clave, const QString& valor) {
        m_ini.setValor(seccion, clave, enUnaLinea(valor));
    }

private:
    IniFile& m_ini;
};

// A value's text on its line: a line break inside it becomes a blank, as enUnaLinea does.
char* codificarEnUnaLinea(QStringView texto, char* destino) {
    char* fin = codificarWindows1252(texto, destino);
    // Only CR and LF encode to these bytes.
    for (char* p = destino; p != fin; ++p) {
        if (*p == '\r' || *p == '\n') {
            *p = ' ';
        }
    }
    return fin;
}

void anexarUnaLinea(QByteArray& destino, QStringView texto) {
    const qsizetype base = destino.size();
    destino.resize(base + texto.size());
    const char* fin = codificarEnUnaLinea(texto, destino.data() + base);
    destino.resize(fin - destino.constData());
}

// Writes the lines straight into the file's bytes as the file built in memory would hold them, for a
// job whose sections come one after another and each key once (every job but one with two copies heads).
class EscritorDirecto {
public:
    explicit EscritorDirecto(QByteArray& destino) : m_destino(destino) {}
    void operator()(const QString& seccion, const QString& clave, const QString& valor) {
        if (seccion != m_seccion) {
            m_seccion = seccion;
            m_destino += '[';
            anexarWindows1252(m_destino, seccion);
            m_destino += "]\r\n";
        }
        // "key=value" and the line end written in place, at most one byte per character.
        const qsizetype base = m_destino.size();
        m_destino.resize(base + clave.size() + valor.size() + 3);
        char* d = codificarWindows1252(clave, m_destino.data() + base);
        *d++ = '=';
        d = codificarEnUnaLinea(valor, d);
        *d++ = '\r';
        *d++ = '\n';
        m_destino.resize(d - m_destino.constData());
    }

private:
    QByteArray& m_destino;
    QString m_seccion;
};

QString codificado(const std::optional<QString>& v) {
    return CodificarValor(v.value_or(QString()), false);
}

template <typename Escritor> void escribirGeneral(Escritor& w, const DescripcionTrabajo& t) {
    const AjustesGenerales& g = t.general;
    const bool numerico = !t.esTexto();
    w(kGeneral, QStringLiteral("Tipo"), numerico ? kTipoNumerico : kTipoTexto);
    w(kGeneral, QStringLiteral("Sentido"), TextoSentido(t.sentido));
    if (numerico) {
        w(kGeneral, QStringLiteral("Modo"), g.modoSerie ? QStringLiteral("Serie") : QStringLiteral("Secuencial"));
        w(kGeneral, QStringLiteral("Macro Tipo"), QString::number(g.macroTipo.value_or(-1)));
        w(kGeneral, QStringLiteral("Macro Valor Inicial"), g.macroValorInicial.value_or(QString()));
        w(kGeneral, QStringLiteral("Macro Texto Antes"), codificado(g.macroTextoAntes));
        w(kGeneral, QStringLiteral("Macro Texto Despues"), codificado(g.macroTextoDespues));
        w(kGeneral, QStringLiteral("Macro Incremento"), g.macroIncremento.value_or(QString()));
        const int opcion = g.macroOpcion.value_or(2);
        w(kGeneral, QStringLiteral("Macro Opci\u00F3n"), QString::number(opcion == 0 || opcion == 1 ? opcion : 2));
        w(kGeneral, QStringLiteral("Macro Posici\u00F3n X"), g.macroPosX.value_or(QString()));
        w(kGeneral, QStringLiteral("Macro Posici\u00F3n Y"), g.macroPosY.value_or(QString()));
        w(kGeneral, QStringLiteral("Macro Incremento X"), g.macroIncX.value_or(QString()));
        w(kGeneral, QStringLiteral("Macro Incremento Y"), g.macroIncY.value_or(QString()));
    }
    w(kGeneral, QStringLiteral("Cabezas"), g.cabezas);
    w(kGeneral, QStringLiteral("Paginas"), g.paginas);
    w(kGeneral, QStringLiteral("Comentario"), g.comentario);
    w(kGeneral, QStringLiteral("Salto"), g.salto);
}

template <typename Escritor> void escribirCabeza(Escritor& w, const QString& s, const ClsCabezas& c) {
    w(s, QStringLiteral("Min"), QString::number(c.min()));
    w(s, QStringLiteral("Max"), QString::number(c.max()));
    w(s, QStringLiteral("Grados"), QString::number(c.Grados()));
    w(s, QStringLiteral("PosX"), TextoNumero(c.posX()));
    w(s, QStringLiteral("PosY"), TextoNumero(c.posY()));
    w(s, QStringLiteral("Antes"), CodificarValor(c.texAntes(), false));
    w(s, QStringLiteral("Despues"), CodificarValor(c.textDespues(), false));
    w(s, QStringLiteral("TextoMacro"), c.texMacro());
    // A lone blank would be lost as the value's outer blank.
    w(s, QStringLiteral("Reemplazo"), c.reemplazo() == QStringLiteral(" ") ? QStringLiteral("|") : c.reemplazo());
    w(s, QStringLiteral("Cifras"), QString::number(c.cifras()));
    w(s, QStringLiteral("salto"), QString::number(c.salto()));
}

template <typename Escritor> void escribirEspecial(Escritor& w, const ClsCabezas& c) {
    w(kEspecial, QStringLiteral("Nombre"), c.nombre());
    w(kEspecial, QStringLiteral("Max"), QString::number(c.max()));
    w(kEspecial, QStringLiteral("Min"), QString::number(c.min()));
    w(kEspecial, QStringLiteral("Antes"), CodificarValor(c.texAntes(), false));
    w(kEspecial, QStringLiteral("Grados"), QString::number(c.Grados()));
    w(kEspecial, QStringLiteral("PosX"), TextoNumero(c.posX()));
    w(kEspecial, QStringLiteral("PosY"), TextoNumero(c.posY()));
    w(kEspecial, QStringLiteral("Especial"), c.Especial());
    w(kEspecial, QStringLiteral("Despues"), CodificarValor(c.textDespues(), false));
    w(kEspecial, QStringLiteral("TextoMacro"), c.texMacro());
    w(kEspecial, QStringLiteral("Reemplazo"), c.reemplazo());
    w(kEspecial, QStringLiteral("Cifras"), QString::number(c.cifras()));
}

} // namespace

QString TextoSentido(bool sentido) {
    return sentido ? QStringLiteral("True") : QStringLiteral("False");
}

QString TextoMarcas(const std::vector<bool>& marcas) {
    QString t;
    t.reserve(static_cast<qsizetype>(marcas.size()) * 2);
    for (const bool m : marcas) {
        t += u'|';
        t += m ? u'S' : u'N';
    }
    return t;
}

namespace {

// Every section but the table rows and marks of Grid, which can be large and are written in a stream.
template <typename Escritor> void escribirCabecera(Escritor& w, const DescripcionTrabajo& trabajo) {
    escribirGeneral(w, trabajo);
    for (std::size_t i = 0; i < trabajo.cabezas.size(); ++i) {
        const CabezaPtr& c = trabajo.cabezas[i];
        if (!c) {
            continue;
        }
        const bool especial = c->nombre() == kNombreEspecial;
        const QString seccion = QString::number(i);
        if (!especial) {
            w(seccion, QStringLiteral("Nombre"), c->nombre());
        }
        if (trabajo.cabezasNumericas) {
            if (especial) {
                escribirEspecial(w, *c);
            } else {
                escribirCabeza(w, seccion, *c);
            }
        }
    }
}

IniFile construirCabecera(const DescripcionTrabajo& trabajo) {
    IniFile ini;
    EscritorIni w(ini);
    escribirCabecera(w, trabajo);
    return ini;
}

// The bytes of every section but Grid.
QByteArray bytesCabecera(const DescripcionTrabajo& trabajo) {
    const auto especiales = std::count_if(trabajo.cabezas.begin(), trabajo.cabezas.end(),
                                          [](const CabezaPtr& c) { return c && c->nombre() == kNombreEspecial; });
    if (trabajo.cabezasNumericas && especiales > 1) {
        // The second copies head rewrites the keys of the first: the file in memory sorts that out.
        return codificarWindows1252(construirCabecera(trabajo).texto());
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(trabajo.cabezas.size()) * 200 + 1024);
    EscritorDirecto w(bytes);
    escribirCabecera(w, trabajo);
    return bytes;
}

int filasEscritas(const DescripcionTrabajo& trabajo) {
    return trabajo.esTexto() ? trabajo.filas.filas() : 0;
}

QString claveFila(int r) {
    return QStringLiteral("fila ") + QString::number(r + 1);
}

} // namespace

IniFile ConstruirArchivoProyecto(const DescripcionTrabajo& trabajo) {
    IniFile ini = construirCabecera(trabajo);
    EscritorIni w(ini);
    for (int r = 0; r < filasEscritas(trabajo); ++r) {
        w(kGrid, claveFila(r), trabajo.filas.unir(r, u'\\'));
    }
    w(kGrid, QStringLiteral("check"), trabajo.check);
    return ini;
}

bool EscribirArchivoProyecto(const DescripcionTrabajo& trabajo, const QString& ruta, QString* error) {
    // The same bytes as ConstruirArchivoProyecto(trabajo).texto(), but a table at the limits (99,999
    // rows of 9,999 cells) never sits in memory whole: each row is encoded and written in turn.
    GuardadoSeguro archivo(ruta);
    QByteArray bloque = bytesCabecera(trabajo);
    bloque += "[Grid]\r\n";
    constexpr qsizetype kBloque = 1 << 20;
    bool ok = archivo.abrir();
    if (ok && bloque.size() >= kBloque) {
        ok = archivo.escribir(bloque);
        bloque.resize(0);
    }
    const int columnas = trabajo.filas.columnas();
    // The rows with text come in order beside the row numbers, so none is looked up.
    auto conCeldas = trabajo.filas.filasConTexto().begin();
    for (int r = 0; ok && r < filasEscritas(trabajo); ++r) {
        // The row's line written in place: "fila n=" and its cells joined by "\\", as TablaTextos::unir
        // gives them, at most one byte per character.
        static const TablaTextos::Fila kSinCeldas;
        const bool conTexto = conCeldas != trabajo.filas.filasConTexto().end() && conCeldas->first == r;
        const TablaTextos::Fila& celdas = conTexto ? (conCeldas++)->second : kSinCeldas;
        qsizetype largo = 32 + std::max(0, columnas - 1);
        for (const TablaTextos::Celda& c : celdas) {
            largo += c.texto.size();
        }
        const qsizetype base = bloque.size();
        bloque.resize(base + largo);
        char* d = bloque.data() + base;
        std::memcpy(d, "fila ", 5);
        d = std::to_chars(d + 5, d + 16, r + 1).ptr;
        *d++ = '=';
        auto celda = celdas.begin();
        for (int columna = 0; columna < columnas; ++columna) {
            if (columna > 0) {
                *d++ = '\\';
            }
            if (celda != celdas.end() && celda->columna == columna) {
                d = codificarEnUnaLinea(celda->texto, d);
                ++celda;
            }
        }
        *d++ = '\r';
        *d++ = '\n';
        bloque.resize(d - bloque.constData());
        if (bloque.size() >= kBloque) {
            ok = archivo.escribir(bloque);
            bloque.resize(0);
        }
    }
    bloque += "check=";
    // The marks (two million characters at the limits) go in pieces through the same buffer; a piece
    // never ends between the two halves of a character outside the basic plane.
    const QStringView check(trabajo.check);
    for (qsizetype desde = 0; ok && desde < check.size();) {
        qsizetype largo = std::min(check.size() - desde, kBloque);
        if (desde + largo < check.size() && check[desde + largo - 1].isHighSurrogate()) {
            ++largo;
        }
        anexarUnaLinea(bloque, check.sliced(desde, largo));
        desde += largo;
        if (bloque.size() >= kBloque) {
            ok = archivo.escribir(bloque);
            bloque.resize(0);
        }
    }
    bloque += "\r\n";
    ok = ok && archivo.escribir(bloque) && archivo.confirmar();
    if (error) {
        *error = ok ? QString() : archivo.error();
    }
    return ok;
}
