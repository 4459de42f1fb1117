#include "core/proyecto/EscritorProyecto.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/base/Windows1252.h"
#include "core/proyecto/BloqueBytes.h"
#include "core/proyecto/FilasProyecto.h"
#include "core/proyecto/FuenteProyecto.h"
#include "core/proyecto/ValorEnLinea.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kGrid = QStringLiteral("Grid");
const QString kEspecial = QStringLiteral("ESPECIAL");

// A whole number as the file writes it (QString::number's text).
struct Entero {
    int64_t v;
};
// A position as the file writes it (TextoNumero's text).
struct Real {
    double v;
};

QString comoTexto(QStringView v) {
    return v.toString();
}
QString comoTexto(Entero v) {
    return QString::number(v.v);
}
QString comoTexto(Real v) {
    return TextoNumero(v.v);
}

// Sets each key of the file built in memory.
class EscritorIni {
public:
    explicit EscritorIni(IniFile& ini) : m_ini(ini) {}
    template <typename V> void operator()(QStringView seccion, QStringView clave, V valor) {
        m_ini.setValor(seccion.toString(), clave.toString(), EnUnaLinea(comoTexto(valor)));
    }

private:
    IniFile& m_ini;
};

char* escribirValor(QStringView v, char* d) {
    return CodificarEnUnaLinea(v, d);
}
char* escribirValor(Entero v, char* d) {
    return std::to_chars(d, d + 24, v.v).ptr;
}
qsizetype largoMaximo(QStringView v) {
    return v.size();
}
qsizetype largoMaximo(Entero) {
    return 24;
}

// The text of the last position written, for the next head that has the same (heads share positions).
class UltimoReal {
public:
    char* escribir(Real v, char* d) {
        // Whole numbers take TextoNumero's own first road; any other goes through it once per value.
        if (v.v == std::trunc(v.v) && std::fabs(v.v) < 1e15 && !(v.v == 0 && std::signbit(v.v))) {
            return std::to_chars(d, d + 24, int64_t(v.v)).ptr;
        }
        if (!m_hay || std::memcmp(&m_valor, &v.v, sizeof m_valor) != 0) {
            const QString t = TextoNumero(v.v);
            m_texto.resize(t.size());
            m_texto.resize(CodificarEnUnaLinea(t, m_texto.data()) - m_texto.constData());
            m_valor = v.v;
            m_hay = true;
        }
        return std::copy(m_texto.cbegin(), m_texto.cend(), d);
    }
    qsizetype largoMaximo(Real) {
        // TextoNumero never gives more than about thirty characters.
        return 64;
    }

private:
    bool m_hay = false;
    double m_valor = 0;
    QByteArray m_texto;
};

// Writes the lines straight into the file's bytes as the file built in memory would hold them, for a
// job whose sections come one after another and each key once (every job but one with two copies heads).
template <typename Volcar> class EscritorDirecto {
public:
    EscritorDirecto(BloqueBytes& destino, Volcar& volcar) : m_destino(destino), m_volcar(volcar) {}
    template <typename V> void operator()(QStringView seccion, QStringView clave, V valor) {
        // Compared in place: every key of a head names its section again.
        if (!mismaSeccion(seccion)) {
            m_seccion.assign(seccion.utf16(), size_t(seccion.size()));
            char* d = m_destino.pedir(seccion.size() + 4);
            *d++ = '[';
            d = codificarWindows1252(seccion, d);
            m_destino.hasta(d);
            m_destino.anexar("]\r\n");
        }
        // "key=value" and the line end written in place, at most one byte per character.
        char* d = m_destino.pedir(clave.size() + largo(valor) + 3);
        d = CodificarCorto(clave, d);
        *d++ = '=';
        d = valorEn(valor, d);
        *d++ = '\r';
        *d++ = '\n';
        m_destino.hasta(d);
        m_volcar(); // 9,999 heads' keys go to the file as the buffer fills, not all at the end
    }

private:
    // Section names are a few characters: a plain loop, no library call.
    bool mismaSeccion(QStringView seccion) const {
        if (seccion.size() != qsizetype(m_seccion.size())) {
            return false;
        }
        for (qsizetype i = 0; i < seccion.size(); ++i) {
            if (seccion.utf16()[i] != m_seccion[size_t(i)]) {
                return false;
            }
        }
        return true;
    }
    template <typename V> qsizetype largo(const V& v) { return largoMaximo(v); }
    qsizetype largo(Real v) { return m_real.largoMaximo(v); }
    template <typename V> char* valorEn(const V& v, char* d) { return escribirValor(v, d); }
    char* valorEn(Real v, char* d) { return m_real.escribir(v, d); }

    BloqueBytes& m_destino;
    Volcar& m_volcar;
    std::u16string m_seccion;
    UltimoReal m_real;
};

