#pragma once

#include <QString>
#include <optional>

// Key filters and Enter moves of the head editors' boxes, apart from the widgets so they can be
// checked as tables.

// The step 2 controls the key filters and the Enter moves know of.
enum class ControlFoco {
    upMin,
    txReemplazo,
    Text3,
    upcifras,
    chCifras,
    cboTipo,
    txInic,
    txSerie1,
    txSerie2,
    txSalto,
    txAntes,
    txDespues,
    txPosX,
    txPosY,
    txIncX,
    txIncY,
    Option3, // Enter comes from any placement option and goes to the first
    btSeries,
    btAplicar,
    btMas,
    ct, // the wizard bar, where the manual chain ends
};

// What the focus moves depend on.
struct EstadoFoco {
    bool automatico = true;    // tab 1 (series) of TabStrip1 is selected, else tab 2 (manual)
    bool serieDigitos = false; // cboTipo is "0-9" or "9-0"
    bool btSeriesHabilitado = false;
    bool btAplicarHabilitado = false;
    bool upcifrasHabilitado = false;
    bool frame17Visible = false; // the series placement panel
    bool txIncXVisible = false;
};

// Where Enter sends the focus, and whether the key press is then cancelled.
struct MovimientoEnter {
    ControlFoco destino = ControlFoco::ct;
    bool consumido = false;
};

// The key code (character code of the 8-bit code page) a box keeps, or 0 when it refuses the key.
// Enter is left to DestinoEnter, except in a digit series start box, which refuses it.
int FiltrarTeclaEditor(ControlFoco caja, int tecla, const EstadoFoco& estado);

// The focus move of Enter in a control; nothing when Enter moves nothing there.
std::optional<MovimientoEnter> DestinoEnter(ControlFoco caja, const EstadoFoco& estado);

// The letters a letter series may start with.
extern const QString kLetrasInicioSerie;
