#pragma once

#include "app/paso2/formato/TeclasEditores.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class FocoEditores;
class McListBox;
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
    // The range and digit editors, the buttons they enable and the head list whose selection they follow.
    struct Controles {
        upDown& upMin;
        upDown& upTope;
        upDown& upcifras;
        QLineEdit& Text3;
        QCheckBox& chCifras;
        QPushButton& btSeries;
        QPushButton& btAplicar;
        QWidget& imgListo;
        McListBox& lista2;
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
    // have changed at step 1); nothing while no range is set.
    void FinSegunPaginas();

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
