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
#include <charconv>

namespace {

using Nombre = IniFile::Nombre;

const Nombre nGeneral(u"General");
const Nombre nNum(u"Num");
const Nombre nEspecial(u"ESPECIAL");
const Nombre nGrid(u"Grid");
const Nombre nNombre(u"Nombre");
const Nombre nTipo(u"Tipo");
constexpr int kMaxCabezas = 9999;
constexpr int kMaxPaginas = 99999;

// A numbered section name or row key ("12", "fila 12") kept on the stack: one per head or row read.
class TextoNumerado {
public:
    TextoNumerado(QStringView prefijo, int n) {
        std::copy(prefijo.utf16(), prefijo.utf16() + prefijo.size(), m_texto);
        char d[12];
        const auto r = std::to_chars(d, d + sizeof d, n);
        m_largo = prefijo.size();
        for (const char* c = d; c != r.ptr; ++c) {
            m_texto[m_largo++] = char16_t(*c);
        }
    }
    TextoNumerado(const TextoNumerado&) = delete;
    QStringView vista() const { return QStringView(m_texto, m_largo); }

private:
    char16_t m_texto[32];
    qsizetype m_largo = 0;
};

std::optional<QString> texto(std::optional<QStringView> v) {
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

std::optional<QString> leer(const IniFile& ini, const Nombre& seccion, const Nombre& clave) {
    return texto(ini.vista(seccion, clave));
}

// CDbl without a copy of the text: Type mismatch when it is no number.
double numero(QStringView v) {
    const std::optional<double> n = LeerNumero(v);
    if (!n) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return *n;
}

bool esNumero(QStringView v) {
    return LeerNumero(v).has_value();
}

// The kind: [General] Tipo, else Tipo of the older [Num] section.
std::optional<QString> tipoDeclarado(const IniFile& ini) {
    auto v = ini.vista(nGeneral, nTipo);
    return texto(v ? v : ini.vista(nNum, nTipo));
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
    static const Nombre cabezas(u"Cabezas"), paginas(u"Paginas"), upCabezas(u"upCabezas"), upPag(u"upPag");
    const bool deCabezas = conteo == Conteo::Cabezas;
    for (int i = 0; i < 2; ++i) {
        const bool enGeneral = (i == 0) == (orden == Orden::GeneralPrimero);
        const std::optional<QString> v = enGeneral ? leer(ini, nGeneral, deCabezas ? cabezas : paginas)
                                                   : leer(ini, nNum, deCabezas ? upCabezas : upPag);
        if (v && acepta(*v)) {
            return v;
        }
    }
    return std::nullopt;
}

// A number the classic 16-bit conversion accepts, inside [desde, hasta]; anything else gives nothing.
std::optional<int> enteroEnIntervalo(const std::optional<QString>& v, int desde, int hasta) {
    if (!v) {
        return std::nullopt;
    }
    const std::optional<double> d = LeerNumero(*v);
    if (!d) {
        return std::nullopt;
    }
    try {
        const int n = CInt(*d);
        if (n >= desde && n <= hasta) {
            return n;
        }
    } catch (const ErrorEjecucion&) {
        // beyond 16 bits counts as out of range
    }
    return std::nullopt;
}

std::optional<QString> siNumerico(const std::optional<QString>& v) {
    return v && esNumero(*v) ? v : std::nullopt;
}

bool presenteNoVacio(const std::optional<QStringView>& v) {
    return v && !v->isEmpty();
}

// The heads count of a numeric file: a count that is no number makes the file unusable; a number
// beyond what the count box holds is brought into its range.
int cantidadCabezas(const std::optional<QString>& v) {
    if (!v) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return CLng(std::clamp(numero(*v), 0.0, double(kMaxCabezas)));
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
    static const Nombre tipo(u"Macro Tipo"), valorInicial(u"Macro Valor Inicial"), antes(u"Macro Texto Antes"),
        despues(u"Macro Texto Despues"), incremento(u"Macro Incremento"), opcion(u"Macro Opci\u00F3n"),
        posX(u"Macro Posici\u00F3n X"), posY(u"Macro Posici\u00F3n Y"), incX(u"Macro Incremento X"),
        incY(u"Macro Incremento Y"), cero(u"0"), cifras(u"Cifras");
    g.macroTipo = enteroEnIntervalo(leer(ini, nGeneral, tipo), 0, 3);
    g.macroValorInicial = leer(ini, nGeneral, valorInicial);
    if (auto v = leer(ini, nGeneral, antes)) {
        g.macroTextoAntes = LimpiarValor(*v, false);
    }
    if (auto v = leer(ini, nGeneral, despues)) {
        g.macroTextoDespues = LimpiarValor(*v, false);
    }
    g.macroIncremento = siNumerico(leer(ini, nGeneral, incremento));
    const auto op = leer(ini, nGeneral, opcion);
    if (!op || !esNumero(*op)) {
        g.macroOpcion = 2;
    } else if (enteroEnIntervalo(op, 0, 2)) {
        const double v = numero(*op);
        g.macroOpcion = v == 0 ? 0 : (v == 1 ? 1 : 2);
    }
    g.macroPosX = siNumerico(leer(ini, nGeneral, posX));
    g.macroPosY = siNumerico(leer(ini, nGeneral, posY));
    g.macroIncX = siNumerico(leer(ini, nGeneral, incX));
    g.macroIncY = siNumerico(leer(ini, nGeneral, incY));
    g.cifrasPrimera = siNumerico(leer(ini, cero, cifras));
}

// The keys of a head's section, looked up by name in every head.
struct ClavesCabeza {
    Nombre grados{u"Grados"}, max{u"Max"}, min{u"Min"}, antes{u"Antes"}, salto{u"salto"}, despues{u"Despues"},
        antesMacro{u"Antes Macro"}, despuesMacro{u"Despues Macro"}, reemplazo{u"Reemplazo"}, cifras{u"Cifras"},
        posX{u"PosX"}, posY{u"PosY"}, textoMacro{u"TextoMacro"}, especial{u"Especial"};
};
const ClavesCabeza& claves() {
    static const ClavesCabeza k;
    return k;
}

void aplicarSeccionCabeza(const IniFile& ini, qsizetype s, ClsCabezas& c) {
    const ClavesCabeza& k = claves();
    std::optional<QStringView> cifras;
    const auto leer = [&ini, s](const Nombre& clave) { return ini.vista(s, clave); };
    if (auto v = leer(nNombre)) {
        c.setNombre(v->toString());
    }
    if (auto v = leer(k.grados)) {
        c.setGrados(CInt(numero(*v)));
    }
    if (auto v = leer(k.max)) {
        c.setMax(CLng(numero(*v)));
    }
    if (auto v = leer(k.min)) {
        c.setMin(CLng(numero(*v)));
    }
    if (auto v = leer(k.antes); v && c.texAntes().isEmpty()) {
        c.setTexAntes(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.salto)) {
        c.setSalto(CLng(numero(*v)));
    }
    if (auto v = leer(k.despues); presenteNoVacio(v) && c.textDespues().isEmpty()) {
        c.setTextDespues(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.antesMacro); presenteNoVacio(v) && c.texAntesMacro().isEmpty()) {
        c.setTexAntesMacro(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.despuesMacro); presenteNoVacio(v) && c.textDespuesMacro().isEmpty()) {
        c.setTextDespuesMacro(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.reemplazo)) {
        c.setReemplazo(*v == u"|" ? QStringLiteral(" ") : v->toString());
    }
    if (auto v = leer(k.cifras); presenteNoVacio(v)) {
        cifras = v;
    }
    if (auto v = leer(k.posX); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosX(*n);
        }
    }
    if (auto v = leer(k.posY); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosY(*n);
        }
    }
    if (auto v = leer(k.textoMacro); presenteNoVacio(v)) {
        c.setTexMacro(v->toString());
    }
    // The heads list shows the number with this many digits; a count that is no number stops the load there.
    if (cifras) {
        c.setCifras(CInt(numero(*cifras)));
    }
}

