/*
 * Reads a project INI into a DescripcionTrabajo. LeerArchivoProyecto first checks and loads the
 * file. It then reads the counts, comment, step and check marks, takes the kind from [General] or
 * the older [Num], and branches. Numeric files go through LeerCabezasProyecto: series settings,
 * one head per numbered section, then the ESPECIAL head. Text files get heads that carry only
 * their names, plus a grid from LeerFilasTabla. A value that makes a head conversion fail is kept
 * in lectura.errorCabezas instead of propagating, and counts are clamped to what the count boxes
 * hold.
 */
#include "model/LectorProyecto.h"

#include "common/INI.h"
#include "common/IniFile.h"
#include "common/Numeros.h"
#include "model/DescripcionTrabajo.h"
#include "model/EstadoTrabajo.h"
#include "model/TablaTextos.h"
#include "model/Utilidades.h"
#include "model/factory.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kNum = QStringLiteral("Num");
const QString kEspecial = QStringLiteral("ESPECIAL");
// The largest counts the heads and pages boxes accept.
constexpr int kMaxCabezas = 9999;
constexpr int kMaxPaginas = 99999;

std::optional<QString> leer(const IniFile& ini, const QString& seccion, const QString& clave) {
    return ini.valor(seccion, clave);
}

// The [General] key wins even when its value is empty; [Num] is consulted only when that key is
// absent.
std::optional<QString> conFallback(const IniFile& ini, const QString& clave, const QString& claveNum) {
    auto v = ini.valor(kGeneral, clave);
    return v ? v : ini.valor(kNum, claveNum);
}

// A number the classic 16-bit conversion accepts, inside [desde, hasta]; anything else gives nothing.
std::optional<int> enteroEnIntervalo(const std::optional<QString>& v, int desde, int hasta) {
    // Example: "2" in [0, 3] gives 2; "7" or "abc" gives nothing.
    if (!v || !EsNumerico(*v)) {
        return std::nullopt;
    }
    try {
        // CInt raises ErrorEjecucion beyond 16 bits, which is caught below.
        const int n = CInt(CDbl(*v));
        if (n >= desde && n <= hasta) {
            return n;
        }
    } catch (const ErrorEjecucion&) {
        // beyond 16 bits counts as out of range
    }
    return std::nullopt;
}

// Keeps the original text, not a parsed number.
std::optional<QString> siNumerico(const std::optional<QString>& v) {
    return v && EsNumerico(*v) ? v : std::nullopt;
}

bool presenteNoVacio(const std::optional<QString>& v) {
    return v && !v->isEmpty();
}

// The heads count of a numeric file: a count that is no number makes the file unusable; a number
// beyond what the count box holds is brought into its range.
int cantidadCabezas(const std::optional<QString>& v) {
    // An absent key also raises Type mismatch.
    if (!v || !EsNumerico(*v)) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    // Clamped before CLng, so "-5" gives 0 and "123456" gives 9999.
    return CLng(std::clamp(CDbl(*v), 0.0, double(kMaxCabezas)));
}

// Matches case-insensitively and returns the canonical spelling, so "texto" gives kTipoTexto;
// anything else gives an empty string, which callers treat as an unknown or damaged kind.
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
    // A value outside 0..3 leaves the type unset, so the editor keeps its own.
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
    // A missing or non-numeric option means 2; a number outside 0..2 leaves the option unset.
    if (!opcion || !EsNumerico(*opcion)) {
        g.macroOpcion = 2;
    } else if (enteroEnIntervalo(opcion, 0, 2)) {
        const double v = CDbl(*opcion);
        // Only 0 and 1 map exactly; any other in-range value, such as a fraction, becomes 2.
        g.macroOpcion = v == 0 ? 0 : (v == 1 ? 1 : 2);
    }
    g.macroPosX = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Posici\u00F3n X")));
    g.macroPosY = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Posici\u00F3n Y")));
    g.macroIncX = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Incremento X")));
    g.macroIncY = siNumerico(leer(ini, kGeneral, QStringLiteral("Macro Incremento Y")));
    // The digit count comes from head 0's section.
    g.cifrasPrimera = siNumerico(leer(ini, QStringLiteral("0"), QStringLiteral("Cifras")));
}

