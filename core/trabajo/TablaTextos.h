#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The texts of a table that may be as large as 99,999 rows by 9,999 columns. Only cells that hold text
// are stored: an empty cell costs nothing, so memory follows what a file or the user put in, never
// the counts a file announces.
class TablaTextos {
public:
    struct Celda {
        int columna = 0;
        QString texto;
        bool operator==(const Celda&) const = default;
    };
    using Fila = std::vector<Celda>; // in column order

    TablaTextos() = default;
    TablaTextos(int filas, int columnas);
    // A small table given row by row, as wide as its widest row.
    explicit TablaTextos(const std::vector<QStringList>& filas);

    int filas() const { return m_filas; }
    int columnas() const { return m_columnas; }
    // Cells outside the new size are dropped.
    void redimensionar(int filas, int columnas);
    // Every cell empty, the size kept.
    void vaciar();
    // Empty for a cell never set or outside the table.
    const QString& texto(int fila, int columna) const;
    // An empty text frees the cell; a cell outside the table is ignored.
    void setTexto(int fila, int columna, const QString& texto);
    // Sets a whole row from its cells with text, in column order and inside the table (a reader filling
    // the rows in turn: a row after the last one goes in without a search).
    void setFila(int fila, Fila celdas);
    // The cells of a row that hold text, in column order.
    const Fila& celdas(int fila) const;
    // Every cell of a row, as wide as the table.
    QStringList fila(int fila) const;
    // The row's cells from column 0 to the last, joined by `separador`.
    QString unir(int fila, QChar separador) const;
    // The rows that hold text, by row number.
    const std::map<int, Fila>& filasConTexto() const { return m_conTexto; }
    // How many cells hold text.
    qsizetype celdasGuardadas() const { return m_guardadas; }

    bool operator==(const TablaTextos&) const = default;

private:
    int m_filas = 0;
    int m_columnas = 0;
    std::map<int, Fila> m_conTexto;
    qsizetype m_guardadas = 0;
};
