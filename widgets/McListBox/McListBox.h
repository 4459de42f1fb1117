#pragma once

#include "core/base/Look.h"
#include "widgets/McListBox/SeleccionOrdenada.h"
#include "widgets/common/ControlUsuario.h"

#include <QBasicTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAbstractFileIconProvider;
class QAbstractScrollArea;
class QPainter;
class QScrollBar;
class McImageList;
class VentanaTextoCompleto;

// The program's owner-drawn list: text items with an optional picture number and a bold flag, single
// or multiple selection, its own painting and scrolling, and listing modes for drives, folders and files.
// Item indices count from 0. Events whose arguments the host may change pass them by reference and
// must be connected directly.
class McListBox : public ControlUsuario {
    Q_OBJECT

public:
    // The button value of MouseDown for a move made with the keyboard; x then carries the new index.
    static constexpr int KeyMoveButton = 999;

    explicit McListBox(QWidget* parent = nullptr);
    ~McListBox() override;

    // Items
    int ListCount() const { return static_cast<int>(m_items.size()); }
    int ListIcon(int i) const;
    void setListIcon(int i, int icono);
    bool ListBold(int i) const; // index outside the list: error 9
    void setListBold(int i, bool negrita);
    int ListIndex() const { return m_items.empty() ? -1 : m_listIndex; }
    void setListIndex(int v);
    QString Text() const;
    QString List(int i) const;
    void setList(int i, const QString& texto);

    // Selection
    int SelCount() const { return m_selected.cuenta(); }
    int SelItem(int posicion) const; // position outside the selection: error 9
    bool Selected(int i) const;
    void setSelected(int i, bool valor);
    void ClearSelection();
    void SelectAll();
    void DesSelectAll();

    // Methods
    void AddItem(const QString& texto, int Index = -1, int Icon = -1, bool Bold = false);
    // Appends the texts in order, as AddItem(texto, -1, Icon, Bold) for each would, with one deferred
    // refresh for the lot: the way to fill a list of thousands.
    void AddItems(QStringList textos, int Icon = -1, bool Bold = false);
    // Appends `cantidad` items whose texts are made when first read or drawn: texto(k) for the k-th of them,
    // its TABs expanded then as AddItem does. For thousands of lines of which the user sees a page. texto
    // must give the same text whenever it is asked, with no run between TABs longer than 32767 characters.
    void AddItemsDiferidos(int cantidad, std::function<QString(int)> texto, int Icon = -1, bool Bold = false);
    void Remove(int Index = -1);
    void Clear();
    void Refresh();
    // Tree indent of a path in the drive-and-folder modes: moves lShift right one row height per level
    // and leaves the last path component in sText; draws the tree lines when lTop is not -1.
    void CheckItem(QString& sText, int& lShift, int lTop);

