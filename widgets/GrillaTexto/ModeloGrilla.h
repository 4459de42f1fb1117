#pragma once

#include "core/trabajo/TablaTextos.h"

#include <QAbstractTableModel>
#include <QHash>

// The cells of a text grid: row 0 is the fixed header row, every cell keeps the text last set into it.
// Only cells with text take memory, so a table sized to the limits costs nothing until it is filled.
class ModeloGrilla : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGrilla(QObject* parent = nullptr);

    int filas() const { return m_celdas.filas(); }
    int columnas() const { return m_celdas.columnas(); }
    // Resizing keeps the texts of the cells that stay.
    void setFilas(int filas);
    void setColumnas(int columnas);
    const QString& texto(int fila, int columna) const;
    void setTexto(int fila, int columna, const QString& texto);
    // Cells set between these two calls are told to the views once, as the block they span: a paste of
    // 10^5 rows must not repaint per cell. Calls nest.
    void iniciarLote();
    void terminarLote();
    // Empties every cell at once (the size stays): one pass over the cells with text, not over all.
    void vaciar();
    int propiedadCelda(int fila, int columna) const;
    void setPropiedadCelda(int fila, int columna, int valor);
    // The cells themselves, for readers that walk only the cells that hold text.
    const TablaTextos& tabla() const { return m_celdas; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The columns' headings are the texts of row 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void redimensionar(int filas, int columnas);

    TablaTextos m_celdas{2, 2};
    QHash<qint64, int> m_propiedad;
    int m_lote = 0;
    // The block the cells set in a batch span; empty (fila1 > fila2) while none was set.
    int m_fila1 = 0, m_fila2 = -1, m_columna1 = 0, m_columna2 = -1;
};
