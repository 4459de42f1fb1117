#pragma once

#include "core/base/Look.h"
#include "core/numeracion/FuenteRegistros.h"
#include "widgets/ListaReporte/FilasReporte.h"

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <vector>

class FilasCompartidas;

// The rows and columns of a report list. Each row keeps which record of its source it shows, its check
// mark, bold, selected state and text colour; the texts come from the source. Rows are 0-based here and
// counted as the list shows them. The rows live in a store that another list can show too, in the same or
// the reverse order (mostrarFilasDe): whatever either list changes, both show.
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
    ~ModeloReporte() override;

    // Rows and their source.
    int cantidad() const;
    // The rows in the store's order; invertida() says whether the list shows them from the last.
    const FilasReporte& filas() const;
    const std::shared_ptr<FuenteRegistros>& fuente() const;
    bool invertida() const { return m_invertida; }
    // The store's index of the row the list shows at `fila`.
    size_t filaAlmacen(int fila) const { return m_invertida ? filas().size() - 1 - size_t(fila) : size_t(fila); }
    Fila fila(int fila) const { return filas()[filaAlmacen(fila)]; }
    // Empties the list and goes back to stored texts, in a store of its own.
    void limpiar();
    // Replaces every row at once (a preview build), in a store of its own.
    void asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas);
    // Replaces the columns with the rows, in one reset.
    void asignar(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas, std::vector<Columna> columnas);
    // Shows the rows of another list, the same store, in its order or from the last row up. Nothing is
    // copied: a mark, a deletion or a selection made in either is the other's too.
    void mostrarFilasDe(const ModeloReporte& otro, bool invertidas);
    // Appends a row with stored texts and returns its index.
    int agregar(const QString& texto);
    void quitar(int fila);
    // Removes every row the predicate picks, in one pass.
    void quitarSi(const std::function<bool(const Fila&)>& quitarFila);
    // Lets a tool change the marks of many rows, in the order the list shows them, then tells the views once.
    template <typename F> void cambiarMarcas(F&& cambio) {
        FilasReporte& filas = almacen();
        for (int v = 0; v < cantidad(); ++v) {
            const size_t i = filaAlmacen(v);
            Fila f = filas[i];
            cambio(f);
            filas.setMarcas(i, f.marcas);
        }
        avisarMarcas();
    }
    void avisarMarcas();

    QString texto(int fila, int columna) const;
    void setTexto(int fila, int columna, const QString& texto);
    bool marca(int fila, Marca marca) const { return (filas().marcas(filaAlmacen(fila)) & marca) != 0; }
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
    FilasReporte& almacen();
    // Takes another store; the views reset around it.
    void usarAlmacen(std::shared_ptr<FilasCompartidas> datos, bool invertida);
    void avisarFilas(size_t primera, size_t ultima);

    std::shared_ptr<FilasCompartidas> m_datos;
    bool m_invertida = false;
    std::vector<Columna> m_columnas;
    bool m_casillas = false;
};
