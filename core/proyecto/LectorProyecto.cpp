#include "core/proyecto/LectorProyecto.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "core/trabajo/factory.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kNum = QStringLiteral("Num");
const QString kEspecial = QStringLiteral("ESPECIAL");
constexpr int kMaxCabezas = 9999;
constexpr int kMaxPaginas = 99999;

std::optional<QString> leer(const IniFile& ini, const QString& seccion, const QString& clave) {
    return ini.valor(seccion, clave);
}

// The kind: [General] Tipo, else Tipo of the older [Num] section.
std::optional<QString> tipoDeclarado(const IniFile& ini) {
    auto v = ini.valor(kGeneral, QStringLiteral("Tipo"));
    return v ? v : ini.valor(kNum, QStringLiteral("Tipo"));
}

enum class Conteo { Cabezas, Paginas };
enum class Orden { GeneralPrimero, AntiguoPrimero };

bool cualquiera(const QString&) {
    return true;
}

// A count the file keeps: [General] Cabezas / Paginas, or upCabezas / upPag of the older [Num] section.
// The first of the two places holding a value `acepta` takes gives it. Every step looks in [General]
// first; the answer to a changed count box looks in [Num] first.
std::optional<QString> conteoGuardado(const IniFile& ini, Conteo conteo, Orden orden,
                                      bool (*acepta)(const QString&) = cualquiera) {
    const bool cabezas = conteo == Conteo::Cabezas;
    const auto general = [&] {
        return ini.valor(kGeneral, cabezas ? QStringLiteral("Cabezas") : QStringLiteral("Paginas"));
    };
    const auto antiguo = [&] {
        return ini.valor(kNum, cabezas ? QStringLiteral("upCabezas") : QStringLiteral("upPag"));
    };
    for (int i = 0; i < 2; ++i) {
        const bool enGeneral = (i == 0) == (orden == Orden::GeneralPrimero);
        const std::optional<QString> v = enGeneral ? general() : antiguo();
        if (v && acepta(*v)) {
            return v;
        }
    }
    return std::nullopt;
}

// A number the classic 16-bit conversion accepts, inside [desde, hasta]; anything else gives nothing.
std::optional<int> enteroEnIntervalo(const std::optional<QString>& v, int desde, int hasta) {
    if (!v || !EsNumerico(*v)) {
        return std::nullopt;
    }
    try {
        const int n = CInt(CDbl(*v));
        if (n >= desde && n <= hasta) {
            return n;
        }
    } catch (const ErrorEjecucion&) {
        // beyond 16 bits counts as out of range
    }
    return std::nullopt;
}

std::optional<QString> siNumerico(const std::optional<QString>& v) {
    return v && EsNumerico(*v) ? v : std::nullopt;
}

bool presenteNoVacio(const std::optional<QString>& v) {
    return v && !v->isEmpty();
}

// The heads count of a numeric file: a count that is no number makes the file unusable; a number
// beyond what the count box holds is brought into its range.
int cantidadCabezas(const std::optional<QString>& v) {
    if (!v || !EsNumerico(*v)) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return CLng(std::clamp(CDbl(*v), 0.0, double(kMaxCabezas)));
}

QString tipoNormalizado(const std::optional<QString>& tipo) {
    if (tipo && tipo->compare(kTipoNumerico, Qt::CaseInsensitive) == 0) {
        return kTipoNumerico;
    }
    if (tipo && tipo->compare(kTipoTexto, Qt::CaseInsensitive) == 0) {
        return kTipoTexto;
    }
    return QString();
}

void leerAjustesSerie(const IniFile& ini, AjustesGenerales& g) {
    g.macroTipo = enteroEnIntervalo(leer(ini, kGeneral, QStringLiteral("Macro Tipo")), 0, 3);
    g.macroValorInicial = leer(ini, kGeneral, QStringLiteral("Macro Valor Inicial"));
    if (auto v = leer(ini, kGeneral, QStringLiteral("Macro Texto Antes"))) {
        g.macroTextoAntes = LimpiarValor(*v, false);
    }
    if (auto v = leer(ini, kGeneral, QStringLiteral("Macro Texto Despues"))) {
        g.macroTextoDespues = LimpiarValor(*v, false);
    }
    g.macroIncremento = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Incremento")));
    const auto opcion = leer(ini, kGeneral, QStringLiteral("Macro Opci\u00F3n"));
    if (!opcion || !EsNumerico(*opcion)) {
        g.macroOpcion = 2;
    } else if (enteroEnIntervalo(opcion, 0, 2)) {
        const double v = CDbl(*opcion);
        g.macroOpcion = v == 0 ? 0 : (v == 1 ? 1 : 2);
    }
    g.macroPosX = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Posici\u00F3n X")));
    g.macroPosY = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Posici\u00F3n Y")));
    g.macroIncX = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Incremento X")));
    g.macroIncY = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Incremento Y")));
    g.cifrasPrimera = siNumerico(leer(ini, QStringLiteral("0"), QStringLiteral("Cifras")));
}

