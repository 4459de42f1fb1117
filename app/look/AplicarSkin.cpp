/*
 * Paints the window's look. Steps 1 and 2 first style their own controls. The wizard bar then gets
 * a white background, and the status panel and the four step panels get a light-to-medium fill
 * with a white outline. The title bands of steps 3 and 4 get a dark fill and border, and steps 3
 * and 4 colour their controls through the callbacks they are given.
 */
#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/Lenguaje.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/PictureBox/PincelPanel.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>

namespace {

constexpr ColorWin kBlanco = 0x00FFFFFF;

// A band that does not exist is skipped; border and fill take the same dark colour.
void bandas(std::initializer_list<bxTitulo*> lista) {
    for (bxTitulo* b : lista) {
        if (b) {
            b->setBorderColor(ColorOscuro());
            b->setFillColor(ColorOscuro());
        }
    }
}

void panelPaso(PictureBox* panel) {
    // Every step panel gets the same fill and white outline from this one helper.
    FondoPanel(panel, 2, 2, ColorClaro(), ColorMedio(), kBlanco);
    ContornoPanel(panel, 0, kBlanco);
}

void controles(ControlesMain& c) {
    if (c.ct) {
        c.ct->setBackColor(kBlanco);
    }
}

void panelesPaso1y2(ControlesMain& c) {
    FondoPanel(c.ESTADO, 0, 0, ColorClaro(), ColorMedio(), ColorMedio());
    ContornoPanel(c.ESTADO, 0, kBlanco);
    if (c.lbEstado && c.ESTADO) {
        // Only when both the label and the panel exist, the label sits 5 px in and 2 px down,
        // sized to the panel's scale area, with dark text.
        c.lbEstado->setGeometry(5, 2, int(c.ESTADO->ScaleWidth()), int(c.ESTADO->ScaleHeight()));
        setColorTexto(c.lbEstado, ColorOscuro());
    }
    panelPaso(c.fr[1]);
    panelPaso(c.fr[2]);
}

void panelesPaso3y4(frmMain& ventana, ControlesMain& c) {
    panelPaso(c.fr[3]);
    ventana.paso3().AplicarSkin(setColorFondo);
    panelPaso(c.fr[4]);
    // Adapts bandas to the callback form of AplicarABanda; the band's caption is ignored.
    const auto banda = [](bxTitulo& b, const char*) { bandas({&b}); };
    ventana.paso3().AplicarABanda(banda);
    ventana.paso4().AplicarABanda(banda);
    ventana.paso4().AplicarSkin(setColorTexto);
}

} // namespace

void AplicarSkin(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    ventana.paso1().AplicarSkin();
    ventana.paso2().AplicarSkin();
    controles(c);
    panelesPaso1y2(c);
    panelesPaso3y4(ventana, c);
}
