#pragma once

class QWidget;
struct ElementoDiseno;

// Creates one of the program's own controls (wizard bar, spin box, title band, lists, text boxes,
// report list, grid, picture list) for the main window's design; null for a kind it cannot create.
QWidget* CrearControlPropio(const ElementoDiseno& elemento, QWidget* padre);
// The design state of a placed control: our own controls keep their own Enabled flag.
void PonerHabilitado(QWidget* control, bool habilitado);