void aplicarSeccionEspecial(const IniFile& ini, ClsCabezas& c) {
    const ClavesCabeza& k = claves();
    const qsizetype s = ini.posicionSeccion(nEspecial);
    const auto leer = [&ini, s](const Nombre& clave) { return ini.vista(s, clave); };
    if (auto v = leer(k.max)) {
        c.setMax(CInt(numero(*v)));
    }
    if (auto v = leer(k.min)) {
        c.setMin(CInt(numero(*v)));
    }
    if (auto v = leer(k.posX); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosX(*n);
        }
    }
    if (auto v = leer(k.posY); presenteNoVacio(v)) {
        if (const auto n = NumeroDeProyecto(*v)) {
            c.setPosY(*n);
        }
    }
    if (auto v = leer(k.grados)) {
        c.setGrados(CInt(numero(*v)));
    }
    if (auto v = leer(k.antes); v && c.texAntes().isEmpty()) {
        c.setTexAntes(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.despues); v && c.textDespues().isEmpty()) {
        c.setTextDespues(LimpiarValor(v->toString(), false));
    }
    if (auto v = leer(k.especial); v && c.Especial().isEmpty()) {
        c.setEspecial(v->toString());
    }
    // The copies option chosen by max must exist (one to ten copies).
    if (c.max() < 0 || c.max() > 9) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
}

