#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class ClsCabezas;
class McListBox;
class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;
class ctAsitente;
class upDown;
struct EstadoTrabajo;

// What the head editors call of the window's other procedures.
struct EnlacesCabezas {
    std::function<void(bool)> ValidarRangoMinMax;      // enables the current tab's Apply when a range is set
    std::function<void(bool)> RangoCargado;            // a head loaded: the end and digits that follow, in the state
    std::function<void()> MostrarEditores;             // the editors' boxes and the lines that follow show the state
    std::function<void()> CifrasCargadas;              // a digit count put into the state, kept in bounds and shown
    std::function<QString()> CalcularMacro;            // the next series text
    std::function<void(const QString&)> MostrarEstado; // a text in the status line
    std::function<void(int)> ColocarPestana;           // the shared editors where a tab's rows put them
    std::function<void()> CambioEstado;                // the heads changed: the step's answer may have too
    std::function<void()> ElegirNuevo;                 // step 1 back to a new job (a cleared list starts over)
    std::function<void()> HabilitarAgregarEspecial;    // step 1 may add the copies field again
};

// The head editors of wizard step 2: the head list, the copies, and the automatic and manual assignment.
// The window owns the job state and the step 2 page the controls; this object holds the handlers, which
// the page calls (or `conectar` wires) for its controls' events. The field names, the counts and the
// editors' values are the job state's.
class EditoresCabezas : public QObject {
public:
    // The head list, its assignment and copies editors, and the range and text boxes a head is loaded into.
    struct Controles {
        QWidget& fr2; // the step's panel
        McListBox& lista2;
        upDown& upMin;
        upDown& upTope;
        upDown& upcifras;
        QCheckBox& chCifras;
        QLineEdit& Text3;
        QLineEdit& txAntes;
        QLineEdit& txDespues;
        QLineEdit& txReemplazo;
        QLineEdit& txPosX;
        QLineEdit& txPosY;
        QLineEdit& txIncX;
        QLineEdit& txIncY;
        QPushButton& btSeries;
        QPushButton& btAplicar;
        QPushButton& btMas;
        QPushButton& btLimpiar;
        QPushButton& btSel;
        QPushButton& btDes;
        QPushButton& btInv;
        QTabBar& TabStrip1; // tab 1 (index 0) automatic, tab 2 (index 1) manual
        QWidget& Frame9;    // manual editors
        QWidget& Frame12;   // automatic editors
        QWidget& Frame17;   // series placement
        QLabel& lbEjemplo;
        QWidget& imgOk;
        QWidget& imgListo;
        QWidget& picEspecial;
        std::array<QRadioButton*, 10> Option4;
        std::array<QLineEdit*, 10> Text1;
        QPushButton& Command1;
    };

    // The wizard bar is the window's.
    EditoresCabezas(EstadoTrabajo& estado, const Controles& controles, ctAsitente& ct, EnlacesCabezas enlaces,
                    QObject* parent = nullptr);

    // Wires the standard widgets' events to the handlers (check boxes and options by their value, so
    // setting one in code runs its handler too). The program's own controls are wired by the page.
    void conectar();
    // The other procedures of the page the editors call; set by the page.
    EnlacesCabezas& enlaces() { return m_enlaces; }

    // The three checks on the current job.
    bool HayValoresAsignados() const;
    bool RangoCompletoAsignado() const;
    bool ControlPaginas() const;

    // The head list.
    void CargarListaCabezales();
    // The user changed the head list's selection or current line: the job state takes it.
    void lista2_SelChange();
    // The heads of a list filled anew: none selected, the current line kept within the lines.
    void SeleccionNueva();
    // The head list takes one head or several at a time; either way only the current one stays selected.
    void SeleccionMultiple(bool multiple);
    void lista2_Click();
    void lista2_MovidaConTeclado();
    void CargarCabezal(int16_t indice);
    // The step is entered with the head list built: the automatic tab, drawn chosen, works at once on the
    // first head when none is selected; a head with no values yet keeps the editors' last settings.
    void EntrarEditores();
    // The first head loaded as a click on it loads it.
    void ClicPrimeraCabeza();
    void btSel_Click();
    void btDes_Click();
    void btInv_Click();
    void lista2_MouseMove();
    void lista2_MouseUp();

    // Copies and the special head.
    void Option4_Click(int indice);
    void Text1_Change(int indice);
    void Text1_GotFocus(int indice);
    void Text1_LostFocus(int indice);
    void Command1_Click();
    void MostrarOpcionesEspecial();

    // Automatic and manual assignment, tabs and clearing.
    void btSeries_Click();
    void btMas_Click();
    void btMas_MouseMove();
    // The hint btMas_MouseMove shows: it follows whether the placement panel is shown.
    QString textoAyudaBtMas() const;
    void btAplicar_Click();
    void TabStrip1_BeforeClick(bool& cancelar);
    void TabStrip1_Click();
    void TabStrip1_MouseUp();
    void btLimpiar_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // `entrada`: the step's entry, which loads only a head that holds values.
    void cargarSeleccionCabezas(bool focoAlInicio, bool entrada = false);
    const ClsCabezas* cabeza(int32_t i) const;
    // The current head's index, -1 when there is none (or no such head any more).
    int32_t actual() const;
    // The head list shows the selection and the current line the job state holds.
    void mostrarSeleccion();
    // Head i current and alone selected, in the state and then in the list.
    void elegirCabeza(int32_t i);
    void soloActual();
    void avisarCambio();
    void fijarAnterior(bool si);
    void mostrarEstado(const QString& texto);
    void colorTexto(QWidget* control, uint32_t color);
    // A label box of the copies panel shows its default label again, in the default's colour.
    void ponerEtiquetaPredeterminada(int indice);
    bool pestanaManual() const;
    int paginas() const;

    EstadoTrabajo& m_estado;
    const Controles m_c;
    ctAsitente& m_ct; // the window's wizard bar
    EnlacesCabezas m_enlaces;
    int m_pestana = 0;                 // the tab shown before the last change
    bool m_revirtiendo = false;        // a refused tab change is being put back
    bool m_mostrandoSeleccion = false; // the list is being set to the state's selection, not by the user
};
