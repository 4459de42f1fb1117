#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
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

void bandasDeTitulo(frmMain& ventana, ControlesMain& c) {
    const std::pair<bxTitulo*, const char*> bandas[] = {
        {c.bxFrame7, "ASIGNAR VALORES A LOS CAMPOS"},
        {c.bxFrame8, "OPCIONES DE CAMPO ESPECIAL"},
        {c.bxTitulo1, "ASIGNAR VALORES A LOS CAMPOS"},
    };
    for (const auto& [banda, titulo] : bandas) {
        if (banda) {
            bandaDeTitulo(*banda, titulo);
        }
    }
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
    ControlesMain& c = ventana.controles();
    for (bxTitulo* banda : {c.bxFrame7, c.bxFrame8, c.bxTitulo1}) {
        if (banda) {
            ajustarBandaATitulo(*banda);
        }
    }
    ventana.paso1().AjustarBandasATitulos([](bxTitulo* banda) {
        if (banda) {
            ajustarBandaATitulo(*banda);
        }
    });
    const auto ajustar = [](bxTitulo& banda, const char*) { ajustarBandaATitulo(banda); };
    ventana.paso4().AplicarABanda(ajustar);
    ventana.paso3().AplicarABanda(ajustar);
}

namespace {

void cajasDeGiro(ControlesMain& c) {
    const std::pair<upDown*, ColorWin> cajas[] = {
        {c.upTope, 0xFFFFFF},
        {c.upMin, 0xE0E0E0},
        {c.upcifras, 0xE0E0E0},
    };
    for (const auto& [caja, fondo] : cajas) {
        if (caja) {
            caja->setBorderStyle(0);
            caja->setBackColor(fondo);
            if (caja == c.upTope) {
                // The end value is always computed, never typed.
                caja->setEnabled(false);
            }
        }
    }
}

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

    c.Frame7->setGeometry(8, 5, 685, c.Frame7->height());
    for (PictureBox* p : {c.Frame19}) {
        p->setGeometry(c.Frame7->x(), c.Frame7->y(), c.Frame7->width(), p->height());
    }
    ventana.paso4().ColocarMarco(c.Frame7->x(), c.Frame7->y(), c.Frame7->width());
    const int altoPrevia = ventana.paso3().ColocarMarco(c.Frame7->x(), c.Frame7->y(), c.Frame7->width());
    c.Frame7->resize(c.Frame7->width(), altoPrevia);
    c.Frame19->resize(c.Frame19->width(), c.Frame7->height());

    QTabBar* tab = c.TabStrip1;
    tab->setGeometry(396, 36, tab->width(), 376);
    c.Frame9->move(tab->x() + 2, c.Frame9->y());
    c.Frame12->move(c.Frame9->x(), c.Frame12->y());
    c.picEspecial->setGeometry(c.Frame9->x() - 1, tab->y(), c.Frame9->width() + 2, c.Frame8->height() - 13);
    c.Frame9->resize(c.Frame9->width(), 358);
    c.Frame12->resize(c.Frame12->width(), c.Frame9->height());
    c.Frame9->move(c.Frame9->x(), 58);
    c.Frame12->move(c.Frame12->x(), c.Frame9->y());
    c.Frame17->setGeometry(c.Frame17->x(), 128, 263, 190);
}

} // namespace

void ConfigurarControles(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    ventana.paso1().ConfigurarControles([](bxTitulo* banda, const char* titulo) {
        if (banda) {
            bandaDeTitulo(*banda, titulo);
        }
    });

    bandasDeTitulo(ventana, c);
    AjustarBandasATitulos(ventana);
    cajasDeGiro(c);

    for (McListBox* l : {c.lista2}) {
        l->setShowIcon(true);
        l->setFullRowSelect(true);
        l->setMultiSelect(true);
        l->setAutoHideScrollBars(true);
    }

    if (c.TabStrip1->currentIndex() == 0) {
        // Tab index 18 and 19: the macro type, then its start value.
        c.cboTipo->setProperty("TabIndex", 18);
        c.txInic->setProperty("TabIndex", 19);
        QWidget::setTabOrder(c.cboTipo, c.txInic);
    }

    paneles(ventana, c);

    ventana.EstablecerColores();
    ColorearTextos(ventana, ColorOscuro());

    const QString config = RutaConfig();
    // Unchecking runs the check box's own handling, which stores "0" again and enables the digits.
    if (LeerINI(QStringLiteral("AutocompletarCifras"), QStringLiteral("Automatico"), config) == QStringLiteral("0")) {
        c.chCifras->setChecked(false);
    }

    const int pestana =
        LeerINI(QStringLiteral("Asignar"), QStringLiteral("Tipo"), config) == QStringLiteral("Serie") ? 0 : 1;
    if (c.TabStrip1->currentIndex() != pestana) {
        c.TabStrip1->setCurrentIndex(pestana);
    } else {
        // Selecting the tab already shown is still handled as a click on it.
        ventana.paso2().TabStrip1_Click();
    }

    c.Grid1->resize(c.Frame20->width() - 2 * c.Grid1->x(), c.Grid1->height());

    ventana.paso4().ConfigurarControles(setColorFondo);
}
