/*
 * Serves a report list's rows to Qt views from a store that other models can share, each model
 * mapping its shown rows to store indices through filaAlmacen, reversed when m_invertida is set.
 * Every change made through one model emits the store's signals with that model as origin. Other
 * models on the same store reset around porCambiarFilas and filasCambiadas, or emit dataChanged on
 * datosCambiados, while the origin ignores its own signals because it already told its views. Row
 * changes follow the order porCambiarFilas, begin, change, end, filasCambiadas. Columns and the
 * check-box setting belong to each model and are not shared.
 */
#include "widgets/ListaReporte/ModeloReporte.h"
#include "platform/ColorQt.h"

#include "core/numeracion/FuenteTextos.h"
#include "widgets/ListaReporte/FilasCompartidas.h"

#include <QFont>
#include <algorithm>

namespace {

// A null source becomes an empty FuenteTextos, and the result is a fresh store that no other model
// shares yet.
std::shared_ptr<FilasCompartidas> NuevoAlmacen(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas) {
    return std::make_shared<FilasCompartidas>(fuente ? std::move(fuente) : std::make_shared<FuenteTextos>(),
                                              std::move(filas));
}

} // namespace

// Starts with a store of its own, so m_datos is never null afterwards; fuente(), filas() and
// cantidad() dereference it without checking.
ModeloReporte::ModeloReporte(QObject* parent) : QAbstractTableModel(parent) {
    usarAlmacen(NuevoAlmacen(nullptr, FilasReporte()), false);
}

ModeloReporte::~ModeloReporte() = default;

int ModeloReporte::cantidad() const {
    return int(m_datos->filas.size());
}

const FilasReporte& ModeloReporte::filas() const {
    return m_datos->filas;
}

FilasReporte& ModeloReporte::almacen() {
    return m_datos->filas;
}

const std::shared_ptr<FuenteRegistros>& ModeloReporte::fuente() const {
    return m_datos->fuente;
}

// Disconnecting first stops the old store's signals from reaching this model; the store itself
// lives on while another model still holds it.
void ModeloReporte::usarAlmacen(std::shared_ptr<FilasCompartidas> datos, bool invertida) {
    if (m_datos) {
        disconnect(m_datos.get(), nullptr, this, nullptr);
    }
    m_datos = std::move(datos);
    m_invertida = invertida;
    // Another list changed the store: this one follows, as if the change were its own.
    FilasCompartidas* d = m_datos.get();
    connect(d, &FilasCompartidas::porCambiarFilas, this, [this](QObject* origen) {
        if (origen != this) {
            beginResetModel();
        }
    });
    connect(d, &FilasCompartidas::filasCambiadas, this, [this](QObject* origen) {
        if (origen != this) {
            endResetModel();
        }
    });
    // The range arrives in store indices; filaAlmacen maps them back, since reversing is its own
    // inverse. With 10 rows shown reversed, store rows 2..4 become list rows 7..5, which the swap
    // orders as 5..7. An empty store would give invalid indexes, hence the early return.
    connect(d, &FilasCompartidas::datosCambiados, this, [this](QObject* origen, qsizetype primera, qsizetype ultima) {
        if (origen == this || cantidad() == 0) {
            return;
        }
        int arriba = int(filaAlmacen(int(primera)));
        int abajo = int(filaAlmacen(int(ultima)));
        if (arriba > abajo) {
            std::swap(arriba, abajo);
        }
        emit dataChanged(index(arriba, 0), index(abajo, std::max(0, columnCount() - 1)));
    });
}

// Takes store indices, not list rows.
void ModeloReporte::avisarFilas(size_t primera, size_t ultima) {
    emit m_datos->datosCambiados(this, qsizetype(primera), qsizetype(ultima));
}

void ModeloReporte::limpiar() {
    beginResetModel();
    usarAlmacen(NuevoAlmacen(nullptr, FilasReporte()), false);
    endResetModel();
}

void ModeloReporte::asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas) {
    beginResetModel();
    usarAlmacen(NuevoAlmacen(std::move(fuente), std::move(filas)), false);
    endResetModel();
}

void ModeloReporte::asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas,
                            std::vector<Columna> columnas) {
    beginResetModel();
    usarAlmacen(NuevoAlmacen(std::move(fuente), std::move(filas)), false);
    m_columnas = std::move(columnas);
    endResetModel();
}

// The flag is combined with the other model's: if the other already shows the store reversed and
// invertidas is true, this model shows store order, the reverse of what the other shows.
void ModeloReporte::mostrarFilasDe(const ModeloReporte& otro, bool invertidas) {
    beginResetModel();
    usarAlmacen(otro.m_datos, invertidas != otro.m_invertida);
    endResetModel();
}

