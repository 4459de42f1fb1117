#pragma once

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;
class ctAsitente;
class upDown;
struct EstadoFoco;

// The Enter moves between the step 2 editors, on the controls of the chain.
class FocoEditores {
public:
    // Finds its controls under the step's panel; the wizard bar ends the chain.
    FocoEditores(QWidget* panel, ctAsitente& ct);

    // Whether the automatic (series) tab is the selected one.
    bool Automatico() const;
    // What the Enter moves of the boxes depend on, as the controls are now.
    EstadoFoco EstadoFocoDe() const;
    // The control of a name the Enter moves use ("Option3(0)", "ct" ...), or null.
    QWidget* ControlDeNombre(const QString& nombre) const;
    // Enter in a box: moves the focus as the chain says; true when the key press is to be used up.
    bool MoverConEnter(const QString& caja) const;

private:
    // The controls the chain moves through, and what it depends on.
    struct Controles {
        QTabBar* TabStrip1 = nullptr;
        QWidget* Frame17 = nullptr;
        upDown* upMin = nullptr;
        upDown* upTope = nullptr;
        upDown* upcifras = nullptr;
        QLineEdit* Text3 = nullptr;
        QCheckBox* chCifras = nullptr;
        QPushButton* btSeries = nullptr;
        QPushButton* btAplicar = nullptr;
        QPushButton* btMas = nullptr;
        QLineEdit* txAntes = nullptr;
        QLineEdit* txDespues = nullptr;
        QLineEdit* txReemplazo = nullptr;
        QComboBox* cboTipo = nullptr;
        QLineEdit* txInic = nullptr;
        QLineEdit* txSalto = nullptr;
        QLineEdit* txSerie1 = nullptr;
        QLineEdit* txSerie2 = nullptr;
        std::array<QRadioButton*, 3> Option3{};
        QLineEdit* txPosX = nullptr;
        QLineEdit* txPosY = nullptr;
        QLineEdit* txIncX = nullptr;
        QLineEdit* txIncY = nullptr;
    };
    static Controles buscarControles(QWidget* panel);

    const Controles m_c;
    ctAsitente& m_ct; // the wizard bar, the chain's end
};
