#pragma once

#include "app/paso3/PreviaRegistros.h"
#include "core/trabajo/DescripcionTrabajo.h"

#include <functional>

class GrillaTexto;
class ListaRecientes;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
struct EstadoTrabajo;

// What the Finish step works with: the step-4 controls, the preview lists or the text grid the writers
// read, and the main window's own operations.
struct ControlesFinal {
    QLineEdit* txPath = nullptr;
    QCheckBox* Check3 = nullptr;          // save the project file too
    QAbstractButton* Option2_1 = nullptr; // dynamic-text kind selected
    QLabel* lbEstado = nullptr;
    ListasPrevia listas;
    GrillaTexto* Grid1 = nullptr;
    ListaRecientes* recientes = nullptr;
    std::function<void(bool)> setFinalEnabled;            // the wizard bar's Finish button
    std::function<DescripcionTrabajo()> describirTrabajo; // the job as the project file keeps it
    std::function<void()> cerrarVentana;                  // closes the main window (saving its position)
};

// Completes a destination when the project file is saved too: ".txt" unless it ends in ".txt" or ".csv"
// (any letter case), and the documents folder in front of a bare name.
QString CompletarDestino(const QString& texto, bool guardarProyecto);

// Finish: remembers the destination (registry value Plantilla), writes the merge data file with the
// writer of the job's kind, saves the project file and its recent entry when asked, and asks whether to
// close the program. A failed write shows Msg010 and enables Finish again; a failed project file Msg009.
void ct_Final(EstadoTrabajo& estado, const ControlesFinal& c);
