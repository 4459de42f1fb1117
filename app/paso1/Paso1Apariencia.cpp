// Step 1's look: set-up at load, skin, text colours.
#include "app/paso1/Paso1.h"

#include "core/base/Lenguaje.h"
#include "core/base/Seguir.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/PictureBox/PincelPanel.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace {

// White: the outline of Frame2 and the backdrop colour of the framed panels below.
constexpr ColorWin kBlanco = 0x00FFFFFF;
constexpr ColorWin kGrisMarco = 0x00C0C0C0;

// Gives every widget of the list the same text colour; an empty list changes nothing.
void textos(std::initializer_list<QWidget*> lista, ColorWin color) {
    for (QWidget* w : lista) {
        setColorTexto(w, color);
    }
}

} // namespace

void Paso1::PonerImagenes(McImageList* imagenes) {
    m_c.lista->setImageList(imagenes);
}

// The caller's function draws each title band with its caption. The count boxes are capped at 9999
// heads and 99999 pages. The field list shows icons and selects whole rows, several at once.
void Paso1::ConfigurarControles(const std::function<void(bxTitulo*, const char*)>& bandaDeTitulo) {
    Controles& c = m_c;
    c.upCabezas->setMax(9999);
    c.upPag->setMax(99999);
    bandaDeTitulo(c.bxFrame6, "EDITAR NOMBRE DE CAMPOS");
    bandaDeTitulo(c.bxFrame5, "NUMERO DE CABEZAS Y PÁGINAS");
    bandaDeTitulo(c.bxFrame2, "OPCIONES DE ORVELLE");
    for (upDown* caja : {c.upCabezas, c.upPag}) {
        caja->setBorderStyle(0);
        caja->setBackColor(0xFFFFFF);
    }
    c.lista->setShowIcon(true);
    c.lista->setFullRowSelect(true);
    c.lista->setMultiSelect(true);
    c.lista->setAutoHideScrollBars(true);
}

void Paso1::AjustarBandasATitulos(const std::function<void(bxTitulo*)>& ajustar) {
    for (bxTitulo* banda : {m_c.bxFrame6, m_c.bxFrame5, m_c.bxFrame2}) {
        ajustar(banda);
    }
}

// Every colour here comes from ColorOscuro, ColorClaro or ColorMedio, so this has to run again
// after those change.
void Paso1::AplicarSkin() {
    Controles& c = m_c;
    for (upDown* u : {c.upCabezas, c.upPag}) {
        u->setColorBorde(ColorOscuro());
    }
    c.upPag->Refresh();
    for (QuillEditHost* q : {c.txPred, c.txFolder}) {
        q->setBorderColor(ColorOscuro());
    }
    // The edit box keeps the fixed grey that lista_Click and txEdit_KeyPress also put back when no
    // field is being edited.
    c.txEdit->setBorderColor(0x00C0C0C0);
    for (bxTitulo* b : {c.bxFrame2, c.bxFrame6}) {
        b->setBorderColor(ColorOscuro());
        b->setFillColor(ColorOscuro());
    }
    textos({c.upCabezas, c.upPag, c.txPred, c.chPred, c.lista}, ColorOscuro());
    textos({c.lbPic11, c.lbPic12}, ColorOscuro());

    ContornoPanel(c.Frame2, 0, kBlanco);
    SinMarcoAnterior(c.Frame3);
    FondoPanel(c.Frame3, 2, 7, ColorClaro(), ColorClaro(), kBlanco);
    for (QRadioButton* o : c.Option1) {
        setColorFondo(o, ColorClaro());
    }
    // The caption goes on after FondoPanel has filled Frame3, so the fill does not cover it.
    MarcoPanel(c.Frame3, " TIPO", " TYPE");
    for (QRadioButton* o : c.Option2) {
        setColorFondo(o, ColorClaro());
    }
    DibujarMarcoOrigen();
    ContornoPanel(c.Frame6, 0, ColorClaro());
    // A plain sum on the packed colour: for example 0x00402010 + 150 gives 0x004020A6.
    c.lista->setSelForeColor(ColorOscuro() + 150);
    c.lista->setForeColor(ColorOscuro());
    c.lista->setSelColor(ColorMedio());
}

void Paso1::DibujarMarcoOrigen() {
    PictureBox* marco = m_c.Frame4;
    // Drawn from a bare panel: a caption drawn over the last one would show both where they differ.
    SinMarcoAnterior(marco);
    FondoPanel(marco, 2, 7, ColorClaro(), ColorClaro(), kBlanco);
    // The caption is grey while Frame4 is disabled as seen from its parent, and dark otherwise.
    DibujarMarco(*marco, TituloOrigen(), marco->isEnabledTo(marco->parentWidget()) ? ColorOscuro() : kGrisMarco);
}

void Paso1::AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin) {
    skin(m_c.btFolder, "folder");
    skin(m_c.btEdit, "edit");
}

// With no colour given, the panel's texts get 0 and txFolder keeps its own. chEspecial gets 255
// last, over whatever the panel-wide call gave it. Each seguir step is skipped on its own if it
// fails.
void Paso1::ColorearTextos(std::optional<ColorWin> color) {
    ColorearTextosBajo(m_panel, color.value_or(0));
    if (color) {
        seguir([&] { setColorTexto(m_c.txFolder, *color); });
    }
    seguir([&] { setColorTexto(m_c.chEspecial, 255); });
}
