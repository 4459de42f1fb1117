#pragma once

#include "core/base/Look.h"

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <memory>
#include <vector>

class FuenteRegistros;
class ModeloReporte;
class QHeaderView;

// A report-view list: rows with a text, sub-items, check box, bold and colour, several selectable at
// once, columns with a header. Items and columns are addressed from 1, as the callers count them; an
// index outside 1 .. count raises ErrorEjecucion 35600 ("Index out of bounds").
// The list draws its own rows, all of one height, and keeps nothing per row beyond the model's own data:
// a preview has up to a million rows, and a row header alone cost more than the rest of showing them.
// It scrolls and moves the cursor as a table view does: by whole rows and columns.
class ListaReporte : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ListaReporte(QWidget* parent = nullptr);

    ModeloReporte& modelo() { return *m_modelo; }
    const ModeloReporte& modelo() const { return *m_modelo; }

    // Items.
    int cantidad() const;
    void limpiar();
    // Appends an item with stored texts and returns its position.
    int agregar(const QString& texto);
    void quitar(int i);
    QString texto(int i) const;
    void setTexto(int i, const QString& texto);
    QString subItem(int i, int j) const;
    void setSubItem(int i, int j, const QString& texto);
    bool marcado(int i) const;
    void setMarcado(int i, bool marcado);
    bool seleccionado(int i) const;
    void setSeleccionado(int i, bool seleccionado);
    bool negrita(int i) const;
    void setNegrita(int i, bool negrita);
    ColorWin colorTexto(int i) const;
    void setColorTexto(int i, ColorWin color);
    // The current row (1-based), 0 when there is none.
    int itemSeleccionado() const;

    // Columns; widths in twips.
    void limpiarColumnas();
    void agregarColumna(const QString& texto, double ancho);
    int cantidadColumnas() const;
    QString textoColumna(int i) const;
    double anchoColumna(int i) const;
    void setAnchoColumna(int i, double ancho);
    void setTagColumna(int i, const QString& tag);
    // Renames column i (1-based), widening it when the new title needs more room.
    void setTextoColumna(int i, const QString& texto);
    // The width in twips column i (1-based) needs to show its title whole.
    double anchoTitulo(int i) const;

    // Sorting by the texts of a column (0-based key).
    void setClaveOrden(int columna) { m_claveOrden = columna; }
    int claveOrden() const { return m_claveOrden; }
    void setOrdenDescendente(bool descendente) { m_descendente = descendente; }
    bool ordenDescendente() const { return m_descendente; }
    void setOrdenado(bool ordenado);
    bool ordenado() const { return m_ordenado; }

    // Display settings.
    void setCasillas(bool casillas);
    bool casillas() const;
    void setSeleccionMultiple(bool multiple);
    // Width of the list in twips, the unit of its column widths.
    double anchoTwips() const { return width() * 15.0; }
    // Brings the column widths of the model to the header, in one pass however many columns there are.
    void aplicarAnchos();
    // Sets the width (twips) of every column at once, from the first; columns beyond the list are ignored.
    void setAnchosColumnas(const std::vector<double>& anchos);
    // The width in twips a column needs to show its header text whole.
    double anchoCabecera(const QString& texto) const;
    // The same for many texts at once, in their order.
    std::vector<double> anchosCabecera(const QStringList& textos) const;

    // Shows the list with its scroll bars placed and the updates that showing queues handed over now, so
    // that the next paint of the window shows the list as it stays, and paints it once.
    void mostrarColocada();

    // The column header the user clicks and resizes.
    QHeaderView* horizontalHeader() const { return m_cabecera; }
    int alturaFila() const { return m_alturaFila; }
    // The row at a point of the viewport (0-based), -1 where there is none.
    int filaEn(int y) const;

    // The view.
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    int sizeHintForColumn(int column) const override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void comprobar(int i) const;
    void comprobarColumna(int i) const;
    void sincronizarSeleccion(const QItemSelection& nueva, const QItemSelection& quitada);

    void pintarFilas(QPaintEvent* event);
    void pintarCelda(QPainter& pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const;
    void ajustarAContenido(int columna);
    int filasVisibles() const;

    ModeloReporte* m_modelo;
    QHeaderView* m_cabecera;
    int m_alturaFila;
    int m_desplazamiento = 0; // the vertical offset the rows were last scrolled to, in pixels
    QPersistentModelIndex m_bajoRaton;
    bool m_enGeometrias = false;
    // From the model's reset until the new columns have their widths: the layout waits for them.
    bool m_reiniciando = false;
    int m_claveOrden = 0;
    bool m_descendente = false;
    bool m_ordenado = false;
};
