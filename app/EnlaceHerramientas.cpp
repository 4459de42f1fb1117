// Step 3: the record tools under the preview lists, wired to the window's controls.
#include "app/EnlaceHerramientas.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso3/HerramientasRegistros.h"
#include "app/paso3/PreviaRegistros.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Pairs the two preview lists, LWPrevia first and LWPrevia1 second, in the form every handler in
// this file passes on.
ListasPrevia listasDe(const ControlesMain& c) {
    return ListasPrevia{c.LWPrevia, c.LWPrevia1};
}

// The first run-length text goes in as a copy that the tool may rewrite. Comparing it afterwards
// writes it back only when it changed. A status text that comes back replaces the status line; no
// text leaves the line as it was.
void herramienta(frmMain& ventana, HerramientaRegistros h) {
    ControlesMain& c = ventana.controles();
    QString cada = c.txCada->text();
    const std::optional<QString> estado =
        EjecutarHerramienta(h, listasDe(c), c.chSeleccion->isChecked(), cada, c.txCada1->text());
    // The run length the tool corrected stays corrected in its box.
    if (cada != c.txCada->text()) {
        c.txCada->setText(cada);
    }
    if (estado) {
        c.lbEstado->setText(*estado);
    }
}

} // namespace

void ConectarHerramientas(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    // Each button maps to one tool kind; a button that does not exist is skipped by the loop
    // below.
    const std::pair<QPushButton*, HerramientaRegistros> botones[] = {
        {c.btSel1, HerramientaRegistros::Todos},       {c.btDes1, HerramientaRegistros::Ninguno},
        {c.btInv1, HerramientaRegistros::Invertir},    {c.btSelPar, HerramientaRegistros::Pares},
        {c.btSelImpar, HerramientaRegistros::Impares}, {c.btSelCada, HerramientaRegistros::Cada},
    };
    for (const auto& [boton, h] : botones) {
        if (boton) {
            // The init capture copies the tool kind into each lambda. The window is the
            // connection's context, so the connection ends with the window.
            QObject::connect(boton, &QPushButton::clicked, &ventana, [&ventana, h = h] { herramienta(ventana, h); });
        }
    }
    if (c.btDel) {
        QObject::connect(c.btDel, &QPushButton::clicked, &ventana, [&ventana, &c] {
            // Only when the delete handler reports true is Next turned off.
            if (btDel_Click(listasDe(c))) {
                ventana.setSiguienteHabilitado(false);
            }
        });
    }
    if (c.btVol) {
        QObject::connect(c.btVol, &QPushButton::clicked, &ventana, [&ventana, &c] {
            btVol_Click(ventana.estado(), listasDe(c), ventana.paso1().campos(), ventana.paso1().texto());
        });
    }
    // The interval boxes: Enter and Tab never reach their text, and the focus selects the whole text
    // once the click that brought it has placed its cursor.
    for (QLineEdit* caja : {c.txCada, c.txCada1}) {
        if (!caja) {
            continue;
        }
        // Picks which pair of key and focus handlers each box gets.
        const bool primera = caja == c.txCada;
        conectarEvento(EventosIntrinsecos::de(caja), &EventosIntrinsecos::KeyPress, &ventana, [primera](int& KeyAscii) {
            // The key code is narrowed for the handler and written back, so a key the handler
            // changes or clears reaches the box that way.
            auto codigo = int16_t(KeyAscii);
            primera ? txCada_KeyPress(codigo) : txCada1_KeyPress(codigo);
            KeyAscii = codigo;
        });
        QObject::connect(EventosIntrinsecos::de(caja), &EventosIntrinsecos::GotFocus, &ventana, [caja, primera] {
            // The zero-delay timer runs the selection after the click that gave the focus has
            // placed the cursor. With the box as context, it is dropped if the box is gone.
            QTimer::singleShot(0, caja, [caja, primera] { primera ? txCada_GotFocus(caja) : txCada1_GotFocus(caja); });
        });
    }
    if (c.chSeleccion) {
        // Every toggle passes the new checked state, whether the user or code changed it.
        QObject::connect(c.chSeleccion, &QCheckBox::toggled, &ventana,
                         [](bool marcado) { chSeleccion_Click(marcado); });
    }
}