int ModeloReporte::agregar(const QString& texto) {
    // Emitted before anything changes, so other lists begin their reset before the source or the
    // rows are replaced.
    emit m_datos->porCambiarFilas(this);
    FilasReporte& filas = almacen();
    if (!fuente()->editable()) {
        // A computed list that gets an item by hand keeps its rows and goes on with stored texts.
        auto textos = std::make_shared<FuenteTextos>();
        std::vector<Fila> copia;
        copia.reserve(filas.size());
        for (size_t i = 0; i < filas.size(); ++i) {
            Fila f = filas[i];
            QStringList celdas;
            for (int c = 0; c < std::max(1, cantidadColumnas()); ++c) {
                celdas << fuente()->texto(f.registro, c);
            }
            f.registro = textos->agregar(celdas.value(0));
            for (int c = 1; c < celdas.size(); ++c) {
                textos->setTexto(f.registro, c, celdas[c]);
            }
            copia.push_back(f);
        }
        filas = FilasReporte(std::move(copia));
        // The new source goes into the shared store, so other lists showing it switch to it too.
        m_datos->fuente = textos;
    }
    // The new item ends the store, which is the top of a list shown from the last row up.
    const int fila = m_invertida ? 0 : cantidad();
    beginInsertRows(QModelIndex(), fila, fila);
    filas.push_back(Fila{fuente()->agregar(texto), 0, 0});
    endInsertRows();
    emit m_datos->filasCambiadas(this);
    return fila;
}

void ModeloReporte::quitar(int fila) {
    emit m_datos->porCambiarFilas(this);
    beginRemoveRows(QModelIndex(), fila, fila);
    // fila is a list row and is converted to its store index before erasing.
    almacen().erase(filaAlmacen(fila));
    endRemoveRows();
    emit m_datos->filasCambiadas(this);
}

void ModeloReporte::quitarSi(const std::function<bool(const Fila&)>& quitarFila) {
    emit m_datos->porCambiarFilas(this);
    beginResetModel();
    FilasReporte& filas = almacen();
    // The predicate sees rows in store order, not as the list shows them.
    filas.eraseIf(quitarFila);
    for (size_t i = 0; i < filas.size(); ++i) {
        // The views lose their selection with the reset.
        filas.setMarcas(i, uint8_t(filas.marcas(i) & ~Seleccionado));
    }
    endResetModel();
    emit m_datos->filasCambiadas(this);
}

// This model's views get the roles marks affect; other lists get datosCambiados over the whole
// store, with no roles.
void ModeloReporte::avisarMarcas() {
    if (cantidad() > 0) {
        emit dataChanged(index(0, 0), index(cantidad() - 1, std::max(0, columnCount() - 1)),
                         {Qt::CheckStateRole, Qt::FontRole, Qt::ForegroundRole});
        avisarFilas(0, size_t(cantidad()) - 1);
    }
}

QString ModeloReporte::texto(int fila, int columna) const {
    return fuente()->texto(filas().registro(filaAlmacen(fila)), columna);
}

// The text is written through the source even for a column this model lacks; only a column it has
// is repainted and announced.
void ModeloReporte::setTexto(int fila, int columna, const QString& texto) {
    fuente()->setTexto(filas().registro(filaAlmacen(fila)), columna, texto);
    if (columna < columnCount()) {
        const QModelIndex i = index(fila, columna);
        emit dataChanged(i, i, {Qt::DisplayRole});
        avisarFilas(filaAlmacen(fila), filaAlmacen(fila));
    }
}

void ModeloReporte::setMarca(int fila, Marca marca, bool valor) {
    const size_t i = filaAlmacen(fila);
    const uint8_t antes = filas().marcas(i);
    const uint8_t ahora = valor ? uint8_t(antes | marca) : uint8_t(antes & ~marca);
    almacen().setMarcas(i, ahora);
    // data() exposes no role for Seleccionado, so changing it needs no repaint.
    if (ahora != antes && marca != Seleccionado) {
        emit dataChanged(index(fila, 0), index(fila, std::max(0, columnCount() - 1)));
        avisarFilas(i, i);
    }
}

ColorWin ModeloReporte::color(int fila) const {
    const size_t i = filaAlmacen(fila);
    return (filas().marcas(i) & ConColor) ? filas().color(i) : ColorWin(0x80000008); // window text
}

// Setting ConColor makes data() return this colour for ForegroundRole and color() stop returning
// the window-text value.
void ModeloReporte::setColor(int fila, ColorWin color) {
    const size_t i = filaAlmacen(fila);
    almacen().setColor(i, color);
    almacen().setMarcas(i, uint8_t(filas().marcas(i) | ConColor));
    emit dataChanged(index(fila, 0), index(fila, std::max(0, columnCount() - 1)), {Qt::ForegroundRole});
    avisarFilas(i, i);
}

