#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class GrillaTexto;
class McListBox;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
struct EstadoTrabajo;

// The controls of the dynamic-text table on the main window.
struct ControlesTablaTexto {
    GrillaTexto* Grid1 = nullptr;
    // The cell editor: a line edit or a hosted QuillEdit text box.
    QWidget* txtEdit = nullptr;
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtColumns = nullptr;
    QAbstractButton* cmdSet = nullptr;
    QAbstractButton* cmdCopy = nullptr;
    QAbstractButton* cmdCut = nullptr;
    QAbstractButton* cmdDelete = nullptr;
    QAbstractButton* cmdPaste = nullptr;
    QAbstractButton* cmdExcel = nullptr;
    QLabel* lbEstado = nullptr;
    McListBox* lista = nullptr; // the field list: the header names
    // The head count of step 1 (upCabezas).
    std::function<int()> cuentaCabezas;
};

// The table of texts of a dynamic-text job: one column per head, one row per page. Cells are edited
// in a text box that floats over the current cell; a block of cells goes to and comes from the
// clipboard as text with TAB between cells and CR LF after each row.
class EditorTablaTexto : public QObject {
    Q_OBJECT
public:
    EditorTablaTexto(const ControlesTablaTexto& controles, EstadoTrabajo& estado, QObject* parent = nullptr);

    // Sizes the table from txtRows and txtColumns, writes the header and rebuilds the heads.
    void cmdSet_Click();
    void Grid1_EnterCell();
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
    QString textoEditor() const;
    void setTextoEditor(const QString& texto);
    void ocultarEditor();
    void mostrarMensajeAtajo();
    bool seleccionDeVariasCeldas() const;
    void vigilarEditor(QWidget* w);

    ControlesTablaTexto m_c;
    EstadoTrabajo& m_estado;
    // The grid's viewport, compared without calling into a grid that may be half destroyed.
    QPointer<QWidget> m_vistaGrid;
};
