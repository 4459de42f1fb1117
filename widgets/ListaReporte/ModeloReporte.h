#pragma once

#include "core/base/Look.h"
#include "core/numeracion/FuenteRegistros.h"
#include "widgets/ListaReporte/FilasReporte.h"

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <vector>

// The rows and columns of a report list. Each row keeps which record of its source it shows, its check
// mark, bold, selected state and text colour; the texts come from the source. Rows are 0-based here.
class ModeloReporte : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Marca : uint8_t { Marcado = 1, Negrita = 2, Seleccionado = 4, ConColor = 8 };
    using Fila = FilasReporte::Fila;
    struct Columna {
        QString texto;
        double ancho = 0; // twips
        QString tag;
    };

    explicit ModeloReporte(QObject* parent = nullptr);

    // Rows and their source.
    int cantidad() const { return int(m_filas.size()); }
    const FilasReporte& filas() const { return m_filas; }
    const std::shared_ptr<FuenteRegistros>& fuente() const { return m_fuente; }
    // Empties the list and goes back to stored texts.
    void limpiar();
    // Replaces every row at once (a preview build or a reversed copy).
    void asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas);
    // Replaces the columns with the rows, in one reset.
    void asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas, std::vector<Columna> columnas);
    // Appends a row with stored texts and returns its index.
    int agregar(const QString& texto);
    void quitar(int fila);
    // Removes every row the predicate picks, in one pass.
    void quitarSi(const std::function<bool(const Fila&)>& quitarFila);
    // Lets a tool change the marks of many rows, then tells the views once.
    template <typename F> void cambiarMarcas(F&& cambio) {
        for (size_t i = 0; i < m_filas.size(); ++i) {
            Fila f = m_filas[i];
            cambio(f);
            m_filas.setMarcas(i, f.marcas);
        }
        avisarMarcas();
    }
    void avisarMarcas();

    QString texto(int fila, int columna) const;
    void setTexto(int fila, int columna, const QString& texto);
    bool marca(int fila, Marca marca) const { return (m_filas.marcas(size_t(fila)) & marca) != 0; }
    void setMarca(int fila, Marca marca, bool valor);
    ColorWin color(int fila) const;
    void setColor(int fila, ColorWin color);

    // Columns.
    int cantidadColumnas() const { return int(m_columnas.size()); }
    const Columna& columna(int i) const { return m_columnas[size_t(i)]; }
    void limpiarColumnas();
    void agregarColumna(const QString& texto, double ancho);
    // Replaces every column at once; a job can have thousands.
    void asignarColumnas(std::vector<Columna> columnas);
    void setAnchoColumna(int i, double ancho) { m_columnas[size_t(i)].ancho = ancho; }
    void setTagColumna(int i, const QString& tag) { m_columnas[size_t(i)].tag = tag; }
    // A new title for a column; the header repaints it.
    void setTextoColumna(int i, const QString& texto);

    void setCasillas(bool casillas);
    bool casillas() const { return m_casillas; }
    // Stable sort by the texts of a column.
    void ordenar(int columna, bool descendente);

    // Qt model.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    std::shared_ptr<FuenteRegistros> m_fuente;
    FilasReporte m_filas;
    std::vector<Columna> m_columnas;
    bool m_casillas = false;
};