// Applies only the keys the section holds. Text keys fill only a field the head still has empty.
// CInt and CLng raise on unusable values, which ends the whole heads load in LeerCabezasProyecto.
void aplicarSeccionCabeza(const IniFile& ini, const QString& s, ClsCabezas& c) {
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
    // Antes applies even when empty, while Despues and the macro texts need a non-empty value.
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
        // A lone "|" stands for one blank.
        c.setReemplazo(*v == QStringLiteral("|") ? QStringLiteral(" ") : *v);
    }
    if (auto v = leer(ini, s, QStringLiteral("Cifras")); presenteNoVacio(v)) {
        c.setCifras(*v);
    }
    if (auto v = leer(ini, s, QStringLiteral("PosX")); presenteNoVacio(v)) {
        // An unreadable position leaves the head's position unchanged instead of raising.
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
    (void)CInt(c.cifras());
}

// Max and Min go through the 16-bit CInt here, unlike the CLng used for ordinary heads.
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
        // Raised after every key has been applied, so the special head is already in the list,
        // filled.
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
}

bool tieneEspecial(const IniFile& ini) {
    // An exact, case-sensitive match; an absent section counts as no special head.
    return leer(ini, kEspecial, QStringLiteral("Nombre")).value_or(QString()) == kNombreEspecial;
}

// Unusable text gives 0, so a text project with a bad count gets an empty table.
int aEntero(const QString& texto) {
    try {
        return CLng(texto);
    } catch (const ErrorEjecucion&) {
        return 0;
    }
}

} // namespace

// Example: "1,5" and "1.5" both give 1.5 through the C locale; "1.234,5" has two separators and
// falls to the current locale's EsNumerico and CDbl.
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

// Any other text, including an empty one, is false.
bool SentidoVerdadero(const QString& texto) {
    return texto.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
           texto.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0;
}

// Only [General] Tipo is consulted here, with no [Num] fallback, unlike LeerArchivoProyecto.
ClaseArchivoProyecto ClasificarArchivoProyecto(const QString& ruta) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        return ClaseArchivoProyecto::NoExiste;
    }
    IniFile ini(ruta);
    ini.cargar();
    const auto tipo = ini.valor(kGeneral, QStringLiteral("Tipo"));
    if (!tipo) {
        // The key is absent; a present but empty or unknown value gives Desconocido below.
        return ClaseArchivoProyecto::SinTipo;
    }
    const QString t = tipoNormalizado(tipo);
    if (t.isEmpty()) {
        return ClaseArchivoProyecto::Desconocido;
    }
    return t == kTipoNumerico ? ClaseArchivoProyecto::Numerico : ClaseArchivoProyecto::Texto;
}

CantidadesProyecto LeerCantidadesProyecto(const IniFile& ini) {
    const QString uno = QStringLiteral("1");
    // A missing count becomes "1"; values are returned as raw text, not checked as numbers.
    return CantidadesProyecto{
        conFallback(ini, QStringLiteral("Cabezas"), QStringLiteral("upCabezas")).value_or(uno),
        conFallback(ini, QStringLiteral("Paginas"), QStringLiteral("upPag")).value_or(uno),
    };
}

// Any of sections 0..cantidad-1 missing Nombre makes the result nothing; the special name goes
// last.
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
    // The table keeps the requested size even when the early return leaves it empty.
    TablaTextos filas(paginas, columnas);
    if (columnas <= 0 || paginas <= 0) {
        return filas;
    }
    // Keys "fila 1".."fila N" fill rows 0..N-1; a missing or empty row leaves its cells blank.
    for (int r = 1; r <= paginas; ++r) {
        const auto valor = ini.valor(QStringLiteral("Grid"), QStringLiteral("fila ") + QString::number(r));
        if (!valor || valor->isEmpty()) {
            continue;
        }
        const QStringList celdas = valor->split(u'\\');
        for (qsizetype k = 0; k < celdas.size(); ++k) {
            // Surplus cells all land in the last column, which keeps the row's last one.
            const int columna = int(std::min<qsizetype>(k, columnas - 1));
            // With 3 columns, "a\b\c\d\e" puts a and b in columns 0 and 1, skips c and d, and puts
            // e in column 2.
            if (k >= columnas - 1 && k + 1 < celdas.size()) {
                continue;
            }
            filas.setTexto(r - 1, columna, celdas.at(k));
        }
    }
    return filas;
}

