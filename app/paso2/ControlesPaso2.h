#pragma once

#include <array>

class GrillaTexto;
class McListBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;
class QuillEditHost;
class bxTitulo;
class upDown;

// The controls of step 2, found once by the page under its panel: those the page itself sets up, lays out,
// skins, labels, marks, gives hints or fills from a project, and those it hands to its editors.
struct ControlesPaso2 {
    // The head list and the value editors.
    QWidget* Frame7 = nullptr;     // the numeric heads' panel
    QWidget* Frame8 = nullptr;     // the head list's panel
    PictureBox* estado1 = nullptr; // the head list's status strip
    McListBox* lista2 = nullptr;
    QPushButton* btSel = nullptr; // select all, none, or the others
    QPushButton* btDes = nullptr;
    QPushButton* btInv = nullptr;
    QLabel* imgOk = nullptr; // the head list's marks
    QLabel* imgListo = nullptr;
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
    QTabBar* TabStrip1 = nullptr;  // tab 1 (index 0) automatic, tab 2 (index 1) manual
    QWidget* Frame9 = nullptr;     // manual editors
    QWidget* Frame10 = nullptr;    // digit count
    PictureBox* Frame11 = nullptr; // positions
    QWidget* Frame12 = nullptr;    // automatic editors
    QWidget* Frame17 = nullptr;    // series placement
    QWidget* Frame18 = nullptr;    // the series' settings
    bxTitulo* bxFrame7 = nullptr;  // the title bands of the numeric heads, the copies and the table
    bxTitulo* bxFrame8 = nullptr;
    bxTitulo* bxTitulo1 = nullptr;
    QLabel* lbFrame8 = nullptr;
    QLabel* lbEjemplo = nullptr;
    QLabel* lbInicio = nullptr; // the captions of the editors
    QLabel* lbFin = nullptr;
    QLabel* lbSalto = nullptr;
    QLabel* lbReem = nullptr;
    QLabel* lbTexAnt = nullptr;
    QLabel* lbTexDes = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;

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
    std::array<QLineEdit*, 10> Text1{}; // the copies' labels
    QPushButton* Command1 = nullptr;

    // The dynamic-text table.
    QWidget* Frame19 = nullptr; // its panel, over the numeric heads' one
    QWidget* Frame20 = nullptr;
    GrillaTexto* Grid1 = nullptr;
    QuillEditHost* txtEdit = nullptr; // the cell editor
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtColumns = nullptr;
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdCut = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExcel = nullptr;
    QLabel* lbCol = nullptr;
    QLabel* lbRow = nullptr;
};