QString codificado(const std::optional<QString>& v) {
    return CodificarValor(v.value_or(QString()), false);
}

template <typename Escritor> void escribirGeneral(Escritor& w, const DescripcionTrabajo& t) {
    const AjustesGenerales& g = t.general;
    const bool numerico = !t.esTexto();
    w(kGeneral, u"Tipo", numerico ? kTipoNumerico : kTipoTexto);
    w(kGeneral, u"Sentido", TextoSentido(t.sentido));
    if (numerico) {
        w(kGeneral, u"Modo", g.modoSerie ? QStringLiteral("Serie") : QStringLiteral("Secuencial"));
        w(kGeneral, u"Macro Tipo", Entero{g.macroTipo.value_or(-1)});
        w(kGeneral, u"Macro Valor Inicial", g.macroValorInicial.value_or(QString()));
        w(kGeneral, u"Macro Texto Antes", codificado(g.macroTextoAntes));
        w(kGeneral, u"Macro Texto Despues", codificado(g.macroTextoDespues));
        w(kGeneral, u"Macro Incremento", g.macroIncremento.value_or(QString()));
        const int opcion = g.macroOpcion.value_or(2);
        w(kGeneral, u"Macro Opci\u00F3n", Entero{opcion == 0 || opcion == 1 ? opcion : 2});
        w(kGeneral, u"Macro Posici\u00F3n X", g.macroPosX.value_or(QString()));
        w(kGeneral, u"Macro Posici\u00F3n Y", g.macroPosY.value_or(QString()));
        w(kGeneral, u"Macro Incremento X", g.macroIncX.value_or(QString()));
        w(kGeneral, u"Macro Incremento Y", g.macroIncY.value_or(QString()));
    }
    w(kGeneral, u"Cabezas", g.cabezas.texto());
    w(kGeneral, u"Paginas", g.paginas.texto());
    w(kGeneral, u"Comentario", g.comentario);
    w(kGeneral, u"Salto", g.salto.texto());
}

// A head text encoded for the file, kept for the next head that has the same text (heads often share
// the texts around their numbers).
class Codificado {
public:
    const QString& operator()(const QString& texto) {
        if (!m_hay || texto != m_texto) {
            m_texto = texto;
            m_codificado = CodificarValor(texto, false);
            m_hay = true;
        }
        return m_codificado;
    }

private:
    bool m_hay = false;
    QString m_texto;
    QString m_codificado;
};

struct CodificadosCabezas {
    Codificado antes, despues;
};

template <typename Escritor>
void escribirCabeza(Escritor& w, QStringView s, const ClsCabezas& c, CodificadosCabezas& codificados) {
    w(s, u"Min", Entero{c.min()});
    w(s, u"Max", Entero{c.max()});
    w(s, u"Grados", Entero{c.Grados()});
    w(s, u"PosX", Real{c.posX()});
    w(s, u"PosY", Real{c.posY()});
    w(s, u"Antes", QStringView(codificados.antes(c.texAntes())));
    w(s, u"Despues", QStringView(codificados.despues(c.textDespues())));
    w(s, u"TextoMacro", QStringView(c.texMacro()));
    // A lone blank would be lost as the value's outer blank.
    w(s, u"Reemplazo", c.reemplazo() == QStringLiteral(" ") ? QStringView(u"|") : QStringView(c.reemplazo()));
    w(s, u"Cifras", Entero{c.cifras()});
    w(s, u"salto", Entero{c.salto()});
}

template <typename Escritor> void escribirEspecial(Escritor& w, const ClsCabezas& c) {
    w(kEspecial, u"Nombre", QStringView(c.nombre()));
    w(kEspecial, u"Max", Entero{c.max()});
    w(kEspecial, u"Min", Entero{c.min()});
    w(kEspecial, u"Antes", QStringView(CodificarValor(c.texAntes(), false)));
    w(kEspecial, u"Grados", Entero{c.Grados()});
    w(kEspecial, u"PosX", Real{c.posX()});
    w(kEspecial, u"PosY", Real{c.posY()});
    w(kEspecial, u"Especial", QStringView(c.Especial()));
    w(kEspecial, u"Despues", QStringView(CodificarValor(c.textDespues(), false)));
    w(kEspecial, u"TextoMacro", QStringView(c.texMacro()));
    w(kEspecial, u"Reemplazo", QStringView(c.reemplazo()));
    w(kEspecial, u"Cifras", Entero{c.cifras()});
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
    CodificadosCabezas codificados;
    for (std::size_t i = 0; i < trabajo.cabezas.size(); ++i) {
        const CabezaPtr& c = trabajo.cabezas[i];
        if (!c) {
            continue;
        }
        const bool especial = c->nombre() == kNombreEspecial;
        const TextoNumerado seccion(u"", int(i));
        if (!especial) {
            w(seccion.vista(), u"Nombre", QStringView(c->nombre()));
        }
        if (trabajo.cabezasNumericas) {
            if (especial) {
                escribirEspecial(w, *c);
            } else {
                escribirCabeza(w, seccion.vista(), *c, codificados);
            }
        }
    }
}

