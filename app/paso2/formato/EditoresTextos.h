#pragma once

#include "app/paso2/formato/TeclasEditores.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class EditoresRango;
class FocoEditores;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class upDown;
struct EstadoTrabajo;

// The text, fill and series editors of step 2: the key filters and Enter moves of the head editors'
// boxes, the series type, the series text of each head and the one-line format preview.
class EditoresTextos : public QObject {
    Q_OBJECT
public:
    // The text, fill, series and placement boxes and the preview line.
    struct Controles {
        QLineEdit& txAntes;
        QLineEdit& txDespues;
        QLineEdit& txReemplazo;
        QLineEdit& txPosX;
        QLineEdit& txPosY;
        QLineEdit& txIncX;
        QLineEdit& txIncY;
        QComboBox& cboTipo;
        QLineEdit& txInic;
        QLineEdit& txSalto;
        QLineEdit& txSerie1;
        QLineEdit& txSerie2;
        std::array<QRadioButton*, 3> Option3;
        QPushButton& btMas;
        QLabel& lbEjemplo;
    };

    EditoresTextos(const Controles& controles, const FocoEditores& foco, EstadoTrabajo& estado, EditoresRango& rango,
                   QObject* parent = nullptr);

    void ActualizarVistaPrevia();
    // The range text of the editors for a head's line in the head list (TAB " (" first " | " last ") ").
    QString TextoEjemploCabeza() const;
    // The series text of the next head; advances the window's series counters.
    QString CalcularMacro();

    void cboTipo_Click();
    // The series type in the state is shown: the counters start over, the series boxes open or close.
    void TipoMostrado();
    void Option3_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cambioConRango();
    bool teclaEnCaja(ControlFoco caja, QKeyEvent* evento);
    void habilitarSerie(bool habilitar);
    // The box of the chain the key filters and Enter moves know it as.
    std::optional<ControlFoco> cajaDe(const QObject* objeto) const;

    const Controles m_c;
    const FocoEditores& m_foco;
    EstadoTrabajo& m_estado;
    EditoresRango& m_rango;
};