bool tieneEspecial(const IniFile& ini) {
    return ini.vista(nEspecial, nNombre).value_or(QStringView()) == kNombreEspecial;
}

// The Nombre of section i, read in place.
std::optional<QStringView> nombreSeccion(const IniFile& ini, int i) {
    const TextoNumerado s(u"", i);
    return ini.vista(Nombre(s.vista()), nNombre);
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
    const std::optional<double> d = LeerNumero(v);
    return d && *d >= 0 && *d <= 1e7;
}

// The field list asks for at most as many names as a 16-bit count holds.
constexpr int kMaxNombresCampos = 32767;

void leerCampos(const IniFile& ini, EstadoLectura& l) {
    if (const auto contado = conteoGuardado(ini, Conteo::Cabezas, Orden::GeneralPrimero, conteoDeCampos)) {
        l.camposPropios = int(numero(*contado));
    } else {
        // Without a stored count the file owns the heads it names in a row.
        int n = 0;
        while (nombreSeccion(ini, n)) {
            ++n;
        }
        l.camposPropios = n;
    }
    const int hasta = std::min(l.camposPropios, kMaxNombresCampos);
    l.nombresCampos.reserve(hasta);
    for (int i = 0; i < hasta; ++i) {
        const auto n = nombreSeccion(ini, i);
        if (!n) {
            break;
        }
        l.nombresCampos.append(n->toString());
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
    const qsizetype grid = ini.posicionSeccion(nGrid);
    if (grid < 0) {
        return filas;
    }
    std::vector<QStringView> partes;
    for (int r = 1; r <= paginas; ++r) {
        const TextoNumerado clave(u"fila ", r);
        const std::optional<QStringView> valor = ini.vista(grid, Nombre(clave.vista()));
        if (!valor || valor->isEmpty()) {
            continue;
        }
        partes.clear();
        for (qsizetype inicio = 0;;) {
            const qsizetype barra = valor->indexOf(u'\\', inicio);
            partes.push_back(valor->sliced(inicio, (barra < 0 ? valor->size() : barra) - inicio));
            if (barra < 0) {
                break;
            }
            inicio = barra + 1;
        }
        const qsizetype cantidad = qsizetype(partes.size());
        if (celdasPorFila) {
            (*celdasPorFila)[std::size_t(r - 1)] = int(cantidad);
        }
        // Surplus cells all land in the last column, which keeps the row's last one.
        TablaTextos::Fila fila;
        const qsizetype usadas = std::min<qsizetype>(cantidad, columnas);
        fila.reserve(size_t(usadas));
        for (qsizetype k = 0; k < usadas; ++k) {
            const QStringView celda = k == columnas - 1 ? partes.back() : partes[size_t(k)];
            if (!celda.isEmpty()) {
                fila.push_back(TablaTextos::Celda{int(k), celda.toString()});
            }
        }
        filas.setFila(r - 1, std::move(fila));
    }
    return filas;
}

} // namespace

