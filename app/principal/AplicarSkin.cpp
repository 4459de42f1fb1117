/*
 * Gives the main window its colors. Steps 1 and 2 restyle themselves, and the wizard bar's
 * background turns white. The status strip and the four step panels are filled with the light and
 * medium colors and outlined in white. The title bands of steps 3 and 4 take the dark color for
 * border and fill. Steps 3 and 4 receive the color setter they apply to their own controls.
 */
#include "app/principal/EnlaceApariencia.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/frmMain.h"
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

void bandas(std::initializer_list<bxTitulo*> lista) {
    for (bxTitulo* b : lista) {
        b->setBorderColor(ColorOscuro());
        b->setFillColor(ColorOscuro());
    }
}

void panelPaso(PictureBox* panel) {
    FondoPanel(panel, 2, 2, ColorClaro(), ColorMedio(), kBlanco);
    ContornoPanel(panel, 0, kBlanco);
}

} // namespace

void frmMain::AplicarSkin() {
    m_paso1->AplicarSkin();
    m_paso2->AplicarSkin();
    m_c.ct->setBackColor(kBlanco);

    FondoPanel(m_c.ESTADO, 0, 0, ColorClaro(), ColorMedio(), ColorMedio());
    ContornoPanel(m_c.ESTADO, 0, kBlanco);
    // The label starts 5 pixels in and 2 down, but takes the strip's whole inner width and height.
    m_c.lbEstado->setGeometry(5, 2, int(m_c.ESTADO->ScaleWidth()), int(m_c.ESTADO->ScaleHeight()));
    setColorTexto(m_c.lbEstado, ColorOscuro());
    panelPaso(m_c.fr[1]);
    panelPaso(m_c.fr[2]);

    panelPaso(m_c.fr[3]);
    m_paso3->AplicarSkin(setColorFondo);
    panelPaso(m_c.fr[4]);
    // Both pages call back with a caption, which the color ignores; each band goes through bandas
    // on its own.
    const auto banda = [](bxTitulo& b, const char*) { bandas({&b}); };
    m_paso3->AplicarABanda(banda);
    m_paso4->AplicarABanda(banda);
    m_paso4->AplicarSkin(setColorTexto);
}
