#include "widgets/ListaReporte/ListaReporte.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/ListaReporte/CabeceraReporte.h"
#include "widgets/ListaReporte/DelegadoReporte.h"
#include "widgets/ListaReporte/ListaReporteAccesible.h"
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/common/AnchosTexto.h"
#include "widgets/common/EstiloBarras.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <optional>

namespace {
constexpr int kIndiceFuera = 35600;
}

ListaReporte::ListaReporte(QWidget* parent)
    : QAbstractItemView(parent), m_modelo(new ModeloReporte(this)), m_cabecera(new CabeceraReporte(this)),
      m_alturaFila(fontMetrics().height() + 4) {
    ListaReporteAccesible::instalar();
    EstiloBarras::aplicar(this);
    setModel(m_modelo);
    // The header takes the model before the list's own handlers are connected, so a reset has the new
    // columns in the header when their widths are applied.
    m_cabecera->setModel(m_modelo);
    m_cabecera->setHighlightSections(false);
    m_cabecera->setSectionsClickable(true);
    m_cabecera->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItemDelegate(new DelegadoReporte(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab leave the list for the next control; the arrows move between rows.
    setTabKeyNavigation(false);
    connect(m_cabecera, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    connect(m_cabecera, &QHeaderView::sectionCountChanged, this, [this] { updateGeometries(); });
    connect(m_cabecera, &QHeaderView::geometriesChanged, this, [this] { updateGeometries(); });
    connect(m_cabecera, &QHeaderView::sectionHandleDoubleClicked, this, &ListaReporte::ajustarAContenido);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListaReporte::sincronizarSeleccion);
    connect(m_modelo, &QAbstractItemModel::columnsInserted, this, &ListaReporte::aplicarAnchos);
    connect(m_modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_reiniciando = true; });
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &ListaReporte::aplicarAnchos);
    connect(m_modelo, &QAbstractItemModel::rowsRemoved, this, [this] {
        updateGeometries();
        viewport()->update();
    });
}

void ListaReporte::comprobar(int i) const {
    if (i < 1 || i > cantidad()) {
        throw ErrorEjecucion(kIndiceFuera, QStringLiteral("Index out of bounds"));
    }
}

void ListaReporte::comprobarColumna(int i) const {
    if (i < 1 || i > cantidadColumnas()) {
        throw ErrorEjecucion(kIndiceFuera, QStringLiteral("Index out of bounds"));
    }
}

void ListaReporte::sincronizarSeleccion(const QItemSelection& nueva, const QItemSelection& quitada) {
    // The selection bits in the model follow the view, so tools read them without asking the view.
    auto marcar = [this](const QItemSelection& rangos, bool valor) {
        for (const QItemSelectionRange& r : rangos) {
            for (int f = r.top(); f <= r.bottom(); ++f) {
                m_modelo->setMarca(f, ModeloReporte::Seleccionado, valor);
            }
        }
    };
    marcar(quitada, false);
    marcar(nueva, true);
}

int ListaReporte::cantidad() const {
    return m_modelo->cantidad();
}

void ListaReporte::limpiar() {
    m_modelo->limpiar();
}

int ListaReporte::agregar(const QString& texto) {
    const int fila = m_modelo->agregar(texto);
    if (m_ordenado) {
        m_modelo->ordenar(m_claveOrden, m_descendente);
    }
    return fila + 1;
}

void ListaReporte::quitar(int i) {
    comprobar(i);
    m_modelo->quitar(i - 1);
}

QString ListaReporte::texto(int i) const {
    comprobar(i);
    return m_modelo->texto(i - 1, 0);
}

void ListaReporte::setTexto(int i, const QString& texto) {
    comprobar(i);
    m_modelo->setTexto(i - 1, 0, texto);
}

QString ListaReporte::subItem(int i, int j) const {
    comprobar(i);
    return m_modelo->texto(i - 1, j);
}

void ListaReporte::setSubItem(int i, int j, const QString& texto) {
    comprobar(i);
    m_modelo->setTexto(i - 1, j, texto);
}

bool ListaReporte::marcado(int i) const {
    comprobar(i);
    return m_modelo->marca(i - 1, ModeloReporte::Marcado);
}

void ListaReporte::setMarcado(int i, bool marcado) {
    comprobar(i);
    m_modelo->setMarca(i - 1, ModeloReporte::Marcado, marcado);
}

bool ListaReporte::seleccionado(int i) const {
    comprobar(i);
    return m_modelo->marca(i - 1, ModeloReporte::Seleccionado);
}

