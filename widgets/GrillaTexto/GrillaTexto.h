#pragma once

#include <QTableView>

class ModeloGrilla;

// A table of text cells with a fixed header row 0 and a current cell. Every move of the current cell,
// by the user or by the program, emits EnterCell once. Row 0 is drawn as the column headings, which stay
// in view while the cells scroll; it is never a cell the user moves to: a click on a heading makes the
// column's first data cell current.
class GrillaTexto : public QTableView {
    Q_OBJECT
public:
    explicit GrillaTexto(QWidget* parent = nullptr);

    ModeloGrilla& modelo() { return *m_modelo; }
    const ModeloGrilla& modelo() const { return *m_modelo; }

    int Rows() const;
    void setRows(int filas);
    int Cols() const;
    void setCols(int columnas);
    // Width of the whole table, in twips.
    double Width() const { return width() * 15.0; }

    int Row() const { return m_fila; }
    int Col() const { return m_columna; }
    // Moving outside the table raises ErrorEjecucion 30009 ("Invalid Col value" / "Invalid Row value").
    void setRow(int fila);
    void setCol(int columna);
    QString Text() const;
    void setText(const QString& texto);
    QString TextMatrix(int fila, int columna) const;
    void setTextMatrix(int fila, int columna, const QString& texto);
    void setColWidth(int columna, double ancho);
    double ColWidth(int columna) const;
    // The per-cell display setting the editors put on the current cell.
    int CellPropiedad() const;
    void setCellPropiedad(int valor);
    // Letters typed into the table are texts for its cells, never a search for a row.
    void keyboardSearch(const QString&) override {}
    // Hands the focus to the next (or the previous) control of the window, past the table.
    bool pasarFoco(bool adelante);

signals:
    void EnterCell();
    // A left click released on the current cell: a click on a data cell, not on the heading.
    void Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void mover(int fila, int columna);
    void ocultarFilaCabecera();
    void pulsarCabecera(int columna);

    ModeloGrilla* m_modelo;
    int m_fila = 1;
    int m_columna = 0;
    bool m_moviendo = false;
};
