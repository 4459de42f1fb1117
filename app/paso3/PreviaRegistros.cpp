#include "app/paso3/PreviaRegistros.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/numeracion/FuenteNumerica.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/GrillaTexto/FuenteGrilla.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/common/CRaton.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kReloj = 11;
// The largest record number a job reaches: 99,999 pages of 10 copies.
const QString kMayorRegistro = QStringLiteral("999999");
const QString kVentana = QStringLiteral("frmMain");

using Fila = ModeloReporte::Fila;

// A row's check mark when it is built: checked, unless the opened project saved a mark for its place in
// the list as built ("N" unchecks, any other mark checks).
uint8_t MarcaInicial(std::span<const MarcaGuardada> marcas, int32_t posicion) {
    return size_t(posicion) < marcas.size() && marcas[size_t(posicion)] == MarcaGuardada::No
               ? uint8_t(0)
               : uint8_t(ModeloReporte::Marcado);
}

// Each row's marks are written once, into memory reserved but not yet touched: the rows of a build show
// the records in order, so their marks are all a million records need.
std::shared_ptr<FuenteRegistros> ConstruirTexto(EstadoTrabajo& estado, const TrabajoPrevia& trabajo,
                                                FilasReporte& filas) {
    estado.mCargando = true;
    const int32_t registros = trabajo.tabla ? std::max(0, trabajo.tabla->filas() - 1) : 0;
    auto fuente = std::make_shared<FuenteGrilla>(trabajo.tabla, registros);
    std::vector<uint8_t> marcas;
    marcas.reserve(size_t(registros));
    for (int32_t r = 0; r < registros; ++r) {
        marcas.push_back(MarcaInicial(trabajo.marcas, r));
    }
    filas = FilasReporte::EnOrden(std::move(marcas), std::nullopt);
    // A text job always lists its rows in table order: the main list becomes current and the
    // direction flag is cleared, as the reverse switch does for a hidden main list.
    estado.mSentido = false;
    estado.mCargando = false;
    return fuente;
}

// Each row's first state from its saved mark: unchecked for "N", checked otherwise. In blocks of a fixed
// size without a branch, which the compiler turns into whole-register steps: a job has a million marks.
void marcasIniciales(const MarcaGuardada* __restrict marcas, uint8_t* __restrict filas, size_t n, uint8_t estilo,
                     uint8_t marcado) {
    constexpr size_t kBloque = 16;
    size_t i = 0;
    for (; i + kBloque <= n; i += kBloque) {
        for (size_t k = 0; k < kBloque; ++k) {
            filas[i + k] = marcas[i + k] == MarcaGuardada::No ? estilo : marcado;
        }
    }
    for (; i < n; ++i) {
        filas[i] = marcas[i] == MarcaGuardada::No ? estilo : marcado;
    }
}

// A build that stops on an error keeps the records before it with their marks checked.
// What stopped the build, naming the head and the value it could not write; empty for a fault without
// either (the error's own description then says it).
QString DetalleFallo(const EstadoTrabajo& estado, const FuenteNumerica::Fallo& fallo) {
    const CabezaPtr& cabeza = fallo.cabeza < estado.mCabezas.size() ? estado.mCabezas[fallo.cabeza] : CabezaPtr();
    const QString nombre = cabeza ? cabeza->nombre() : QString::number(fallo.cabeza + 1);
    if (fallo.valor) {
        return Mensaje(QStringLiteral("Msg131"))
            .arg(nombre, QString::number(*fallo.valor), QString::number(fallo.pagina + 1));
    }
    if (fallo.cifras) {
        return Mensaje(QStringLiteral("Msg132"))
            .arg(nombre, QString::number(*fallo.cifras), QString::number(kCifrasMaximas));
    }
    return {};
}

