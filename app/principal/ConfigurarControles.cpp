#include "app/principal/EnlaceApariencia.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/frmMain.h"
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
    ventana.paso1().AjustarBandasATitulos([](bxTitulo* banda) { ajustarBandaATitulo(*banda); });
    ventana.paso4().AplicarABanda(ajustar);
    ventana.paso3().AplicarABanda(ajustar);
}

void frmMain::dimensionarPaneles() {
    // The outer width, whatever the last run left.
    const int marcoVentana = frameGeometry().width() - width();
    resize(kAnchoVentanaTwips / PictureBox::kTwipsPorPixel - marcoVentana, height());
    if (QLayout* disposicion = layout()) {
        // The client area takes its size now, not at the first show.
        disposicion->activate();
    }
    m_c.fr[1]->resize(699, m_cliente->height() - m_c.ct->height());
    for (int i = 2; i <= kPaneles; ++i) {
        m_c.fr[i]->resize(m_c.fr[i]->width(), m_c.fr[1]->height());
        m_c.fr[i]->resize(m_c.fr[1]->width(), m_c.fr[i]->height());
    }

    const QRect marco = m_paso2->ColocarMarco();
    m_paso4->ColocarMarco(marco.x(), marco.y(), marco.width());
    const int altoPrevia = m_paso3->ColocarMarco(marco.x(), marco.y(), marco.width());
    m_paso2->AjustarAlto(altoPrevia);
}

void frmMain::ConfigurarControles() {
    m_paso1->ConfigurarControles([](bxTitulo* banda, const char* titulo) { bandaDeTitulo(*banda, titulo); });

    bandasDeTitulo(*this);
    AjustarBandasATitulos(*this);
    m_paso2->ConfigurarControles();

    dimensionarPaneles();

    EstablecerColores();
    ColorearTextos(*this, ColorOscuro());

    const QString config = RutaConfig();
    m_paso2->LeerPreferencias(config);

    m_paso2->AjustarTabla();

    m_paso4->ConfigurarControles(setColorFondo);
}
