#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <vector>

// The cells of a text grid: row 0 is the fixed header row, every cell keeps the text last set into it.
class ModeloGrilla : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGrilla(QObject* parent = nullptr);

    int filas() const { return m_filas; }
    int columnas() const { return m_columnas; }
    // Resizing keeps the texts of the cells that stay.
    void setFilas(int filas);
    void setColumnas(int columnas);
    const QString& texto(int fila, int columna) const;
    void setTexto(int fila, int columna, const QString& texto);
    int propiedadCelda(int fila, int columna) const;
    void setPropiedadCelda(int fila, int columna, int valor);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void redimensionar(int filas, int columnas);

    int m_filas = 2;
    int m_columnas = 2;
    std::vector<QString> m_celdas; // row by row
    QHash<qint64, int> m_propiedad;
};
