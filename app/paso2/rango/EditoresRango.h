#pragma once

#include "app/paso2/formato/TeclasEditores.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class FocoEditores;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class upDown;
struct EstadoTrabajo;

// The range and digit editors of step 2: the end value follows the start, the page count and the
// step; the digit count can follow the end's length (a choice kept in config.ini); the status line
// tells how many numbers the range prints; Enter moves from editor to editor.
class EditoresRango : public QObject {
    Q_OBJECT
public:
    // The range and digit editors and the buttons they enable.
    struct Controles {
        upDown& upMin;
        upDown& upTope;
        upDown& upcifras;
        QLineEdit& Text3;
        QCheckBox& chCifras;
        QPushButton& btSeries;
        QPushButton& btAplicar;
        QWidget& imgListo;
    };

    // The status line is the window's.
    EditoresRango(const Controles& controles, QLabel& lbEstado, const FocoEditores& foco, EstadoTrabajo& estado,
                  QObject* parent = nullptr);

    // Rebuilds the format preview line; set by the text editors.
    void setActualizarVistaPrevia(std::function<void()> f) { m_actualizarVistaPrevia = std::move(f); }

    // Enables the current tab's Apply button once a range is set (true), or disables the manual
    // tab's (false). While the last end computation overflowed nothing is enabled.
    void ValidarRangoMinMax(bool enable);
    void MostrarTotalNumeros();
    // The end again from the start, the step and the page count the job state holds now (the pages may
    // have changed at step 1), into the state; false, and nothing done, while no range is set.
    bool FinSegunPaginas();
    // After a head is loaded into the state: its start and digit count as their boxes take them, the end
    // from the start (`conRango`; a head without a range keeps 0 - 0) and the digit count as the automatic
    // count leaves it. The loaded count stays when it is wide enough for the end.
    void RangoCargado(bool conRango);
    // A digit count loaded from a project: as its box takes it, and at least the end's length with automatic
    // digits.
    void CifrasCargadas();

    void upMin_Change();
    void upTope_Change();
    void Text3_Change();
    void Text3_LostFocus();
    void upcifras_Change();
    void upcifras_Click();
    void chCifras_Click();
    bool rangoDesbordado() const { return m_desbordado; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void conectarEnter(upDown& caja, ControlFoco control);
    void guardarAutocompletar(bool activo);
    void marcarDesbordamiento();
    // The end from the start, the pages and the step, as its box takes it; an overflow leaves it as it was.
    void calcularFin();
    // With automatic digits, the count is the end's length (at least that, with `alMenos`).
    void cifrasSegunFin(bool alMenos);
    // A digit count beyond what the numbering writes: told, and the box back at the last one; true then.
    bool rechazarCifras();

    const Controles m_c;
    QLabel& m_lbEstado;
    const FocoEditores& m_foco;
    EstadoTrabajo& m_estado;
    std::function<void()> m_actualizarVistaPrevia;
    bool m_desbordado = false;
    int32_t m_cifrasAceptadas = 0; // the digit count the box last held that a number can be written with
};