void aplicarSeccionCabeza(const IniFile& ini, const QString& s, ClsCabezas& c) {
    std::optional<QString> cifras;
    if (auto v = leer(ini, s, QStringLiteral("Nombre"))) {
        c.setNombre(*v);
    }
    if (auto v = leer(ini, s, QStringLiteral("Grados"))) {
        c.setGrados(CInt(*v));
    }
    if (auto v = leer(ini, s, QStringLiteral("Max"))) {
        c.setMax(CLng(*v));
    }
    if (auto v = leer(ini, s, QStringLiteral("Min"))) {
        c.setMin(CLng(*v));
    }
    if (auto v = leer(ini, s, QStringLiteral("Antes")); v && c.texAntes().isEmpty()) {
        c.setTexAntes(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, s, QStringLiteral("salto"))) {
        c.setSalto(CLng(*v));
    }
    if (auto v = leer(ini, s, QStringLiteral("Despues")); presenteNoVacio(v) && c.textDespues().isEmpty()) {
        c.setTextDespues(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, s, QStringLiteral("Antes Macro")); presenteNoVacio(v) && c.texAntesMacro().isEmpty()) {
        c.setTexAntesMacro(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, s, QStringLiteral("Despues Macro")); presenteNoVacio(v) && c.textDespuesMacro().isEmpty()) {
        c.setTextDespuesMacro(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, s, QStringLiteral("Reemplazo"))) {
        c.setReemplazo(*v == QStringLiteral("|") ? QStringLiteral(" ") : *v);
    }
    if (auto v = leer(ini, s, QStringLiteral("Cifras")); presenteNoVacio(v)) {
        cifras = v;
    }
    if (auto v = leer(ini, s, QStringLiteral("PosX")); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosX(*n);
        }
    }
    if (auto v = leer(ini, s, QStringLiteral("PosY")); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosY(*n);
        }
    }
    if (auto v = leer(ini, s, QStringLiteral("TextoMacro")); presenteNoVacio(v)) {
        c.setTexMacro(*v);
    }
    // The heads list shows the number with this many digits; a count that is no number stops the load there.
    if (cifras) {
        c.setCifras(CInt(*cifras));
    }
}

void aplicarSeccionEspecial(const IniFile& ini, ClsCabezas& c) {
    if (auto v = leer(ini, kEspecial, QStringLiteral("Max"))) {
        c.setMax(CInt(*v));
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("Min"))) {
        c.setMin(CInt(*v));
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("PosX")); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosX(*n);
        }
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("PosY")); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosY(*n);
        }
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("Grados"))) {
        c.setGrados(CInt(*v));
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("Antes")); v && c.texAntes().isEmpty()) {
        c.setTexAntes(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("Despues")); v && c.textDespues().isEmpty()) {
        c.setTextDespues(LimpiarValor(*v, false));
    }
    if (auto v = leer(ini, kEspecial, QStringLiteral("Especial")); v && c.Especial().isEmpty()) {
        c.setEspecial(*v);
    }
    // The copies option chosen by max must exist (one to ten copies).
    if (c.max() < 0 || c.max() > 9) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
}

bool tieneEspecial(const IniFile& ini) {
    return leer(ini, kEspecial, QStringLiteral("Nombre")).value_or(QString()) == kNombreEspecial;
}

int aEntero(const QString& texto) {
    try {
        return CLng(texto);
    } catch (const ErrorEjecucion&) {
        return 0;
    }
}

// A heads count the field list takes as the file's own: a number from 0 to ten million.
bool conteoDeCampos(const QString& v) {
    if (!EsNumerico(v)) {
        return false;
    }
    const double d = CDbl(v);
    return d >= 0 && d <= 1e7;
}

// The field list asks for at most as many names as a 16-bit count holds.
constexpr int kMaxNombresCampos = 32767;

