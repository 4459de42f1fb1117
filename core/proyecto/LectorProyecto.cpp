#include "core/proyecto/LectorProyecto.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/proyecto/CadenaCopias.h"
#include "core/proyecto/CeldasFila.h"
#include "core/proyecto/FuenteProyecto.h"
#include "core/proyecto/IniEnBytes.h"
#include "core/proyecto/MarcasProyecto.h"
#include "core/proyecto/NumerosProyecto.h"
#include "core/proyecto/SeccionCabeza.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "core/trabajo/factory.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

using Nombre = IniFile::Nombre;
using Valor = FuenteProyecto::Valor;

const Nombre nGeneral(u"General");
const Nombre nNum(u"Num");
const Nombre nEspecial(u"ESPECIAL");
const Nombre nGrid(u"Grid");
const Nombre nNombre(u"Nombre");
const Nombre nTipo(u"Tipo");
constexpr int kMaxCabezas = 9999;
constexpr int kMaxPaginas = 99999;

std::optional<QString> texto(const Valor& v) {
    return v ? std::optional<QString>(v->texto()) : std::nullopt;
}

std::optional<QString> leer(const FuenteProyecto& f, const Nombre& seccion, const Nombre& clave) {
    return texto(f.valor(seccion, clave));
}

bool esNumero(QStringView v) {
    return LeerNumero(v).has_value();
}

// The kind: [General] Tipo, else Tipo of the older [Num] section.
std::optional<QString> tipoDeclarado(const FuenteProyecto& f) {
    const Valor v = f.valor(nGeneral, nTipo);
    return texto(v ? v : f.valor(nNum, nTipo));
}

enum class Conteo { Cabezas, Paginas };
enum class Orden { GeneralPrimero, AntiguoPrimero };

bool cualquiera(const QString&) {
    return true;
}