std::shared_ptr<FuenteRegistros> ConstruirNumerica(EstadoTrabajo& estado, const TrabajoPrevia& trabajo,
                                                   FilasReporte& filas, std::optional<ErrorEjecucion>& error,
                                                   QString& detalle) {
    auto fuente =
        FuenteNumerica::Construir(estado.mCabezas, estado.mCopias, trabajo.numeracion, estado.mSentido, error);
    if (error && fuente->fallo()) {
        detalle = DetalleFallo(estado, *fuente->fallo());
    }
    const int32_t n = std::max(0, fuente->cantidad());
    const std::span<const MarcaGuardada> marcas = error ? std::span<const MarcaGuardada>() : trabajo.marcas;
    if (fuente->invertida()) {
        // The file keeps the marks in the order of the list as built: the first mark is the first record
        // shown, the last page's.
        std::vector<uint8_t> filasMarcas;
        filasMarcas.reserve(size_t(n));
        for (int32_t r = 0; r < n; ++r) {
            filasMarcas.push_back(MarcaInicial(marcas, r));
        }
        filas = FilasReporte::EnOrden(std::move(filasMarcas), std::nullopt);
        return fuente;
    }
    // With copies, the copies of each page take the odd and the even page's colour in turn. Every row
    // starts checked; the saved marks of the rows in front uncheck theirs.
    const bool conCopias = fuente->copias() > 1;
    const uint8_t estilo = ModeloReporte::Negrita | (conCopias ? ModeloReporte::ConColor : 0);
    const auto marcado = uint8_t(estilo | ModeloReporte::Marcado);
    std::vector<uint8_t> filasMarcas(size_t(n), marcado);
    marcasIniciales(marcas.data(), filasMarcas.data(), std::min(marcas.size(), filasMarcas.size()), estilo, marcado);
    std::optional<FilasReporte::ColoresPagina> colores;
    if (conCopias) {
        colores = FilasReporte::ColoresPagina{fuente->copias(), trabajo.numeracion.colorPaginaImpar,
                                              trabajo.numeracion.colorPaginaPar};
    }
    filas = FilasReporte::EnOrden(std::move(filasMarcas), colores);
    return fuente;
}

} // namespace

QString TextoFalloPrevia(const ResultadoPrevia& resultado) {
    return Mensaje(QStringLiteral("Msg090")) + resultado.descripcionError;
}

ListaReporte* ListaActual(const EstadoTrabajo& estado, const ListasPrevia& listas) {
    return estado.mPreviaPrincipal ? listas.LWPrevia : listas.LWPrevia1;
}

ListaReporte* ListaMostrada(const ListasPrevia& listas) {
    return listas.LWPrevia->isHidden() ? listas.LWPrevia1 : listas.LWPrevia;
}

double AnchoColumnaRegistros(const ListaReporte& lista, const QString& titulo) {
    const QStyle* estilo = lista.style();
    // A cell: its check box and the number in bold, each with the view's margins around it.
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
    QFont negrita = lista.font();
    negrita.setBold(true);
    const int casilla = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &lista) + 2 * margen;
    const int celda = casilla + QFontMetrics(negrita).horizontalAdvance(kMayorRegistro) + 2 * margen + 2;
    // The header: its text between the header's margins, with room for the sort arrow.
    const QHeaderView* cabecera = lista.horizontalHeader();
    const int margenCabecera = estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    const int flecha = estilo->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecera);
    const int encabezado = cabecera->fontMetrics().horizontalAdvance(titulo) + 3 * margenCabecera + flecha;
    return std::max(celda, encabezado) * 15.0;
}

QString TituloColumnaRegistros() {
    return TextoIdioma(QStringLiteral("LWPreviaColumna1"), QStringLiteral("Registros"), QStringLiteral("Registros"));
}

namespace {

// Gives a preview list its display settings and returns its columns ("Registros" and one per field),
// without touching its rows. For a dynamic-text job it also names each head after its field.
std::vector<ModeloReporte::Columna> ColumnasPrevia(ListaReporte& lista, EstadoTrabajo& estado,
                                                   const QStringList& campos, bool proyectoTexto) {
    lista.setCasillas(true);
    lista.setSeleccionMultiple(true);
    lista.setEditTriggers(QAbstractItemView::NoEditTriggers);
    std::vector<ModeloReporte::Columna> columnas;
    columnas.reserve(size_t(campos.size()) + 1);
    const QString titulo = TituloColumnaRegistros();
    const double anchoRegistros = AnchoColumnaRegistros(lista, titulo);
    columnas.push_back({titulo, anchoRegistros, QString()});
    const float ancho = campos.isEmpty() ? 0.0f : float((lista.anchoTwips() - anchoRegistros) / campos.size());
    const std::vector<double> anchosCampos = lista.anchosCabecera(campos);
    for (int j = 1; j <= campos.size(); ++j) {
        // The list's width shared out, but never narrower than the head's name: with many heads the
        // list scrolls sideways instead of showing columns too thin to read.
        columnas.push_back({campos[j - 1], std::max(double(ancho), anchosCampos[size_t(j - 1)]), campos[j - 1]});
        if (proyectoTexto && size_t(j - 1) < estado.mCabezas.size() && estado.mCabezas[size_t(j - 1)]) {
            estado.mCabezas[size_t(j - 1)]->setNombre(campos[j - 1]);
        }
    }
    return columnas;
}

} // namespace