void leerCampos(const IniFile& ini, EstadoLectura& l) {
    const auto nombre = [&](int i) { return ini.valor(QString::number(i), QStringLiteral("Nombre")); };
    if (const auto contado = conteoGuardado(ini, Conteo::Cabezas, Orden::GeneralPrimero, conteoDeCampos)) {
        l.camposPropios = int(CDbl(*contado));
    } else {
        // Without a stored count the file owns the heads it names in a row.
        int n = 0;
        while (nombre(n)) {
            ++n;
        }
        l.camposPropios = n;
    }
    const int hasta = std::min(l.camposPropios, kMaxNombresCampos);
    for (int i = 0; i < hasta; ++i) {
        const auto n = nombre(i);
        if (!n) {
            break;
        }
        l.nombresCampos.append(*n);
    }
    l.especial = tieneEspecial(ini);
    l.cabezasGuardadas = conteoGuardado(ini, Conteo::Cabezas, Orden::AntiguoPrimero);
    l.paginasGuardadas = conteoGuardado(ini, Conteo::Paginas, Orden::AntiguoPrimero);
}

TablaTextos leerFilas(const IniFile& ini, int columnas, int paginas, std::vector<int>* celdasPorFila) {
    TablaTextos filas(paginas, columnas);
    if (columnas <= 0 || paginas <= 0) {
        return filas;
    }
    if (celdasPorFila) {
        celdasPorFila->assign(std::size_t(paginas), 0);
    }
    for (int r = 1; r <= paginas; ++r) {
        const auto valor = ini.valor(QStringLiteral("Grid"), QStringLiteral("fila ") + QString::number(r));
        if (!valor || valor->isEmpty()) {
            continue;
        }
        const QStringList celdas = valor->split(u'\\');
        if (celdasPorFila) {
            (*celdasPorFila)[std::size_t(r - 1)] = int(celdas.size());
        }
        for (qsizetype k = 0; k < celdas.size(); ++k) {
            // Surplus cells all land in the last column, which keeps the row's last one.
            const int columna = int(std::min<qsizetype>(k, columnas - 1));
            if (k >= columnas - 1 && k + 1 < celdas.size()) {
                continue;
            }
            filas.setTexto(r - 1, columna, celdas.at(k));
        }
    }
    return filas;
}

} // namespace

std::optional<double> NumeroDeProyecto(const QString& texto) {
    const QString t = texto.trimmed();
    // One separator, whichever it is, is the decimal one: the file keeps its writer's locale.
    const qsizetype comas = t.count(u',');
    const qsizetype puntos = t.count(u'.');
    if (comas + puntos <= 1) {
        QString c = t;
        c.replace(u',', u'.');
        bool ok = false;
        const double v = QLocale::c().toDouble(c, &ok);
        if (ok) {
            return v;
        }
    }
    if (EsNumerico(t)) {
        return CDbl(t);
    }
    return std::nullopt;
}

bool SentidoVerdadero(const QString& texto) {
    return texto.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
           texto.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0;
}

ClaseArchivoProyecto ClasificarArchivoProyecto(const DescripcionTrabajo& trabajo) {
    if (!trabajo.lectura.existe) {
        return ClaseArchivoProyecto::NoExiste;
    }
    if (!trabajo.lectura.conTipo) {
        return ClaseArchivoProyecto::SinTipo;
    }
    if (trabajo.lectura.danado) {
        return ClaseArchivoProyecto::Desconocido;
    }
    return trabajo.esTexto() ? ClaseArchivoProyecto::Texto : ClaseArchivoProyecto::Numerico;
}

std::vector<MarcaGuardada> MarcasGuardadas(const QString& check) {
    std::vector<MarcaGuardada> marcas;
    // What stands before the first "|" is no mark.
    qsizetype separador = check.indexOf(u'|');
    if (separador < 0) {
        return marcas;
    }
    marcas.reserve(std::size_t(check.size() / 2));
    while (separador >= 0) {
        const qsizetype inicio = separador + 1;
        separador = check.indexOf(u'|', inicio);
        const QStringView parte =
            QStringView(check).sliced(inicio, (separador < 0 ? check.size() : separador) - inicio);
        marcas.push_back(parte == u"S" ? MarcaGuardada::Si : (parte == u"N" ? MarcaGuardada::No : MarcaGuardada::Otra));
    }
    return marcas;
}

CantidadesProyecto LeerCantidadesProyecto(const IniFile& ini) {
    const QString uno = QStringLiteral("1");
    return CantidadesProyecto{
        conteoGuardado(ini, Conteo::Cabezas, Orden::GeneralPrimero).value_or(uno),
        conteoGuardado(ini, Conteo::Paginas, Orden::GeneralPrimero).value_or(uno),
    };
}

