#include "core/proyecto/EscritorProyecto.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/base/Windows1252.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"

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

class Escritor {
public:
    explicit Escritor(IniFile& ini) : m_ini(ini) {}
    void operator()(const QString& seccion, const QString& clave, const QString& valor) {
        m_ini.setValor(seccion, clave, enUnaLinea(valor));
    }

private:
    IniFile& m_ini;
};

QString codificado(const std::optional<QString>& v) {
    return CodificarValor(v.value_or(QString()), false);
}

void escribirGeneral(Escritor& w, const DescripcionTrabajo& t) {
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

void escribirCabeza(Escritor& w, const QString& s, const ClsCabezas& c) {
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

void escribirEspecial(Escritor& w, const ClsCabezas& c) {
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
IniFile construirCabecera(const DescripcionTrabajo& trabajo) {
    IniFile ini;
    Escritor w(ini);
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
    return ini;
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
    Escritor w(ini);
    for (int r = 0; r < filasEscritas(trabajo); ++r) {
        w(kGrid, claveFila(r), trabajo.filas.unir(r, u'\\'));
    }
    w(kGrid, QStringLiteral("check"), trabajo.check);
    return ini;
}

bool EscribirArchivoProyecto(const DescripcionTrabajo& trabajo, const QString& ruta, QString* error) {
    // The same bytes as ConstruirArchivoProyecto(trabajo).texto(), but a table at the limits (99,999
    // rows of 9,999 cells) never sits in memory whole: each row is built, encoded and written in turn.
    GuardadoSeguro archivo(ruta);
    QByteArray bloque = codificarWindows1252(construirCabecera(trabajo).texto() + QStringLiteral("[Grid]\r\n"));
    constexpr qsizetype kBloque = 1 << 20;
    bool ok = archivo.abrir();
    for (int r = 0; ok && r < filasEscritas(trabajo); ++r) {
        bloque += codificarWindows1252(claveFila(r) + u'=' + enUnaLinea(trabajo.filas.unir(r, u'\\')) +
                                       QStringLiteral("\r\n"));
        if (bloque.size() >= kBloque) {
            ok = archivo.escribir(bloque);
            bloque.resize(0);
        }
    }
    bloque += codificarWindows1252(QStringLiteral("check=") + enUnaLinea(trabajo.check) + QStringLiteral("\r\n"));
    ok = ok && archivo.escribir(bloque) && archivo.confirmar();
    if (error) {
        *error = ok ? QString() : archivo.error();
    }
    return ok;
}
