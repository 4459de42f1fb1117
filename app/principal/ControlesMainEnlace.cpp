#include "app/principal/ControlesMain.h"
#include "app/principal/ControlesPropios.h"
#include "app/principal/DisenoMain.h"
#include "widgets/PictureBox/PictureBox.h"

#include "widgets/common/Controles.h"

#include <QLabel>
#include <QTimer>

// The typed pointers of the program's own controls are filled where those controls are created.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c) {
    for (int i = 1; i < int(c.fr.size()); ++i) {
        c.fr[i] = controlRequerido<PictureBox>(raiz, QStringLiteral("fr"), i);
    }
    c.ESTADO = controlRequerido<PictureBox>(raiz, QStringLiteral("ESTADO"));
    c.lbEstado = controlRequerido<QLabel>(raiz, QStringLiteral("lbEstado"));
    c.picLogo = controlRequerido<PictureBox>(raiz, QStringLiteral("picLogo"));
    c.Timer1 = controlRequerido<QTimer>(raiz, QStringLiteral("Timer1"));
    EnlazarControlesPropios(raiz, c);
}
