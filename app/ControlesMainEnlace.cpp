#include "app/ControlesMain.h"
#include "app/ControlesPropios.h"
#include "app/DisenoMain.h"
#include "widgets/PictureBox/PictureBox.h"

#include "widgets/common/Controles.h"

#include <QLabel>
#include <QTimer>

// The typed pointers of the program's own controls are filled where those controls are created.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c) {
    for (int i = 1; i < int(c.fr.size()); ++i) {
        c.fr[i] = buscarControl<PictureBox>(raiz, QStringLiteral("fr"), i);
    }
    c.ESTADO = buscarControl<PictureBox>(raiz, QStringLiteral("ESTADO"));
    c.lbEstado = buscarControl<QLabel>(raiz, QStringLiteral("lbEstado"));
    c.picLogo = buscarControl<PictureBox>(raiz, QStringLiteral("picLogo"));
    c.Timer1 = raiz->findChild<QTimer*>(QStringLiteral("Timer1"));
    EnlazarControlesPropios(raiz, c);
}