    // Properties
    int Mode() const { return m_mode; }
    void setMode(int valor);
    QString path() const { return m_path; }
    void setPath(const QString& valor);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& valor);
    QFont Font() const { return m_font; }
    void setFont(const QFont& valor);
    ColorWin ForeColor() const { return m_foreColor; }
    void setForeColor(ColorWin valor);
    ColorWin BackColor() const { return m_backColor; }
    void setBackColor(ColorWin valor);
    ColorWin SelColor() const { return m_selColor; }
    void setSelColor(ColorWin valor);
    ColorWin SelForeColor() const { return m_selForeColor; }
    void setSelForeColor(ColorWin valor);
    bool StrechIcon() const { return m_strechIcon; }
    void setStrechIcon(bool valor);
    int Appearance() const { return m_appearance; }
    void setAppearance(int valor);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int valor);
    bool FullRowSelect() const { return m_fullRowSelect; }
    void setFullRowSelect(bool valor);
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool valor);
    void setImageList(McImageList* lista);
    bool FocusRectangle() const { return m_focusRectangle; }
    void setFocusRectangle(bool valor);
    bool ShowIcon() const { return m_showIcon; }
    void setShowIcon(bool valor);
    int SortOrder() const { return m_sortOrder; }
    void setSortOrder(int valor);
    bool IconFocus() const { return m_iconFocus; }
    void setIconFocus(bool valor);
    int TextAlignment() const { return m_textAlignment; }
    void setTextAlignment(int valor);
    bool GridLines() const { return m_gridLines; }
    void setGridLines(bool valor);
    ColorWin GridColor() const { return m_gridColor; }
    void setGridColor(ColorWin valor);
    int RowHeight() const { return m_rowHeight; }
    void setRowHeight(int valor);
    int BackGradient() const { return m_backGradient; }
    void setBackGradient(int valor);
    int SelGradient() const { return m_selGradient; }
    void setSelGradient(int valor);
    ColorWin BackGradientCol() const { return m_backGradientCol; }
    void setBackGradientCol(ColorWin valor);
    ColorWin SelGradientCol() const { return m_selGradientCol; }
    void setSelGradientCol(ColorWin valor);
    int SelectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(int valor);
    bool FlatScrollBar() const { return m_flatScrollBar; }
    void setFlatScrollBar(bool valor);
    bool AutoHideScrollBars() const { return m_autoHideScrollBars; }
    void setAutoHideScrollBars(bool valor);
    int IconExtractSize() const { return m_iconExtractSize; }
    void setIconExtractSize(int valor);
    QString Filter() const { return m_filter; }
    void setFilter(const QString& valor);
    bool AutoRefresh() const { return m_autoRefresh; }
    void setAutoRefresh(bool valor);
    bool ShowSystemFiles() const { return m_showSystemFiles; }
    void setShowSystemFiles(bool valor);
    bool ShowHiddenFiles() const { return m_showHiddenFiles; }
    void setShowHiddenFiles(bool valor);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bolsa) override;
    void WriteProperties(PropertyBag& bolsa) const override;

    // Scroll state: the top row is the vertical position; rows that fit, as the last Refresh counted them.
    int TopIndex() const;
    int VisibleRows() const { return m_visibleRows; }
    QScrollBar* verticalScrollBar() const;
    QScrollBar* horizontalScrollBar() const;
    // Whether the last setting left the bar shown (hidden bars are the auto-hide ones).
    bool barraVisible(Qt::Orientation o) const;

    // Where row i is drawn, in the control's own pixels; empty when it is scrolled out of view.
    QRect rectFila(int i) const;
    // The row drawn at a point of the control, or -1.
    int filaEn(const QPoint& punto) const;

    // Paints the visible page now; changes otherwise repaint once the event queue runs.
    void DrawList();
    // The page as last painted, in viewport pixels.
    const QImage& imagen() const { return m_imagen; }
    // The full-text popup and the row it shows (1-based visible row, -100 when hidden).
    QWidget* ventanaTextoCompleto() const;
    int filaTextoCompleto() const { return m_popupRow; }
    void ShowFullText(int fila);
    // The source of file icons in the listing modes; the desktop's provider unless replaced.
    void setProveedorIconos(QAbstractFileIconProvider* proveedor);
    // The icon a listing-mode item shows, through the per-type cache.
    QPixmap GetFileIcon(const QString& ruta);
    int iconosEnCache() const { return static_cast<int>(m_iconCache.size()); }

signals:
    void MouseEnter();
    void MouseLeave();
    void Click();
    void SelChange();
    void DbClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;