// Series settings are read outside the try, so they are set even when the heads fail.
void LeerCabezasProyecto(const IniFile& ini, DescripcionTrabajo& trabajo) {
    leerAjustesSerie(ini, trabajo.general);
    trabajo.cabezas.clear();
    try {
        const auto n = conFallback(ini, QStringLiteral("Cabezas"), QStringLiteral("upCabezas"));
        const int cantidad = cantidadCabezas(n);
        const bool especial = tieneEspecial(ini);
        // Set before any head is read, so a caller can see from a shorter heads list that the load
        // stopped early.
        trabajo.lectura.cabezasEsperadas = cantidad + (especial ? 1 : 0);
        trabajo.cabezas.reserve(static_cast<std::size_t>(trabajo.lectura.cabezasEsperadas));
        for (int i = 0; i < cantidad; ++i) {
            trabajo.cabezas.push_back(NuevaCabezaVacia());
            // The head is pushed before its section is applied, so a head whose values raise stays
            // in the list, partly filled.
            aplicarSeccionCabeza(ini, QString::number(i), *trabajo.cabezas.back());
        }
        if (especial) {
            trabajo.cabezas.push_back(NuevaCabezaVacia());
            trabajo.cabezas.back()->setNombre(kNombreEspecial);
            aplicarSeccionEspecial(ini, *trabajo.cabezas.back());
        }
    } catch (const ErrorEjecucion& e) {
        // The heads read before the error are kept.
        trabajo.lectura.errorCabezas = e;
    }
}

DescripcionTrabajo LeerArchivoProyecto(const QString& ruta) {
    IniFile ini(ruta);
    // A missing path, a non-file or a failed load gives a default description with existe false.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !ini.cargar()) {
        DescripcionTrabajo t;
        t.general.salto.clear();
        t.general.comentario.clear();
        t.lectura.existe = false;
        return t;
    }
    return LeerArchivoProyecto(ini);
}

DescripcionTrabajo LeerArchivoProyecto(const IniFile& ini) {
    DescripcionTrabajo t;
    t.lectura.existe = true;
    // Read before the kind is checked, so a damaged file still reports its counts, comment, step
    // and check marks.
    t.general.salto = ini.valor(kGeneral, QStringLiteral("Salto")).value_or(QString());
    t.general.comentario = ini.valor(kGeneral, QStringLiteral("Comentario")).value_or(QString());
    const CantidadesProyecto cantidades = LeerCantidadesProyecto(ini);
    t.general.cabezas = cantidades.cabezas;
    t.general.paginas = cantidades.paginas;
    t.check = ini.valor(QStringLiteral("Grid"), QStringLiteral("check")).value_or(QString());

    // The kind comes from [General] Tipo, or from [Num] Tipo when that is absent.
    const QString tipo = tipoNormalizado(conFallback(ini, QStringLiteral("Tipo"), QStringLiteral("Tipo")));
    if (tipo.isEmpty()) {
        // The heads stay empty for a damaged file.
        t.lectura.danado = true;
        return t;
    }
    t.tipo = tipo;
    t.sentido = SentidoVerdadero(ini.valor(kGeneral, QStringLiteral("Sentido")).value_or(QString()));
    if (tipo == kTipoNumerico) {
        t.cabezasNumericas = true;
        // Only the exact, case-sensitive text "Serie" selects the automatic tab.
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
        // A missing Nombre gives an empty name here, where LeerNombresCampos would fail.
        t.cabezas.back()->setNombre(ini.valor(QString::number(i), QStringLiteral("Nombre")).value_or(QString()));
    }
    t.lectura.cabezasEsperadas = std::max(columnas, 0);
    // The grid is sized pages × heads after both have been clamped.
    t.filas = LeerFilasTabla(ini, columnas, paginas);
    return t;
}
