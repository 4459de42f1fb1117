#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/Lenguaje.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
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

// The panel steps of the table below skip a control the window does not have.
void fondo(PictureBox* panel, int32_t left, int32_t top, ColorWin a, ColorWin b, ColorWin back) {
    if (panel) {
        PintarFondo(left, top, *panel, a, b, back);
    }
}

void contorno(PictureBox* panel, int32_t top, ColorWin relleno) {
    if (panel) {
        ContornoPanel(*panel, top, relleno);
    }
}

void sinMarcoAnterior(std::initializer_list<PictureBox*> paneles) {
    for (PictureBox* p : paneles) {
        if (p) {
            SinMarcoAnterior(*p);
        }
    }
}

void marco(PictureBox* panel, const char* espanol, const char* ingles) {
    if (panel) {
        MarcoPanel(*panel, espanol, ingles);
    }
}

void bandas(std::initializer_list<bxTitulo*> lista) {
    for (bxTitulo* b : lista) {
        if (b) {
            b->setBorderColor(ColorOscuro());
            b->setFillColor(ColorOscuro());
        }
    }
}

void textos(std::initializer_list<QWidget*> lista, ColorWin color) {
    for (QWidget* w : lista) {
        setColorTexto(w, color);
    }
}

// The first of an array takes the colour, the others take the first one's colour.
template <typename Arreglo> void fondoArreglo(const Arreglo& opciones, ColorWin color) {
    if (!opciones[0]) {
        return;
    }
    setColorFondo(opciones[0], color);
    const ColorWin primero = ColorFondo(opciones[0]);
    for (size_t i = 1; i < opciones.size(); ++i) {
        setColorFondo(opciones[i], primero);
    }
}

void panelPaso(PictureBox* panel) {
    fondo(panel, 2, 2, ColorClaro(), ColorMedio(), kBlanco);
    contorno(panel, 0, kBlanco);
}

void controles(ControlesMain& c) {
    bandas({c.bxFrame7, c.bxTitulo1, c.bxFrame8});
    if (c.bxFrame8) {
        c.bxFrame8->setBackColor(ColorMedio());
    }
    textos({c.lista2, c.upMin, c.upTope, c.txReemplazo, c.upcifras, c.chCifras, c.txAntes, c.txDespues}, ColorOscuro());
    if (c.ct) {
        c.ct->setBackColor(kBlanco);
    }
}

void panelesPaso1y2(ControlesMain& c) {
    fondo(c.ESTADO, 0, 0, ColorClaro(), ColorMedio(), ColorMedio());
    contorno(c.ESTADO, 0, kBlanco);
    if (c.lbEstado && c.ESTADO) {
        c.lbEstado->setGeometry(5, 2, int(c.ESTADO->ScaleWidth()), int(c.ESTADO->ScaleHeight()));
        setColorTexto(c.lbEstado, ColorOscuro());
    }
    panelPaso(c.fr[1]);
    panelPaso(c.fr[2]);
    contorno(c.Frame7, 0, kBlanco);
    contorno(c.Frame19, 0, kBlanco);
    for (PictureBox* p : {c.Frame8, c.Frame20}) {
        fondo(p, 2, 7, ColorClaro(), ColorClaro(), kBlanco);
        contorno(p, 10, ColorClaro());
    }
    setColorFondo(c.Frame9, ColorClaro());
    contorno(c.Frame9, 0, ColorClaro());
    sinMarcoAnterior({c.Frame10, c.Frame18, c.Frame11});
    fondo(c.Frame10, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
    marco(c.Frame10, " CIFRAS", " NUMBERS");
    setColorFondo(c.Frame10, ColorClaro());
    setColorFondo(c.chCifras, ColorClaro());
    fondo(c.Frame18, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
    marco(c.Frame18, " MACRO", " MACRO");
    setColorFondo(c.Frame18, ColorClaro());
    fondo(c.Frame11, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
    marco(c.Frame11, " POSICIÓN (mm)", " POSICIÓN (mm)");
    setColorFondo(c.Frame11, ColorClaro());
    setColorFondo(c.Frame12, ColorClaro());
    contorno(c.Frame12, 0, ColorClaro());
    fondoArreglo(c.Option3, ColorMedio());
}

void panelesPaso3y4(frmMain& ventana, ControlesMain& c) {
    panelPaso(c.fr[3]);
    ventana.paso3().AplicarSkin(setColorFondo);
    panelPaso(c.fr[4]);
    const auto banda = [](bxTitulo& b, const char*) { bandas({&b}); };
    ventana.paso3().AplicarABanda(banda);
    ventana.paso4().AplicarABanda(banda);
    ventana.paso4().AplicarSkin(setColorTexto);
    for (McListBox* l : {c.lista2}) {
        if (l) {
            l->setSelForeColor(ColorOscuro() + 150);
            l->setForeColor(ColorOscuro());
        }
    }
    fondo(c.Frame17, 0, -1, ColorMedio(), ColorMedio(), ColorMedio());
    setColorFondo(c.Frame17, ColorMedio());
    fondo(c.estado1, 0, 0, ColorClaro(), ColorMedio(), ColorMedio());
    contorno(c.estado1, 0, kBlanco);
    fondo(c.picEspecial, 2, 2, ColorClaro(), ColorClaro(), kBlanco);
    contorno(c.picEspecial, 0, kBlanco);
    setColorFondo(c.picEspecial, ColorClaro());
    fondoArreglo(c.Option4, ColorClaro());
    for (McListBox* l : {c.lista2}) {
        if (l) {
            l->setSelColor(ColorMedio());
        }
    }
}

} // namespace

void AplicarSkin(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    ventana.paso1().AplicarSkin();
    controles(c);
    panelesPaso1y2(c);
    panelesPaso3y4(ventana, c);
}