private:
    struct Item {
        // Made from the source on first read when the item was added without its text.
        mutable QString texto;
        int icono = -1;
        bool negrita = false;
        int nivel = 0;           // depth in the drive-and-folder tree
        mutable int fuente = -1; // its source in m_fuentes while the text is still to be made
        int indiceFuente = 0;
    };
    // The item's text, made now if it was deferred.
    const QString& textoDe(const Item& item) const;

    // Items and selection
    void insertarItem(int posicion, Item item);
    void SortItems();
    void ClampListIndex();
    void seleccionarSoloActual();
    void scrollIntoView(int t);
    void pedirRefrescoDiferido();
    void repintar();

    // Mouse and keys
    void pulsar(int boton, int shift, float x, float y, Qt::KeyboardModifiers teclas);
    void ratonPulsado(QMouseEvent* e);
    void ratonSoltado(QMouseEvent* e);
    void ratonMovido(QMouseEvent* e);
    void dobleClic();
    void moverConTecla(int codigo, Qt::KeyboardModifiers teclas);
    void rueda(QWheelEvent* e);
    bool pasoArrastre();
    double paso() const;
    int alturaInterior() const;
    int anchoInterior() const;

    // Scroll bars
    void setBarVisible(Qt::Orientation o, bool visible);
    void ponerValorBarra(QScrollBar* barra, int valor);
    void alDesplazar();

    // Painting
    void pintarFila(QPainter& pintor, int i, double p, const QColor& pluma, const QColor& rellenoActual,
                    const QColor& rellenoOtros);
    void DrawItemText(QPainter& pintor, const QString& texto, int x, int y);
    void DrawItemIcon(QPainter& pintor, const QPixmap& imagen, int x, int y, int cx, int cy);
    QPixmap imagenDeLista(int numero) const;
    int altoDeA() const;
    void ajustarAltoFila();
    void aplicarBorde();

    // Listing modes
    void FillFromPath();
    void abrirCerrarRama();
    int nivelArbol(const QString& ruta) const;
    void sangrarArbol(QPainter* pintor, QString& texto, int nivel, int& lShift, int lTop);
    QPixmap GetShellIcon(const QString& ruta);
    QString textoRaiz(const QString& texto) const;

    QAbstractScrollArea* m_area = nullptr;
    VentanaTextoCompleto* m_popup = nullptr;
    QAbstractFileIconProvider* m_proveedorIconos = nullptr;
    QPointer<McImageList> m_imageList;

    std::vector<Item> m_items;
    // The text sources of deferred items, one per batch added; emptied with the list.
    std::vector<std::function<QString(int)>> m_fuentes;
    SeleccionOrdenada m_selected;
    int m_listIndex = 0;
    int m_anchor = 0;
    int m_visibleRows = 1;
    bool m_hasFocus = false;
    bool m_pointerInside = false;
    int m_refreshTicks = 0;
    int m_lastMoveRow = 0;
    QBasicTimer m_timerRefresco;
    QBasicTimer m_timerArrastre;
    float m_yArrastre = 0;
    bool m_botonIzquierdo = false;
    bool m_trasDobleClic = false;
    bool m_mouseOver = false;
    bool m_dibujoPendiente = false;
    bool m_enRefresh = false;
    bool m_refrescarOtraVez = false;
    bool m_barVisible[2] = {false, false};

    // Painting state
    QImage m_imagen;
    int m_textLeft = 0;
    int m_xOffset = 0;
    int m_widestText = 0;
    int m_popupRow = -100;

    // Listing modes
    QHash<QString, QPixmap> m_iconCache;
    QStringList m_raices;

    // Property values
    int m_mode = 0;
    QString m_path;
    QPixmap m_picture;
    QFont m_font;
    ColorWin m_foreColor = 0x80000012;
    ColorWin m_backColor = 0xFFFFFF;
    ColorWin m_selColor = 0xFF8C1A;
    ColorWin m_selForeColor = 0xFFFFFF;
    bool m_strechIcon = false;
    int m_appearance = 1;
    int m_borderStyle = 512;
    bool m_fullRowSelect = false;
    bool m_multiSelect = false;
    bool m_focusRectangle = false;
    bool m_showIcon = false;
    int m_sortOrder = 0;
    bool m_iconFocus = true;
    int m_textAlignment = 0;
    bool m_gridLines = false;
    ColorWin m_gridColor = 0x8000000F;
    int m_rowHeight = 22;
    int m_backGradient = 0;
    int m_selGradient = 0;
    ColorWin m_backGradientCol = 0xC0C0C0;
    ColorWin m_selGradientCol = 0xFFFFFF;
    int m_selectionStyle = 1;
    bool m_flatScrollBar = false;
    bool m_autoHideScrollBars = false;
    int m_iconExtractSize = 0;
    QString m_filter = QStringLiteral("*.*");
    bool m_autoRefresh = true;
    bool m_showSystemFiles = false;
    bool m_showHiddenFiles = false;
};
