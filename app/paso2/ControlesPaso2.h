#pragma once

#include <array>

class GrillaTexto;
class McListBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;
class QuillEditHost;
class bxTitulo;
class ctAsitente;
class upDown;

// The controls of step 2 and the window's wizard bar and status line, found once by the page, which hands
// each editor its own share.
struct ControlesPaso2 {
    // The window: the wizard bar (the end of the Enter chain) and the status line.
    ctAsitente* ct = nullptr;
    QLabel* lbEstado = nullptr;

    // The head list and the value editors.
    QWidget* fr2 = nullptr;
    QWidget* Frame7 = nullptr;     // the numeric heads' panel
    QWidget* Frame8 = nullptr;     // the head list's panel
    PictureBox* estado1 = nullptr; // the head list's status strip
    McListBox* lista2 = nullptr;
    QListWidget* List = nullptr; // hidden mirror of the head list's selection
    upDown* upMin = nullptr;
    upDown* upTope = nullptr;
    upDown* upcifras = nullptr;
    QCheckBox* chCifras = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* txAntes = nullptr;
    QLineEdit* txDespues = nullptr;
    QLineEdit* txReemplazo = nullptr;
    QLineEdit* txPosX = nullptr;
    QLineEdit* txPosY = nullptr;
    QLineEdit* txIncX = nullptr;
    QLineEdit* txIncY = nullptr;
    QPushButton* btSeries = nullptr;
    QPushButton* btAplicar = nullptr;
    QPushButton* btMas = nullptr;
    QPushButton* btLimpiar = nullptr;
    QPushButton* btSel = nullptr;
    QPushButton* btDes = nullptr;
    QPushButton* btInv = nullptr;
    QTabBar* TabStrip1 = nullptr; // tab 1 (index 0) automatic, tab 2 (index 1) manual
    QWidget* Frame9 = nullptr;    // manual editors
    QWidget* Frame10 = nullptr;   // digit count
    QWidget* Frame11 = nullptr;   // positions
    QWidget* Frame12 = nullptr;   // automatic editors
    QWidget* Frame17 = nullptr;   // series placement
    QWidget* Frame18 = nullptr;   // the series' settings
    bxTitulo* bxFrame7 = nullptr; // the title bands of the numeric heads, the copies and the table
    bxTitulo* bxFrame8 = nullptr;
    bxTitulo* bxTitulo1 = nullptr;
    QLabel* lbFrame8 = nullptr;
    QLabel* lbInicio = nullptr;
    QLabel* lbFin = nullptr;
    QLabel* lbSalto = nullptr;
    QLabel* lbReem = nullptr;
    QLabel* lbTexAnt = nullptr;
    QLabel* Label10 = nullptr; // captions of the increments, shown with their boxes
    QLabel* Label9 = nullptr;
    QLabel* lbTexDes = nullptr;
    QLabel* lbEjemplo = nullptr;
    QWidget* imgOk = nullptr;
    QWidget* imgListo = nullptr;

    // The series.
    QComboBox* cboTipo = nullptr;
    QLineEdit* txInic = nullptr;
    QLineEdit* txSalto = nullptr;
    QLineEdit* txSerie1 = nullptr;
    QLineEdit* txSerie2 = nullptr;
    std::array<QRadioButton*, 3> Option3{};

    // The copies panel.
    QWidget* picEspecial = nullptr;
    std::array<QRadioButton*, 10> Option4{};
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* Command1 = nullptr;

    // The dynamic-text table.
    QWidget* Frame19 = nullptr; // its panel, over the numeric heads' one
    QWidget* Frame20 = nullptr;
    GrillaTexto* Grid1 = nullptr;
    QWidget* txtEdit = nullptr; // the cell editor: a hosted text box (a line edit will do)
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtColumns = nullptr;
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdCut = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdExcel = nullptr;
    QLabel* lbCol = nullptr;
    QLabel* lbRow = nullptr;
};
