#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class GrillaTexto;
class McListBox;
class QAbstractButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QuillEditHost;
struct EstadoTrabajo;

// The table of texts of a dynamic-text job: one column per head, one row per page. Cells are edited
// in a text box that floats over the current cell, brought up there by a move of the current cell, a click on a
// cell, F2, Enter or a key typed on the table; a block of cells goes to and comes from the
// clipboard as text with TAB between cells and CR LF after each row.
class EditorTablaTexto : public QObject {
    Q_OBJECT
public:
    // The table's controls.
    struct Controles {
        GrillaTexto& Grid1;
        QuillEditHost& txtEdit; // the cell editor
        QPushButton& cmdSet;
        QPushButton& cmdCopy;
        QPushButton& cmdCut;
        QPushButton& cmdDelete;
        QPushButton& cmdPaste;
        QPushButton& cmdExcel;
    };

    // The status line is the window's.
    EditorTablaTexto(const Controles& controles, QLabel& lbEstado, EstadoTrabajo& estado, QObject* parent = nullptr);

    // Sizes the table to the job state's table size, writes the header and rebuilds the heads.
    void cmdSet_Click();
    void Grid1_EnterCell();
    void Grid1_Click();
    void Grid1_MouseMove();
    void Grid1_Scroll();
    void txtEdit_Change();
    // Returns whether the key was used up here.
    bool txtEdit_KeyDown(int& keyCode, int shift);
    void txtEdit_KeyPress(int& keyAscii);
    void cmdCopy_Click();
    void cmdCut_Click();
    void cmdDelete_Click();
    void cmdPaste_Click();
    void cmdExcel_Click();

    // The spreadsheet program cmdExcel starts, as stored in config.ini ([HojaCalculo] Programa).
    static QString ProgramaHojaCalculo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ocultarEditor();
    // Puts the editor over the current cell with that cell's text.
    void colocarEditor();
    // Shows the editor over the current cell with the keyboard, its text loaded when it was hidden.
    void editarCeldaActual();
    // A key that reached the table itself; true when it was used up here.
    bool teclaEnTabla(const QKeyEvent& tecla);
    // Tab and Shift+Tab, on the table or in the editor: true when the key was one of them.
    bool tabulador(const QKeyEvent& tecla);
    void mostrarMensajeAtajo();
    // Why a backslash is refused, in the status line.
    void avisarBarra();
    bool seleccionDeVariasCeldas() const;
    void vigilarEditor(QWidget& w);

    const Controles m_c;
    QLabel& m_lbEstado;
    EstadoTrabajo& m_estado;
    // The grid's viewport, compared without calling into a grid that may be half destroyed.
    QPointer<QWidget> m_vistaGrid;
};