namespace {

// "-12", "12.5", "12,5": ASCII digits with at most one separator between them, read without a locale.
std::optional<double> numeroSimple(QStringView t) {
    char b[40];
    if (t.isEmpty() || t.size() > qsizetype(sizeof b)) {
        return std::nullopt;
    }
    qsizetype i = t.front() == u'-' ? 1 : 0;
    bool separador = false;
    bool digitoAntes = false;
    bool digitoDespues = false;
    b[0] = '-';
    for (qsizetype j = i; j < t.size(); ++j) {
        const char16_t c = t[j].unicode();
        if (c >= u'0' && c <= u'9') {
            (separador ? digitoDespues : digitoAntes) = true;
            b[j] = char(c);
        } else if ((c == u'.' || c == u',') && !separador) {
            separador = true;
            b[j] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digitoAntes || (separador && !digitoDespues)) {
        return std::nullopt;
    }
    double v = 0;
    const auto r = std::from_chars(b, b + t.size(), v);
    // A negative zero keeps the slow road, which decides its sign.
    if (r.ec != std::errc() || r.ptr != b + t.size() || (v == 0 && i == 1)) {
        return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<double> NumeroDeProyecto(QStringView texto) {
    const QStringView t = texto.trimmed();
    if (const auto v = numeroSimple(t)) {
        return v;
    }
    // One separator, whichever it is, is the decimal one: the file keeps its writer's locale.
    const qsizetype comas = t.count(u',');
    const qsizetype puntos = t.count(u'.');
    if (comas + puntos <= 1) {
        QString c = t.toString();
        c.replace(u',', u'.');
        bool ok = false;
        const double v = QLocale::c().toDouble(c, &ok);
        if (ok) {
            return v;
        }
    }
    return LeerNumero(t);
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

std::vector<MarcaGuardada> MarcasGuardadas(QStringView check) {
    std::vector<MarcaGuardada> marcas;
    // What stands before the first "|" is no mark.
    const qsizetype primera = check.indexOf(u'|');
    if (primera < 0) {
        return marcas;
    }
    marcas.reserve(std::size_t((check.size() - primera) / 2 + 1));
    const char16_t* p = check.utf16();
    const qsizetype n = check.size();
    const auto marca = [](char16_t c) {
        return c == u'S' ? MarcaGuardada::Si : (c == u'N' ? MarcaGuardada::No : MarcaGuardada::Otra);
    };
    qsizetype inicio = primera + 1;
    for (;;) {
        // One letter and the next "|", the usual part, without a search.
        if (inicio + 1 < n && p[inicio + 1] == u'|' && p[inicio] != u'|') {
            marcas.push_back(marca(p[inicio]));
            inicio += 2;
            continue;
        }
        qsizetype fin = inicio;
        while (fin < n && p[fin] != u'|') {
            ++fin;
        }
        marcas.push_back(fin - inicio == 1 ? marca(p[inicio]) : MarcaGuardada::Otra);
        if (fin >= n) {
            return marcas;
        }
        inicio = fin + 1;
    }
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
        const auto n = nombreSeccion(ini, i);
        if (!n) {
            return std::nullopt;
        }
        nombres.append(n->toString());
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
            const TextoNumerado s(u"", i);
            aplicarSeccionCabeza(ini, ini.posicionSeccion(Nombre(s.vista())), *trabajo.cabezas.back());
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
    static const Nombre salto(u"Salto"), comentario(u"Comentario"), check(u"check"), sentido(u"Sentido"), modo(u"Modo");
    t.general.salto = leer(ini, nGeneral, salto).value_or(QString());
    t.general.comentario = leer(ini, nGeneral, comentario).value_or(QString());
    const CantidadesProyecto cantidades = LeerCantidadesProyecto(ini);
    t.general.cabezas = cantidades.cabezas;
    t.general.paginas = cantidades.paginas;
    t.marcas = MarcasGuardadas(ini.vista(nGrid, check).value_or(QStringView()));
    leerCampos(ini, t.lectura);

    const std::optional<QString> declarado = tipoDeclarado(ini);
    t.lectura.conTipo = declarado.has_value();
    const QString tipo = tipoNormalizado(declarado);
    if (tipo.isEmpty()) {
        t.lectura.danado = true;
        return t;
    }
    t.tipo = tipo;
    t.sentido = SentidoVerdadero(leer(ini, nGeneral, sentido).value_or(QString()));
    if (tipo == kTipoNumerico) {
        t.cabezasNumericas = true;
        t.general.modoSerie = ini.vista(nGeneral, modo).value_or(QStringView()) == u"Serie";
        LeerCabezasProyecto(ini, t);
        return t;
    }
    t.cabezasNumericas = false;
    // The count boxes hold at most 9999 heads and 99999 pages; a damaged count must not blow up the table.
    const int columnas = std::clamp(aEntero(cantidades.cabezas), 0, kMaxCabezas);
    const int paginas = std::clamp(aEntero(cantidades.paginas), 0, kMaxPaginas);
    for (int i = 0; i < columnas; ++i) {
        t.cabezas.push_back(NuevaCabezaVacia());
        t.cabezas.back()->setNombre(nombreSeccion(ini, i).value_or(QStringView()).toString());
    }
    t.lectura.cabezasEsperadas = std::max(columnas, 0);
    t.filas = leerFilas(ini, columnas, paginas, &t.lectura.celdasPorFila);
    return t;
}
