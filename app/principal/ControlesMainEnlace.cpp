/*
 * Fills ControlesMain with pointers to the window's own controls. Each control is looked up by
 * object name, and by index for the panels, under the client widget. Only the rows of this table
 * are linked; the step pages link their own controls.
 */
#include "app/principal/ControlesMain.h"
#include "app/principal/DisenoMain.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include "widgets/common/Controles.h"

#include <QLabel>
#include <QTimer>

// The window's own controls, each found once by its name, right after its rows are placed.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c) {
    // Starts at 1 because fr[0] stays unused, so an array of 5 links fr(1) through fr(4).
    for (int i = 1; i < int(c.fr.size()); ++i) {
        c.fr[i] = controlRequerido<PictureBox>(raiz, QStringLiteral("fr"), i);
    }
    c.ESTADO = controlRequerido<PictureBox>(raiz, QStringLiteral("ESTADO"));
    c.lbEstado = controlRequerido<QLabel>(raiz, QStringLiteral("lbEstado"));
    c.picLogo = controlRequerido<PictureBox>(raiz, QStringLiteral("picLogo"));
    c.Timer1 = controlRequerido<QTimer>(raiz, QStringLiteral("Timer1"));
    c.ct = controlRequerido<ctAsitente>(raiz, QStringLiteral("ct"));
    c.McImageList1 = controlRequerido<McImageList>(raiz, QStringLiteral("McImageList1"));
}
