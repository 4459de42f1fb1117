#pragma once

#include "support/VentanaPrueba.h"

#include <QStringList>
#include <cstdint>
#include <set>

class McListBox;
class QWidget;

// The main window with a new numeric job taken into step 2 through the wizard, as the user does it.
class PasoDosPrueba : public VentanaPrueba {
protected:
    // The last run left the automatic (series) tab chosen.
    void SetUp() override;
    // A fresh window in place of the one open (closed first, so each case of a table starts clean).
    frmMain& reabrir();
    // Step 1 of a new numeric job with these counts: the field list is built from them.
    void nuevoTrabajo(int cabezas, int paginas, bool especial = false);
    // Next and Back on the wizard bar, enabled first as the checks of the step left them or not.
    void siguiente();
    void anterior();
    // Into step 2 through the wizard: Next from step 1, or Back to step 1 and Next again.
    void entrarPaso2();
    // Step 2 of a new job with the head list built and the range editors holding 1..paginas as they compute
    // it for the first head, chosen for that; no head is left selected.
    void prepararPaso2(int cabezas, int paginas, bool especial = false);
    // A click on a head of the head list, as the list reports it.
    void clicCabeza(int32_t i);
    // A mouse release on the tab strip.
    void soltarPestanas();
};

// The texts of a list's items.
QStringList textos(const McListBox* lista);
// The selected items of a list.
std::set<int32_t> seleccion(const McListBox* lista);
// Selects exactly these items.
void seleccionar(McListBox* lista, const std::set<int32_t>& items);
// A click on item i, as the list makes it: it becomes current and the only selected item.
void elegir(McListBox* lista, int32_t i);
// Whether the focus of the control's window is on the control (or inside it).
bool conFoco(const QWidget* control);