void PrepararListaPrevia(ListaReporte& lista, EstadoTrabajo& estado, const QStringList& campos, bool proyectoTexto) {
    lista.limpiar();
    lista.modelo().asignarColumnas(ColumnasPrevia(lista, estado, campos, proyectoTexto));
}

ResultadoPrevia LlenarLWPRevia(EstadoTrabajo& estado, const ListasPrevia& listas, const TrabajoPrevia& trabajo) {
    CRaton raton;
    raton.setDefPuntero(kReloj);
    ResultadoPrevia resultado;
    ListaReporte& principal = *listas.LWPrevia;
    std::vector<ModeloReporte::Columna> columnas =
        ColumnasPrevia(principal, estado, trabajo.campos, trabajo.proyectoTexto);
    // Every build makes the main list current, so the writers never write an older list.
    estado.mPreviaPrincipal = true;
    listas.LWPrevia1->limpiar();
    listas.LWPrevia1->hide();

    FilasReporte filas;
    std::optional<ErrorEjecucion> error;
    QString detalle;
    std::shared_ptr<FuenteRegistros> fuente = trabajo.proyectoTexto
                                                  ? ConstruirTexto(estado, trabajo, filas)
                                                  : ConstruirNumerica(estado, trabajo, filas, error, detalle);
    // Columns and rows in one reset: the headers lay out their sections once.
    principal.modelo().asignar(std::move(fuente), std::move(filas), std::move(columnas));
    resultado.registros = principal.cantidad();
    if (error) {
        RegistrarError(kVentana, QStringLiteral("LlenarLWPRevia"), *error);
        resultado.completo = false;
        resultado.descripcionError = detalle.isEmpty() ? error->descripcion() : detalle;
        return resultado;
    }
    return resultado;
}

void AplicarMarcasGuardadas(ListaReporte& lista, std::span<const MarcaGuardada> marcas) {
    if (marcas.empty()) {
        return;
    }
    ModeloReporte& modelo = lista.modelo();
    modelo.cambiarMarcas([&](Fila& f) {
        const size_t i = size_t(f.registro);
        if (i < marcas.size()) {
            const bool marcado = marcas[i] != MarcaGuardada::No;
            f.marcas =
                marcado ? uint8_t(f.marcas | ModeloReporte::Marcado) : uint8_t(f.marcas & ~ModeloReporte::Marcado);
        }
    });
}

void RestaurarMarcasPrevia(std::span<const MarcaGuardada> marcas, ListaReporte& LWPrevia) {
    ModeloReporte& modelo = LWPrevia.modelo();
    modelo.cambiarMarcas([&](Fila& f) {
        const size_t i = size_t(f.registro);
        const bool marcado = i < marcas.size() && marcas[i] == MarcaGuardada::Si;
        f.marcas = marcado ? uint8_t(f.marcas | ModeloReporte::Marcado) : uint8_t(f.marcas & ~ModeloReporte::Marcado);
    });
}

