#pragma once

#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <set>
#include <vector>

// A main window in miniature: the job state, every control the head editors use (the program's own
// ones as the window places them), and the editors, wired as the window wires them.
class CabezasVentanaPrueba {
public:
    CabezasVentanaPrueba();
    ~CabezasVentanaPrueba();

    // A new numeric job with these counts whose step-1 field list is built.
    void nuevoTrabajo(int cabezas, int paginas, bool especial = false);
    // Enters step 2: the head list and the heads are built from the field list.
    void entrarPaso2();

    EstadoTrabajo estado;
    std::unique_ptr<QWidget> raiz;
    ControlesPaso2 c;
    upDown* upCabezas;
    upDown* upPag;
    upDown* upMin;
    upDown* upTope;
    upDown* upcifras;
    McListBox* lista;
    McListBox* lista2;
    QuillEditHost* txPred;
    QuillEditHost* txEdit;
    ctAsitente* ct;
    std::vector<QString> estados;
    std::unique_ptr<EditoresCabezas> ed;
};

// The texts of a list's items.
QStringList textos(const McListBox* lista);
// The selected items of a list.
std::set<int32_t> seleccion(const McListBox* lista);
// Selects exactly these items.
void seleccionar(McListBox* lista, const std::set<int32_t>& items);
// A click on item i, as the list does it: it becomes current and the only selected item.
void elegir(McListBox* lista, int32_t i);
// Whether the focus of the control's window is on the control (or inside it).
bool conFoco(const QWidget* control);