void ListaReporte::setSeleccionado(int i, bool seleccionado) {
    comprobar(i);
    const QModelIndex indice = m_modelo->index(i - 1, 0);
    selectionModel()->select(indice, (seleccionado ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                         QItemSelectionModel::Rows);
}

bool ListaReporte::negrita(int i) const {
    comprobar(i);
    return m_modelo->marca(i - 1, ModeloReporte::Negrita);
}

void ListaReporte::setNegrita(int i, bool negrita) {
    comprobar(i);
    m_modelo->setMarca(i - 1, ModeloReporte::Negrita, negrita);
}

ColorWin ListaReporte::colorTexto(int i) const {
    comprobar(i);
    return m_modelo->color(i - 1);
}

void ListaReporte::setColorTexto(int i, ColorWin color) {
    comprobar(i);
    m_modelo->setColor(i - 1, color);
}

int ListaReporte::itemSeleccionado() const {
    const QModelIndex actual = currentIndex();
    return actual.isValid() ? actual.row() + 1 : 0;
}

void ListaReporte::limpiarColumnas() {
    m_modelo->limpiarColumnas();
}

void ListaReporte::agregarColumna(const QString& texto, double ancho) {
    m_modelo->agregarColumna(texto, ancho);
}

int ListaReporte::cantidadColumnas() const {
    return m_modelo->cantidadColumnas();
}

QString ListaReporte::textoColumna(int i) const {
    comprobarColumna(i);
    return m_modelo->columna(i - 1).texto;
}

double ListaReporte::anchoColumna(int i) const {
    comprobarColumna(i);
    return m_modelo->columna(i - 1).ancho;
}

void ListaReporte::setAnchoColumna(int i, double ancho) {
    comprobarColumna(i);
    m_modelo->setAnchoColumna(i - 1, ancho);
    m_cabecera->resizeSection(i - 1, std::max(0, int(ancho / 15.0 + 0.5)));
}

double ListaReporte::anchoTitulo(int i) const {
    comprobarColumna(i);
    return m_cabecera->sectionSizeHint(i - 1) * 15.0;
}

void ListaReporte::setTagColumna(int i, const QString& tag) {
    comprobarColumna(i);
    m_modelo->setTagColumna(i - 1, tag);
}

void ListaReporte::setTextoColumna(int i, const QString& texto) {
    comprobarColumna(i);
    m_modelo->setTextoColumna(i - 1, texto);
    setAnchoColumna(i, std::max(anchoColumna(i), anchoTitulo(i)));
}

void ListaReporte::setOrdenado(bool ordenado) {
    m_ordenado = ordenado;
    if (ordenado) {
        m_modelo->ordenar(m_claveOrden, m_descendente);
    }
}

void ListaReporte::setCasillas(bool casillas) {
    m_modelo->setCasillas(casillas);
}

bool ListaReporte::casillas() const {
    return m_modelo->casillas();
}

void ListaReporte::setSeleccionMultiple(bool multiple) {
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListaReporte::setAnchosColumnas(const std::vector<double>& anchos) {
    const int n = std::min(cantidadColumnas(), int(anchos.size()));
    for (int c = 0; c < n; ++c) {
        m_modelo->setAnchoColumna(c, anchos[size_t(c)]);
    }
    aplicarAnchos();
}

double ListaReporte::anchoCabecera(const QString& texto) const {
    return anchosCabecera(QStringList{texto}).front();
}

std::vector<double> ListaReporte::anchosCabecera(const QStringList& textos) const {
    // The measures of each character and pair are kept while the header font stays the same.
    static std::optional<AnchosTexto> medidas;
    const QHeaderView* cabecera = m_cabecera;
    if (!medidas || medidas->fuente() != cabecera->font() || medidas->puntos() != cabecera->logicalDpiX()) {
        medidas.emplace(cabecera->fontMetrics(), cabecera->font(), cabecera->logicalDpiX());
    }
    const int margen = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    std::vector<double> anchos;
    anchos.reserve(size_t(textos.size()));
    for (const QString& texto : textos) {
        anchos.push_back(double(medidas->ancho(texto) + 2 * margen + 2) * 15.0);
    }
    return anchos;
}

void ListaReporte::mostrarColocada() {
    show();
    // New scroll ranges place the bars in a queued call, and a shown widget queues its update: left to the
    // event loop, they would come after the window's next paint and paint the list again.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void ListaReporte::aplicarAnchos() {
    m_reiniciando = false;
    // A shown header works out every section's position again after each resize, which made setting
    // thousands of widths quadratic; with its updates held, each resize only records the size. Its
    // signals are held too: the table would otherwise queue every resized column and paint them again
    // after the whole list is painted; one update of the list covers them all.
    QHeaderView* cabecera = m_cabecera;
    const bool actualizaba = cabecera->updatesEnabled();
    const bool bloqueada = cabecera->blockSignals(true);
    cabecera->setUpdatesEnabled(false);
    // Each resize checks the header's least width, which the header works out from its font every time
    // unless it is set: it is held at that same width for the loop, then left to the header again.
    const int minimo = cabecera->minimumSectionSize();
    cabecera->setMinimumSectionSize(minimo);
    for (int c = 0; c < m_modelo->cantidadColumnas(); ++c) {
        cabecera->resizeSection(c, std::max(0, int(m_modelo->columna(c).ancho / 15.0 + 0.5)));
    }
    cabecera->setMinimumSectionSize(-1);
    cabecera->setUpdatesEnabled(actualizaba);
    cabecera->blockSignals(bloqueada);
    updateGeometries();
    viewport()->update();
}