QString CadenaMarcasPrevia(const EstadoTrabajo& estado, const ListasPrevia& listas, bool proyectoTexto) {
    const ModeloReporte& modelo = ListaActual(estado, listas)->modelo();
    const FuenteRegistros& fuente = *modelo.fuente();
    QString texto;
    if (fuente.editable()) {
        // Items added by hand: one mark per item in list order.
        for (int i = 0; i < modelo.cantidad(); ++i) {
            texto += modelo.marca(i, ModeloReporte::Marcado) ? u"|S" : u"|N";
        }
        return texto;
    }
    const int32_t total = fuente.cantidad();
    // Each mark goes where the list built on reopening shows its record: a numeric job saved reversed is
    // built from its last page.
    const bool invertidaAlAbrir = estado.mSentido && !proyectoTexto;
    std::vector<char> marcas(size_t(std::max(0, total)), 'N');
    const FilasReporte& filas = modelo.filas();
    for (size_t f = 0; f < filas.size(); ++f) {
        const int32_t adelante = fuente.indiceAdelante(filas.registro(f));
        const int32_t i = invertidaAlAbrir ? total - 1 - adelante : adelante;
        if (i >= 0 && i < total) {
            marcas[size_t(i)] = (filas.marcas(f) & ModeloReporte::Marcado) ? 'S' : 'N';
        }
    }
    texto.reserve(qsizetype(marcas.size()) * 2);
    for (char m : marcas) {
        texto += QLatin1Char('|');
        texto += QLatin1Char(m);
    }
    return texto;
}

PreviaFusion DatosPrevia(const EstadoTrabajo& estado, const ListasPrevia& listas) {
    PreviaFusion previa;
    previa.registrosPrincipal = listas.LWPrevia->cantidad();
    const ModeloReporte& modelo = ListaActual(estado, listas)->modelo();
    RegistrosFusion& r = previa.actual;
    for (int c = 1; c < modelo.cantidadColumnas(); ++c) {
        r.campos << modelo.columna(c).texto;
    }
    r.fuente = modelo.fuente().get();
    // The records in the order the current list shows them.
    const FilasReporte& filas = modelo.filas();
    r.filas.reserve(filas.size());
    for (int v = 0; v < modelo.cantidad(); ++v) {
        const size_t i = modelo.filaAlmacen(v);
        r.filas.push_back({filas.registro(i), (filas.marcas(i) & ModeloReporte::Marcado) != 0});
    }
    return previa;
}

// The reversed view shows the main list's own rows from the last up: nothing is copied, so a mark or a
// deletion made in either view is the other's too. A switch leaves nothing selected in either view.
void btVol_Click(EstadoTrabajo& estado, const ListasPrevia& listas, const QStringList& campos, bool proyectoTexto) {
    CRaton raton;
    raton.setDefPuntero(kReloj);
    ListaReporte& principal = *listas.LWPrevia;
    ListaReporte& segunda = *listas.LWPrevia1;
    PrepararListaPrevia(segunda, estado, campos, proyectoTexto);
    segunda.setGeometry(principal.geometry());
    principal.clearSelection();
    if (principal.isHidden()) {
        principal.modelo().cambiarMarcas([](Fila& f) { f.marcas &= uint8_t(~ModeloReporte::Seleccionado); });
        principal.show();
        principal.setFocus();
        estado.mPreviaPrincipal = true;
        segunda.hide();
    } else {
        std::vector<double> anchos;
        anchos.reserve(size_t(principal.cantidadColumnas()));
        for (int i = 1; i <= principal.cantidadColumnas(); ++i) {
            anchos.push_back(principal.anchoColumna(i));
        }
        segunda.setAnchosColumnas(anchos);
        segunda.modelo().mostrarFilasDe(principal.modelo(), true);
        // Every record the reversed view shows is bold.
        segunda.modelo().cambiarMarcas(
            [](Fila& f) { f.marcas = uint8_t((f.marcas & ~ModeloReporte::Seleccionado) | ModeloReporte::Negrita); });
        estado.mPreviaPrincipal = false;
        principal.hide();
        segunda.show();
        segunda.setFocus();
    }
    estado.mSentido = !estado.mSentido;
}

QString AlinearOrdenar(const std::vector<std::vector<QString>>& tabla, int fila) {
    if (fila < 0 || size_t(fila) >= tabla.size()) {
        throw ErrorEjecucion(ErrorEjecucion::FueraDeIntervalo);
    }
    const std::vector<QString>& celdas = tabla[size_t(fila)];
    QList<QStringList> listas;
    qsizetype largo = 0;
    for (size_t c = 0; c < 3; ++c) {
        listas << (c < celdas.size() ? celdas[c].split(QLatin1Char('\\')) : QStringList());
        largo = std::max(largo, listas.back().size());
    }
    QString texto;
    for (qsizetype i = 0; i < largo; ++i) {
        for (const QStringList& lista : listas) {
            texto += lista.value(i) + QLatin1Char('|');
        }
    }
    return texto;
}
