#include "widgets/ListaReporte/ModeloReporte.h"
#include "platform/ColorQt.h"

#include "core/numeracion/FuenteTextos.h"

#include <QFont>
#include <algorithm>

ModeloReporte::ModeloReporte(QObject* parent)
    : QAbstractTableModel(parent), m_fuente(std::make_shared<FuenteTextos>()) {}

void ModeloReporte::limpiar() {
    beginResetModel();
    m_filas.clear();
    m_fuente = std::make_shared<FuenteTextos>();
    endResetModel();
}

void ModeloReporte::asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas) {
    beginResetModel();
    m_fuente = fuente ? std::move(fuente) : std::make_shared<FuenteTextos>();
    m_filas = std::move(filas);
    endResetModel();
}

void ModeloReporte::asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas,
                            std::vector<Columna> columnas) {
    beginResetModel();
    m_fuente = fuente ? std::move(fuente) : std::make_shared<FuenteTextos>();
    m_filas = std::move(filas);
    m_columnas = std::move(columnas);
    endResetModel();
}

int ModeloReporte::agregar(const QString& texto) {
    if (!m_fuente->editable()) {
        // A computed list that gets an item by hand keeps its rows and goes on with stored texts.
        auto textos = std::make_shared<FuenteTextos>();
        std::vector<Fila> filas;
        filas.reserve(m_filas.size());
        for (size_t i = 0; i < m_filas.size(); ++i) {
            Fila f = m_filas[i];
            QStringList celdas;
            for (int c = 0; c < std::max(1, cantidadColumnas()); ++c) {
                celdas << m_fuente->texto(f.registro, c);
            }
            f.registro = textos->agregar(celdas.value(0));
            for (int c = 1; c < celdas.size(); ++c) {
                textos->setTexto(f.registro, c, celdas[c]);
            }
            filas.push_back(f);
        }
        m_filas = FilasReporte(std::move(filas));
        m_fuente = textos;
    }
    const int fila = cantidad();
    beginInsertRows(QModelIndex(), fila, fila);
    m_filas.push_back(Fila{m_fuente->agregar(texto), 0, 0});
    endInsertRows();
    return fila;
}

void ModeloReporte::quitar(int fila) {
    beginRemoveRows(QModelIndex(), fila, fila);
    m_filas.erase(size_t(fila));
    endRemoveRows();
}

void ModeloReporte::quitarSi(const std::function<bool(const Fila&)>& quitarFila) {
    beginResetModel();
    m_filas.eraseIf(quitarFila);
    for (size_t i = 0; i < m_filas.size(); ++i) {
        m_filas.setMarcas(i,
                          uint8_t(m_filas.marcas(i) & ~Seleccionado)); // the views lose their selection with the reset
    }
    endResetModel();
}

void ModeloReporte::avisarMarcas() {
    if (!m_filas.empty()) {
        emit dataChanged(index(0, 0), index(cantidad() - 1, std::max(0, columnCount() - 1)),
                         {Qt::CheckStateRole, Qt::FontRole, Qt::ForegroundRole});
    }
}

QString ModeloReporte::texto(int fila, int columna) const {
    return m_fuente->texto(m_filas.registro(size_t(fila)), columna);
}

void ModeloReporte::setTexto(int fila, int columna, const QString& texto) {
    m_fuente->setTexto(m_filas.registro(size_t(fila)), columna, texto);
    if (columna < columnCount()) {
        const QModelIndex i = index(fila, columna);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void ModeloReporte::setMarca(int fila, Marca marca, bool valor) {
    const uint8_t antes = m_filas.marcas(size_t(fila));
    const uint8_t ahora = valor ? uint8_t(antes | marca) : uint8_t(antes & ~marca);
    m_filas.setMarcas(size_t(fila), ahora);
    if (ahora != antes && marca != Seleccionado) {
        emit dataChanged(index(fila, 0), index(fila, std::max(0, columnCount() - 1)));
    }
}

ColorWin ModeloReporte::color(int fila) const {
    return (m_filas.marcas(size_t(fila)) & ConColor) ? m_filas.color(size_t(fila))
                                                     : ColorWin(0x80000008); // window text
}

void ModeloReporte::setColor(int fila, ColorWin color) {
    m_filas.setColor(size_t(fila), color);
    m_filas.setMarcas(size_t(fila), uint8_t(m_filas.marcas(size_t(fila)) | ConColor));
    emit dataChanged(index(fila, 0), index(fila, std::max(0, columnCount() - 1)), {Qt::ForegroundRole});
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

void ModeloReporte::setCasillas(bool casillas) {
    m_casillas = casillas;
    if (!m_filas.empty()) {
        emit dataChanged(index(0, 0), index(cantidad() - 1, 0));
    }
}

void ModeloReporte::ordenar(int columna, bool descendente) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> orden(m_filas.size());
    for (size_t i = 0; i < orden.size(); ++i) {
        orden[i] = int(i);
    }
    std::vector<QString> textos(m_filas.size());
    for (size_t i = 0; i < m_filas.size(); ++i) {
        textos[i] = m_fuente->texto(m_filas.registro(i), columna);
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const int cmp = QString::compare(textos[size_t(a)], textos[size_t(b)], Qt::CaseInsensitive);
        return descendente ? cmp > 0 : cmp < 0;
    });
    std::vector<int> destino(m_filas.size());
    for (size_t i = 0; i < orden.size(); ++i) {
        destino[size_t(orden[i])] = int(i);
    }
    m_filas.reordenar(orden);
    QModelIndexList despues;
    for (const QModelIndex& i : antes) {
        despues << index(destino[size_t(i.row())], i.column());
    }
    changePersistentIndexList(antes, despues);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModeloReporte::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cantidad();
}

int ModeloReporte::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cantidadColumnas();
}

QVariant ModeloReporte::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Fila f = m_filas[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return m_fuente->texto(f.registro, index.column());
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
    if (column >= 0 && column < cantidadColumnas()) {
        ordenar(column, order == Qt::DescendingOrder);
    }
}