void ModeloReporte::setTextoColumna(int i, const QString& texto) {
    m_columnas[size_t(i)].texto = texto;
    emit headerDataChanged(Qt::Horizontal, i, i);
}

void ModeloReporte::limpiarColumnas() {
    beginResetModel();
    m_columnas.clear();
    endResetModel();
}

void ModeloReporte::agregarColumna(const QString& texto, double ancho) {
    const int c = cantidadColumnas();
    beginInsertColumns(QModelIndex(), c, c);
    m_columnas.push_back(Columna{texto, ancho, QString()});
    endInsertColumns();
}

void ModeloReporte::asignarColumnas(std::vector<Columna> columnas) {
    beginResetModel();
    m_columnas = std::move(columnas);
    endResetModel();
}

// Only column 0 is announced, as only it carries a check state.
void ModeloReporte::setCasillas(bool casillas) {
    m_casillas = casillas;
    if (cantidad() > 0) {
        emit dataChanged(index(0, 0), index(cantidad() - 1, 0));
    }
}

// Other lists reset through porCambiarFilas and filasCambiadas, while this one moves its
// persistent indexes through layoutChanged.
void ModeloReporte::ordenar(int columna, bool descendente) {
    emit m_datos->porCambiarFilas(this);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList antes = persistentIndexList();
    const size_t n = filas().size();
    // Sorted as the list shows its rows; the store takes the same order, read from its own end when the
    // list shows it from the last row up.
    std::vector<int> orden(n);
    for (size_t i = 0; i < n; ++i) {
        orden[i] = int(i);
    }
    // Texts are read once, so the comparator does not ask the source on each comparison; the
    // stable sort keeps rows with equal texts in their current list order.
    std::vector<QString> textos(n);
    for (size_t i = 0; i < n; ++i) {
        textos[i] = texto(int(i), columna);
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const int cmp = QString::compare(textos[size_t(a)], textos[size_t(b)], Qt::CaseInsensitive);
        return descendente ? cmp > 0 : cmp < 0;
    });
    // destino gives each old list row its new list row. ordenAlmacen holds, at each new store
    // position, the old store index of the row that belongs there. With 3 rows shown reversed and
    // orden [2,0,1], it becomes [1,2,0], and the reversed store then shows old list rows 2, 0, 1.
    std::vector<int> destino(n);
    std::vector<int> ordenAlmacen(n);
    for (size_t i = 0; i < n; ++i) {
        destino[size_t(orden[i])] = int(i);
        ordenAlmacen[filaAlmacen(int(i))] = int(filaAlmacen(orden[i]));
    }
    almacen().reordenar(ordenAlmacen);
    QModelIndexList despues;
    // Persistent indexes such as the selection and current cell follow their rows to the new
    // positions.
    for (const QModelIndex& i : antes) {
        despues << index(destino[size_t(i.row())], i.column());
    }
    changePersistentIndexList(antes, despues);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit m_datos->filasCambiadas(this);
}

int ModeloReporte::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cantidad();
}

int ModeloReporte::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cantidadColumnas();
}

QVariant ModeloReporte::data(const QModelIndex& index, int role) const {
    // Indexes that are invalid, belong to another model or lie outside the rows or columns get an
    // empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // The row is taken from its store position on each call, so a reversed list reads the store
    // from its end.
    const Fila f = fila(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return fuente()->texto(f.registro, index.column());
    case Qt::CheckStateRole:
        if (m_casillas && index.column() == 0) {
            return (f.marcas & Marcado) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::FontRole:
        if (f.marcas & Negrita) {
            QFont fuente;
            fuente.setBold(true);
            return fuente;
        }
        return {};
    case Qt::ForegroundRole:
        if (f.marcas & ConColor) {
            return aQColor(f.color);
        }
        return {};
    default:
        return {};
    }
}

// Only the check state of column 0, with check boxes on, can be set. It goes through setMarca, so
// this model's views and other lists are told. It returns true even when the mark did not change.
bool ModeloReporte::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::CheckStateRole || !m_casillas ||
        index.column() != 0) {
        return false;
    }
    setMarca(index.row(), Marcado, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModeloReporte::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_casillas && index.column() == 0) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QVariant ModeloReporte::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < cantidadColumnas()) {
        return m_columnas[size_t(section)].texto;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ModeloReporte::sort(int column, Qt::SortOrder order) {
    // A column outside the model, such as -1, leaves the rows as they are.
    if (column >= 0 && column < cantidadColumnas()) {
        ordenar(column, order == Qt::DescendingOrder);
    }
}
