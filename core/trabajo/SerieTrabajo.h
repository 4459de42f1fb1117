#pragma once

#include <QString>

// Step 2's series settings as the user last set them; the page's boxes show them.
struct SerieTrabajo {
    int pestana = 0;      // the assignment tab: 0 automatic, 1 manual (-1 none)
    int tipo = -1;        // the series type: -1 none, 0 "A_Z", 1 "Z-A", 2 "0-9", 3 "9-0"
    int colocacion = -1;  // 0 before the number, 1 after it, 2 before and after (-1 none chosen)
    QString valorInicial; // txInic
    QString textoAntes;   // txSerie1
    QString textoDespues; // txSerie2
    QString incremento;   // txSalto
    QString posX;
    QString posY;
    QString incX;
    QString incY;

    // A type chosen: its first character starts the series; no type clears the series' texts.
    void elegirTipo(int t) {
        tipo = t;
        if (t >= 0 && t <= 3) {
            valorInicial = QString(QChar(u"AZ09"[t]));
        } else {
            valorInicial.clear();
            textoAntes.clear();
            textoDespues.clear();
        }
    }
    // Before the number or after it; both sides otherwise (chosen, or none chosen).
    int colocacionAplicada() const { return colocacion == 0 || colocacion == 1 ? colocacion : 2; }
};