// A count the file keeps: [General] Cabezas / Paginas, or upCabezas / upPag of the older [Num] section.
// The first of the two places holding a value `acepta` takes gives it. Every step looks in [General]
// first; the answer to a changed count box looks in [Num] first.
std::optional<QString> conteoGuardado(const FuenteProyecto& f, Conteo conteo, Orden orden,
                                      bool (*acepta)(const QString&) = cualquiera) {
    static const Nombre cabezas(u"Cabezas"), paginas(u"Paginas"), upCabezas(u"upCabezas"), upPag(u"upPag");
    const bool deCabezas = conteo == Conteo::Cabezas;
    for (int i = 0; i < 2; ++i) {
        const bool enGeneral = (i == 0) == (orden == Orden::GeneralPrimero);
        const std::optional<QString> v =
            enGeneral ? leer(f, nGeneral, deCabezas ? cabezas : paginas) : leer(f, nNum, deCabezas ? upCabezas : upPag);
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

// The heads count of a numeric file: a count that is no number makes the file unusable; a number
// beyond what the count box holds is brought into its range.
int cantidadCabezas(const std::optional<QString>& v) {
    if (!v) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return CLng(std::clamp(NumeroLeido(QStringView(*v)), 0.0, double(kMaxCabezas)));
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

void leerAjustesSerie(const FuenteProyecto& f, AjustesGenerales& g) {
    static const Nombre tipo(u"Macro Tipo"), valorInicial(u"Macro Valor Inicial"), antes(u"Macro Texto Antes"),
        despues(u"Macro Texto Despues"), incremento(u"Macro Incremento"), opcion(u"Macro Opci\u00F3n"),
        posX(u"Macro Posici\u00F3n X"), posY(u"Macro Posici\u00F3n Y"), incX(u"Macro Incremento X"),
        incY(u"Macro Incremento Y"), cero(u"0"), cifras(u"Cifras");
    static const Nombre* const nombres[] = {&tipo,   &valorInicial, &antes, &despues, &incremento,
                                            &opcion, &posX,         &posY,  &incX,    &incY};
    static const ClavesSeccion claves(nombres);
    Valor v[std::size(nombres)];
    f.leer(f.seccion(nGeneral), claves, v);
    g.macroTipo = enteroEnIntervalo(texto(v[0]), 0, 3);
    g.macroValorInicial = texto(v[1]);
    if (v[2]) {
        g.macroTextoAntes = LimpiarValor(v[2]->texto(), false);
    }
    if (v[3]) {
        g.macroTextoDespues = LimpiarValor(v[3]->texto(), false);
    }
    g.macroIncremento = siNumerico(texto(v[4]));
    const auto op = texto(v[5]);
    if (!op || !esNumero(*op)) {
        g.macroOpcion = 2;
    } else if (enteroEnIntervalo(op, 0, 2)) {
        const double n = NumeroLeido(QStringView(*op));
        g.macroOpcion = n == 0 ? 0 : (n == 1 ? 1 : 2);
    }
    g.macroPosX = siNumerico(texto(v[6]));
    g.macroPosY = siNumerico(texto(v[7]));
    g.macroIncX = siNumerico(texto(v[8]));
    g.macroIncY = siNumerico(texto(v[9]));
    if (const auto primera = siNumerico(leer(f, cero, cifras))) {
        g.cifrasPrimera.emplace(*primera);
    }
}

bool tieneEspecial(const FuenteProyecto& f) {
    const Valor v = f.valor(nEspecial, nNombre);
    return v && v->mismoTexto(ValorProyecto(QStringView(kNombreEspecial)));
}

// The Nombre of section i, read in place.
Valor nombreSeccion(const FuenteProyecto& f, int i) {
    static const Nombre* const nombre[] = {&nNombre};
    static const ClavesSeccion claves(nombre);
    Valor v;
    f.leer(f.seccionNumerada(i), claves, std::span<Valor>(&v, 1));
    return v;
}

int aEntero(const ConteoTrabajo& conteo) {
    try {
        return conteo.valor();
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

void leerCampos(const FuenteProyecto& f, EstadoLectura& l) {
    if (const auto contado = conteoGuardado(f, Conteo::Cabezas, Orden::GeneralPrimero, conteoDeCampos)) {
        l.camposPropios = int(NumeroLeido(QStringView(*contado)));
    } else {
        // Without a stored count the file owns the heads it names in a row.
        int n = 0;
        while (nombreSeccion(f, n)) {
            ++n;
        }
        l.camposPropios = n;
    }
    const int hasta = std::min(l.camposPropios, kMaxNombresCampos);
    l.nombresCampos.reserve(hasta);
    for (int i = 0; i < hasta; ++i) {
        const auto n = nombreSeccion(f, i);
        if (!n) {
            break;
        }
        l.nombresCampos.append(n->texto());
    }
    l.especial = tieneEspecial(f);
    l.cabezasGuardadas = conteoGuardado(f, Conteo::Cabezas, Orden::AntiguoPrimero);
    l.paginasGuardadas = conteoGuardado(f, Conteo::Paginas, Orden::AntiguoPrimero);
}

TablaTextos leerFilas(const FuenteProyecto& f, int columnas, int paginas, std::vector<int>* celdasPorFila) {
    TablaTextos filas(paginas, columnas);
    if (columnas <= 0 || paginas <= 0) {
        return filas;
    }
    if (celdasPorFila) {
        celdasPorFila->assign(std::size_t(paginas), 0);
    }
    const qsizetype grid = f.seccion(nGrid);
    if (grid < 0) {
        return filas;
    }
    CeldasFila celdas;
    f.filas(grid, paginas, [&](int r, const ValorProyecto& valor) {
        if (valor.isEmpty()) {
            return;
        }
        TablaTextos::Fila fila = celdas.leer(valor, columnas);
        if (celdasPorFila) {
            (*celdasPorFila)[std::size_t(r - 1)] = int(celdas.piezas());
        }
        filas.setFila(r - 1, std::move(fila));
    });
    return filas;
}

std::vector<MarcaGuardada> marcasDe(const Valor& v) {
    if (!v) {
        return {};
    }
    if (v->enBytes()) {
        return MarcasGuardadas(v->bytes());
    }
    return MarcasGuardadas(v->utf16());
}

CantidadesProyecto cantidadesGuardadas(const FuenteProyecto& f) {
    const QString uno = QStringLiteral("1");
    return CantidadesProyecto{
        conteoGuardado(f, Conteo::Cabezas, Orden::GeneralPrimero).value_or(uno),
        conteoGuardado(f, Conteo::Paginas, Orden::GeneralPrimero).value_or(uno),
    };
}

// The copies of the <ESPECIAL> head as read: its max + 1 and its Especial split at "|". A head cut short
// by a bad value gives what it got; a job without that head prints one record per page.
CopiasTrabajo copiasGuardadas(const std::vector<CabezaPtr>& cabezas) {
    CopiasTrabajo copias;
    for (const auto& cabeza : cabezas) {
        if (cabeza && cabeza->nombre() == kNombreEspecial) {
            copias.cantidad = int(std::clamp<int64_t>(int64_t(cabeza->max()) + 1, 1, kMaxCopias));
            copias.etiquetas = DividirCopias(cabeza->Especial());
            break;
        }
    }
    return copias;
}

void leerCabezas(const FuenteProyecto& f, DescripcionTrabajo& trabajo) {
    leerAjustesSerie(f, trabajo.general);
    trabajo.cabezas.clear();
    try {
        const auto n = conteoGuardado(f, Conteo::Cabezas, Orden::GeneralPrimero);
        const int cantidad = cantidadCabezas(n);
        const bool especial = tieneEspecial(f);
        trabajo.lectura.cabezasEsperadas = cantidad + (especial ? 1 : 0);
        // The field list read the same Nombre keys: the heads share those texts.
        const QStringList& nombres = trabajo.lectura.nombresCampos;
        TextosCabezas textos;
        trabajo.cabezas = NuevasCabezasVacias(cantidad);
        trabajo.cabezas.reserve(static_cast<std::size_t>(trabajo.lectura.cabezasEsperadas));
        for (int i = 0; i < cantidad; ++i) {
            try {
                AplicarSeccionCabeza(f, f.seccionNumerada(i), *trabajo.cabezas[std::size_t(i)],
                                     i < nombres.size() ? &nombres[i] : nullptr, textos);
            } catch (const ErrorEjecucion&) {
                // The heads read whole before it are the job's; the one that failed and those after it are not.
                trabajo.cabezas.resize(std::size_t(i));
                throw;
            }
        }
        if (especial) {
            trabajo.cabezas.push_back(NuevaCabezaVacia());
            trabajo.cabezas.back()->setNombre(kNombreEspecial);
            try {
                AplicarSeccionEspecial(f, f.seccion(nEspecial), *trabajo.cabezas.back());
            } catch (const ErrorEjecucion&) {
                trabajo.cabezas.pop_back();
                throw;
            }
            // Read whole, the head is the job's even when no copies option answers its max; loading
            // stops there.
            if (const int32_t max = trabajo.cabezas.back()->max(); max < 0 || max > 9) {
                throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
            }
        }
    } catch (const ErrorEjecucion& e) {
        trabajo.lectura.errorCabezas = e;
    }
    trabajo.copias = copiasGuardadas(trabajo.cabezas);
}

DescripcionTrabajo leerTrabajo(const FuenteProyecto& f) {
    DescripcionTrabajo t;
    t.lectura.existe = true;
    static const Nombre salto(u"Salto"), comentario(u"Comentario"), check(u"check"), sentido(u"Sentido"), modo(u"Modo");
    t.general.salto.leer(leer(f, nGeneral, salto).value_or(QString()));
    t.general.comentario = leer(f, nGeneral, comentario).value_or(QString());
    const CantidadesProyecto cantidades = cantidadesGuardadas(f);
    t.general.cabezas.leer(cantidades.cabezas);
    t.general.paginas.leer(cantidades.paginas);
    t.marcas = marcasDe(f.valor(nGrid, check));
    leerCampos(f, t.lectura);

    const std::optional<QString> declarado = tipoDeclarado(f);
    t.lectura.conTipo = declarado.has_value();
    const QString tipo = tipoNormalizado(declarado);
    if (tipo.isEmpty()) {
        t.lectura.danado = true;
        return t;
    }
    t.tipo = tipo;
    t.sentido = SentidoVerdadero(leer(f, nGeneral, sentido).value_or(QString()));
    if (tipo == kTipoNumerico) {
        t.cabezasNumericas = true;
        const Valor m = f.valor(nGeneral, modo);
        t.general.modoSerie = m && m->es(QLatin1StringView("Serie"));
        leerCabezas(f, t);
        return t;
    }
    t.cabezasNumericas = false;
    // The count boxes hold at most 9999 heads and 99999 pages; a damaged count must not blow up the table.
    const int columnas = std::clamp(aEntero(t.general.cabezas), 0, kMaxCabezas);
    const int paginas = std::clamp(aEntero(t.general.paginas), 0, kMaxPaginas);
    t.cabezas = NuevasCabezasVacias(columnas);
    for (int i = 0; i < columnas; ++i) {
        t.cabezas[std::size_t(i)]->setNombre(texto(nombreSeccion(f, i)).value_or(QString()));
    }
    t.lectura.cabezasEsperadas = std::max(columnas, 0);
    t.filas = leerFilas(f, columnas, paginas, &t.lectura.celdasPorFila);
    return t;
}

} // namespace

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

CantidadesProyecto LeerCantidadesProyecto(const IniFile& ini) {
    return cantidadesGuardadas(FuenteIniFile(ini));
}

std::optional<QStringList> LeerNombresCampos(const IniFile& ini, int cantidad) {
    const FuenteIniFile f(ini);
    QStringList nombres;
    for (int i = 0; i < cantidad; ++i) {
        const auto n = nombreSeccion(f, i);
        if (!n) {
            return std::nullopt;
        }
        nombres.append(n->texto());
    }
    if (tieneEspecial(f)) {
        nombres.append(kNombreEspecial);
    }
    return nombres;
}

TablaTextos LeerFilasTabla(const IniFile& ini, int columnas, int paginas) {
    return leerFilas(FuenteIniFile(ini), columnas, paginas, nullptr);
}

void LeerCabezasProyecto(const IniFile& ini, DescripcionTrabajo& trabajo) {
    leerCabezas(FuenteIniFile(ini), trabajo);
}

DescripcionTrabajo LeerArchivoProyecto(const QString& ruta) {
    // The file's bytes are read in place: only the values the job keeps are decoded.
    IniEnBytes archivo;
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !archivo.cargar(ruta)) {
        DescripcionTrabajo t;
        t.general.salto.leer(QString());
        t.general.comentario.clear();
        t.lectura.ruta = ruta;
        t.lectura.existe = false;
        return t;
    }
    DescripcionTrabajo t = leerTrabajo(archivo);
    t.lectura.ruta = ruta;
    return t;
}

DescripcionTrabajo LeerArchivoProyecto(const IniFile& ini) {
    DescripcionTrabajo t = leerTrabajo(FuenteIniFile(ini));
    t.lectura.ruta = ini.ruta();
    return t;
}
