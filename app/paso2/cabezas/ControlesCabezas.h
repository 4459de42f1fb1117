#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class McListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;
class QuillEditHost;
class ctAsitente;
class upDown;

// The main window's controls that the head editors of steps 1 and 2 read and set.
struct ControlesCabezas {
    // Step 1: counts and field names.
    upDown* upCabezas = nullptr;
    upDown* upPag = nullptr;
    McListBox* lista = nullptr;
    QuillEditHost* txPred = nullptr;
    QuillEditHost* txEdit = nullptr;
    QCheckBox* chPred = nullptr;
    QCheckBox* chEspecial = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* btEdit = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QWidget* Frame6 = nullptr;
    ctAsitente* ct = nullptr;

    // Step 2: the head list and the value editors.
    QWidget* fr2 = nullptr;
    McListBox* lista2 = nullptr;
    QListWidget* List = nullptr; // hidden mirror of the head list's selection
    upDown* upMin = nullptr;
    upDown* upTope = nullptr;
    upDown* upcifras = nullptr;
    QCheckBox* chCifras = nullptr;
    QLineEdit* txAntes = nullptr;
    QLineEdit* txDespues = nullptr;
    QLineEdit* txReemplazo = nullptr;
    QLineEdit* txPosX = nullptr;
    QLineEdit* txPosY = nullptr;
    QLineEdit* txIncX = nullptr;
    QLineEdit* txIncY = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* txSerie1 = nullptr;
    QLineEdit* txSerie2 = nullptr;
    std::array<QRadioButton*, 3> Option3{};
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
    QLabel* lbInicio = nullptr;
    QLabel* lbFin = nullptr;
    QLabel* lbSalto = nullptr;
    QLabel* lbReem = nullptr;
    QLabel* lbTexAnt = nullptr;
    QLabel* lbTexDes = nullptr;
    QLabel* lbEjemplo = nullptr;
    QWidget* imgOk = nullptr;
    QWidget* imgListo = nullptr;

    // The copies panel.
    QWidget* picEspecial = nullptr;
    std::array<QRadioButton*, 10> Option4{};
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* Command1 = nullptr;
};

// What the head editors call of the window's other procedures.
struct EnlacesCabezas {
    std::function<void(bool)> ValidarRangoMinMax;      // enables the current tab's Apply when a range is set
    std::function<QString()> CalcularMacro;            // the next series text
    std::function<void(const QString&)> MostrarEstado; // a text in the status line
    std::function<void(QWidget*, const QString&, uint32_t)> DibujarMarco; // a panel frame with its caption
};