// Reads the texts the sections would get, without writing them.
class RevisorCodigo {
public:
    template <typename V> void operator()(QStringView, QStringView, const V& valor) {
        if constexpr (std::is_convertible_v<const V&, QStringView>) {
            revisar(valor);
        }
    }
    void revisar(QStringView texto) {
        if (!primero && !cabeEnWindows1252(texto)) {
            primero = texto.toString();
        }
    }
    std::optional<QString> primero;
};

IniFile construirCabecera(const DescripcionTrabajo& trabajo) {
    IniFile ini;
    EscritorIni w(ini);
    escribirCabecera(w, trabajo);
    return ini;
}

// The bytes of every section but Grid, handed to `volcar` whenever the buffer fills.
template <typename Volcar>
void escribirBytesCabecera(const DescripcionTrabajo& trabajo, BloqueBytes& bytes, Volcar&& volcar) {
    const auto especiales = std::count_if(trabajo.cabezas.begin(), trabajo.cabezas.end(),
                                          [](const CabezaPtr& c) { return c && c->nombre() == kNombreEspecial; });
    if (trabajo.cabezasNumericas && especiales > 1) {
        // The second copies head rewrites the keys of the first: the file in memory sorts that out.
        const QByteArray todo = codificarWindows1252(construirCabecera(trabajo).texto());
        bytes.hasta(std::copy(todo.begin(), todo.end(), bytes.pedir(todo.size())));
        return;
    }
    EscritorDirecto w(bytes, volcar);
    escribirCabecera(w, trabajo);
}

int filasEscritas(const DescripcionTrabajo& trabajo) {
    return trabajo.esTexto() ? trabajo.filas.filas() : 0;
}

} // namespace

IniFile ConstruirArchivoProyecto(const DescripcionTrabajo& trabajo) {
    IniFile ini = construirCabecera(trabajo);
    EscritorIni w(ini);
    for (int r = 0; r < filasEscritas(trabajo); ++r) {
        w(kGrid, ClaveFila(r), ValorFila(trabajo.filas, r));
    }
    w(kGrid, QStringLiteral("check"), trabajo.check);
    return ini;
}

std::optional<QString> PrimerTextoFueraDeCodigo(const DescripcionTrabajo& trabajo) {
    RevisorCodigo revisor;
    escribirCabecera(revisor, trabajo);
    if (trabajo.esTexto()) {
        for (const auto& [fila, celdas] : trabajo.filas.filasConTexto()) {
            for (const TablaTextos::Celda& c : celdas) {
                if (revisor.primero) {
                    return revisor.primero;
                }
                revisor.revisar(c.texto);
            }
        }
    }
    return revisor.primero;
}

bool EscribirArchivoProyecto(const DescripcionTrabajo& trabajo, const QString& ruta, QString* error) {
    // The same bytes as ConstruirArchivoProyecto(trabajo).texto(), written through one buffer of about
    // a megabyte that is handed to the file whenever it fills: a table at the limits (99,999 rows of
    // 9,999 cells) or a million marks never sit in memory whole.
    GuardadoSeguro archivo(ruta);
    constexpr qsizetype kBloque = 1 << 20;
    bool ok = archivo.abrir();
    BloqueBytes bloque(kBloque + (1 << 16));
    const auto volcar = [&]() {
        if (ok && bloque.size() >= kBloque) {
            ok = archivo.escribir(bloque.data(), bloque.size());
            bloque.vaciar();
        }
        return ok;
    };
    escribirBytesCabecera(trabajo, bloque, volcar);
    bloque.anexar("[Grid]\r\n");
    volcar();
    if (ok) {
        EscribirFilas(trabajo.filas, filasEscritas(trabajo), bloque, volcar);
    }
    bloque.anexar("check=");
    // The marks (two million characters at the limits) go in pieces through the same buffer; a piece
    // never ends between the two halves of a character outside the basic plane.
    const QStringView check(trabajo.check);
    for (qsizetype desde = 0; ok && desde < check.size();) {
        qsizetype largo = std::min(check.size() - desde, kBloque);
        if (desde + largo < check.size() && check[desde + largo - 1].isHighSurrogate()) {
            ++largo;
        }
        bloque.hasta(CodificarEnUnaLinea(check.sliced(desde, largo), bloque.pedir(largo)));
        desde += largo;
        volcar();
    }
    bloque.anexar("\r\n");
    ok = ok && archivo.escribir(bloque.data(), bloque.size()) && archivo.confirmar();
    if (error) {
        *error = ok ? QString() : archivo.error();
    }
    return ok;
}