std::optional<QStringList> LeerNombresCampos(const IniFile& ini, int cantidad) {
    QStringList nombres;
    for (int i = 0; i < cantidad; ++i) {
        const auto n = ini.valor(QString::number(i), QStringLiteral("Nombre"));
        if (!n) {
            return std::nullopt;
        }
        nombres.append(*n);
    }
    if (tieneEspecial(ini)) {
        nombres.append(kNombreEspecial);
    }
    return nombres;
}

TablaTextos LeerFilasTabla(const IniFile& ini, int columnas, int paginas) {
    return leerFilas(ini, columnas, paginas, nullptr);
}

void LeerCabezasProyecto(const IniFile& ini, DescripcionTrabajo& trabajo) {
    leerAjustesSerie(ini, trabajo.general);
    trabajo.cabezas.clear();
    try {
        const auto n = conteoGuardado(ini, Conteo::Cabezas, Orden::GeneralPrimero);
        const int cantidad = cantidadCabezas(n);
        const bool especial = tieneEspecial(ini);
        trabajo.lectura.cabezasEsperadas = cantidad + (especial ? 1 : 0);
        trabajo.cabezas.reserve(static_cast<std::size_t>(trabajo.lectura.cabezasEsperadas));
        for (int i = 0; i < cantidad; ++i) {
            trabajo.cabezas.push_back(NuevaCabezaVacia());
            aplicarSeccionCabeza(ini, QString::number(i), *trabajo.cabezas.back());
        }
        if (especial) {
            trabajo.cabezas.push_back(NuevaCabezaVacia());
            trabajo.cabezas.back()->setNombre(kNombreEspecial);
            aplicarSeccionEspecial(ini, *trabajo.cabezas.back());
        }
    } catch (const ErrorEjecucion& e) {
        trabajo.lectura.errorCabezas = e;
    }
}

DescripcionTrabajo LeerArchivoProyecto(const QString& ruta) {
    IniFile ini(ruta);
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !ini.cargar()) {
        DescripcionTrabajo t;
        t.general.salto.clear();
        t.general.comentario.clear();
        t.lectura.ruta = ruta;
        t.lectura.existe = false;
        return t;
    }
    DescripcionTrabajo t = LeerArchivoProyecto(ini);
    t.lectura.ruta = ruta;
    return t;
}

DescripcionTrabajo LeerArchivoProyecto(const IniFile& ini) {
    DescripcionTrabajo t;
    t.lectura.ruta = ini.ruta();
    t.lectura.existe = true;
    t.general.salto = ini.valor(kGeneral, QStringLiteral("Salto")).value_or(QString());
    t.general.comentario = ini.valor(kGeneral, QStringLiteral("Comentario")).value_or(QString());
    const CantidadesProyecto cantidades = LeerCantidadesProyecto(ini);
    t.general.cabezas = cantidades.cabezas;
    t.general.paginas = cantidades.paginas;
    t.marcas = MarcasGuardadas(ini.valor(QStringLiteral("Grid"), QStringLiteral("check")).value_or(QString()));
    leerCampos(ini, t.lectura);

    const std::optional<QString> declarado = tipoDeclarado(ini);
    t.lectura.conTipo = declarado.has_value();
    const QString tipo = tipoNormalizado(declarado);
    if (tipo.isEmpty()) {
        t.lectura.danado = true;
        return t;
    }
    t.tipo = tipo;
    t.sentido = SentidoVerdadero(ini.valor(kGeneral, QStringLiteral("Sentido")).value_or(QString()));
    if (tipo == kTipoNumerico) {
        t.cabezasNumericas = true;
        t.general.modoSerie =
            ini.valor(kGeneral, QStringLiteral("Modo")).value_or(QString()) == QStringLiteral("Serie");
        LeerCabezasProyecto(ini, t);
        return t;
    }
    t.cabezasNumericas = false;
    // The count boxes hold at most 9999 heads and 99999 pages; a damaged count must not blow up the table.
    const int columnas = std::clamp(aEntero(cantidades.cabezas), 0, kMaxCabezas);
    const int paginas = std::clamp(aEntero(cantidades.paginas), 0, kMaxPaginas);
    for (int i = 0; i < columnas; ++i) {
        t.cabezas.push_back(NuevaCabezaVacia());
        t.cabezas.back()->setNombre(ini.valor(QString::number(i), QStringLiteral("Nombre")).value_or(QString()));
    }
    t.lectura.cabezasEsperadas = std::max(columnas, 0);
    t.filas = leerFilas(ini, columnas, paginas, &t.lectura.celdasPorFila);
    return t;
}
