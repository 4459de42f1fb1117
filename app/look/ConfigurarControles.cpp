#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/AppFolders.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QLayout>
#include <cmath>
#include <utility>

namespace {

constexpr int kAnchoVentanaTwips = 10605;

// The title band's look; "nada" is the design caption: the language file did not name this band.
void bandaDeTitulo(bxTitulo& banda, const char* titulo) {
    banda.setEstilos(2);
    banda.setAlignementVertical(1);
    banda.setAutoSize(true);
    banda.Font().setBold(true);
    if (banda.Caption() == QStringLiteral("nada")) {
        banda.setCaption(QString::fromUtf8(titulo));
    }
}

void bandasDeTitulo(frmMain& ventana) {
    ventana.paso2().AplicarABanda(bandaDeTitulo);
    ventana.paso4().AplicarABanda(bandaDeTitulo);
    ventana.paso3().AplicarABanda(bandaDeTitulo);
}

// A band that sizes itself to its shape cuts a caption longer than the shape: it grows instead.
// In this style the caption runs from its left margin to the band's end, less half the end circle.
void ajustarBandaATitulo(bxTitulo& banda) {
    if (banda.Estilos() != 2) {
        return;
    }
    const ModeloTitulo& m = banda.modelo();
    const double necesario = m.etiqueta.natural.width() + m.etiqueta.caja.left() +
                             m.figuras[ModeloTitulo::kCirculoIzquierdo].caja.width() / 2;
    if (banda.Width() < necesario) {
        banda.setAutoSize(false);
        banda.setWidth(necesario);
    }
}

} // namespace

void AjustarBandasATitulos(frmMain& ventana) {
    const auto ajustar = [](bxTitulo& banda, const char*) { ajustarBandaATitulo(banda); };
    ventana.paso2().AplicarABanda(ajustar);
    ventana.paso1().AjustarBandasATitulos([](bxTitulo* banda) {
        if (banda) {
            ajustarBandaATitulo(*banda);
        }
    });
    ventana.paso4().AplicarABanda(ajustar);
    ventana.paso3().AplicarABanda(ajustar);
}

namespace {

void paneles(frmMain& ventana, ControlesMain& c) {
    // The outer width, whatever the last run left.
    const int marcoVentana = ventana.frameGeometry().width() - ventana.width();
    ventana.resize(kAnchoVentanaTwips / PictureBox::kTwipsPorPixel - marcoVentana, ventana.height());
    if (QLayout* disposicion = ventana.layout()) {
        // The client area takes its size now, not at the first show.
        disposicion->activate();
    }
    const int altoBarra = c.ct ? c.ct->height() : 0;
    c.fr[1]->resize(699, ventana.cliente()->height() - altoBarra);
    for (int i = 2; i <= frmMain::kPaneles; ++i) {
        c.fr[i]->resize(c.fr[i]->width(), c.fr[1]->height());
        c.fr[i]->resize(c.fr[1]->width(), c.fr[i]->height());
    }

    const QRect marco = ventana.paso2().ColocarMarco();
    ventana.paso4().ColocarMarco(marco.x(), marco.y(), marco.width());
    const int altoPrevia = ventana.paso3().ColocarMarco(marco.x(), marco.y(), marco.width());
    ventana.paso2().AjustarAlto(altoPrevia);
}

} // namespace

void ConfigurarControles(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    ventana.paso1().ConfigurarControles([](bxTitulo* banda, const char* titulo) {
        if (banda) {
            bandaDeTitulo(*banda, titulo);
        }
    });

    bandasDeTitulo(ventana);
    AjustarBandasATitulos(ventana);
    ventana.paso2().ConfigurarControles();

    paneles(ventana, c);

    ventana.EstablecerColores();
    ColorearTextos(ventana, ColorOscuro());

    const QString config = RutaConfig();
    ventana.paso2().LeerPreferencias(config);

    ventana.paso2().AjustarTabla();

    ventana.paso4().ConfigurarControles(setColorFondo);
}
