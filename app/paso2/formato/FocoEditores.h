#pragma once

#include "app/paso2/formato/TeclasEditores.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ctAsitente;
class upDown;
struct SerieTrabajo;

// The Enter moves between the step 2 editors, on the controls of the chain.
class FocoEditores {
public:
    // The controls the chain moves through, and those its moves depend on.
    struct Controles {
        QWidget& Frame17;
        upDown& upMin;
        upDown& upcifras;
        QLineEdit& Text3;
        QCheckBox& chCifras;
        QPushButton& btSeries;
        QPushButton& btAplicar;
        QPushButton& btMas;
        QLineEdit& txAntes;
        QLineEdit& txDespues;
        QLineEdit& txReemplazo;
        QComboBox& cboTipo;
        QLineEdit& txInic;
        QLineEdit& txSalto;
        QLineEdit& txSerie1;
        QLineEdit& txSerie2;
        QRadioButton& Option3; // the first placement option
        QLineEdit& txPosX;
        QLineEdit& txPosY;
        QLineEdit& txIncX;
        QLineEdit& txIncY;
    };

    // The wizard bar ends the chain; the tab and the series type are the job state's series settings.
    FocoEditores(const Controles& controles, const SerieTrabajo& serie, ctAsitente& ct);

    // Whether the automatic (series) tab is the selected one.
    bool Automatico() const;
    // What the Enter moves of the boxes depend on, as the controls are now.
    EstadoFoco EstadoFocoDe() const;
    // The control a move of the chain names.
    QWidget& Control(ControlFoco control) const;
    // Enter in a control: moves the focus as the chain says; true when the key press is to be used up.
    bool MoverConEnter(ControlFoco desde) const;

private:
    const Controles m_c;
    const SerieTrabajo& m_serie;
    ctAsitente& m_ct; // the wizard bar, the chain's end
};
