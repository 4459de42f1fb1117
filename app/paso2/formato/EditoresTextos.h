#pragma once

#include <QString>

#include <QObject>
#include <array>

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
    // Finds its controls under the step's panel.
    EditoresTextos(QWidget* panel, const FocoEditores& foco, EstadoTrabajo& estado, EditoresRango& rango,
                   QObject* parent = nullptr);

    void ActualizarVistaPrevia();
    // The range text of the editors for a head's line in the head list (TAB " (" first " | " last ") ").
    QString TextoEjemploCabeza() const;
    // The series text of the next head; advances the window's series counters.
    QString CalcularMacro();

    void cboTipo_Click();
    void Option3_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The text, fill, series and placement boxes, the range they show in the preview, and the preview line.
    struct Controles {
        upDown* upMin = nullptr;
        upDown* upTope = nullptr;
        upDown* upcifras = nullptr;
        QLineEdit* txAntes = nullptr;
        QLineEdit* txDespues = nullptr;
        QLineEdit* txReemplazo = nullptr;
        QLineEdit* txPosX = nullptr;
        QLineEdit* txPosY = nullptr;
        QLineEdit* txIncX = nullptr;
        QLineEdit* txIncY = nullptr;
        QComboBox* cboTipo = nullptr;
        QLineEdit* txInic = nullptr;
        QLineEdit* txSalto = nullptr;
        QLineEdit* txSerie1 = nullptr;
        QLineEdit* txSerie2 = nullptr;
        std::array<QRadioButton*, 3> Option3{};
        QPushButton* btMas = nullptr;
        QLabel* lbEjemplo = nullptr;
    };
    static Controles buscarControles(QWidget* panel);

    void cambioConRango();
    bool teclaEnCaja(QLineEdit* caja, QKeyEvent* evento);
    void habilitarSerie(bool habilitar);
    QString nombreDe(const QLineEdit* caja) const;

    const Controles m_c;
    const FocoEditores& m_foco;
    EstadoTrabajo& m_estado;
    EditoresRango& m_rango;
};
