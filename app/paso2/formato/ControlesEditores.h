#pragma once

#include <QString>
#include <array>

struct EstadoFoco;

class McListBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class QWidget;
class upDown;

// The step 2 head editors of the main window that the range, text and series handlers use.
struct ControlesEditores {
    upDown* upMin = nullptr;
    upDown* upTope = nullptr;
    upDown* upcifras = nullptr;
    upDown* upPag = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* chCifras = nullptr;
    McListBox* lista2 = nullptr;
    QTabBar* TabStrip1 = nullptr; // tab 0 automatic (series), tab 1 manual
    QAbstractButton* btSeries = nullptr;
    QAbstractButton* btAplicar = nullptr;
    QAbstractButton* btMas = nullptr;
    QWidget* imgListo = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbEjemplo = nullptr;

    QLineEdit* txAntes = nullptr;
    QLineEdit* txDespues = nullptr;
    QLineEdit* txReemplazo = nullptr;
    QComboBox* cboTipo = nullptr;
    QLineEdit* txInic = nullptr;
    QLineEdit* txSalto = nullptr;
    QLineEdit* txSerie1 = nullptr;
    QLineEdit* txSerie2 = nullptr;
    std::array<QRadioButton*, 3> Option3{};
    QWidget* Frame17 = nullptr; // the series placement panel
    QLineEdit* txPosX = nullptr;
    QLineEdit* txPosY = nullptr;
    QLineEdit* txIncX = nullptr;
    QLineEdit* txIncY = nullptr;
    QWidget* ct = nullptr; // the wizard bar: the end of the Enter chain

    // Whether the automatic (series) tab is the selected one.
    bool automatico() const;
    // What the Enter moves of the boxes depend on, as the controls are now.
    EstadoFoco estadoFoco() const;
    // The control of a name the Enter moves use ("Option3(0)", "ct" ...), or null.
    QWidget* porNombre(const QString& nombre) const;
    // Enter in a box: moves the focus as the chain says; true when the key press is to be used up.
    bool moverConEnter(const QString& caja) const;
};
