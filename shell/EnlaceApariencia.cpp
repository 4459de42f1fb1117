/*
 * ConfigurarControles prepares the main window at load. It sets the spin limits, fills band titles
 * still at their placeholder, applies the window colours, and then fixes the outer width.
 */
#include "shell/EnlaceApariencia.h"

#include "controls/bxTitulo/bxTitulo.h"
#include "controls/upDown/upDown.h"
#include "shell/frmMain.h"

#include <utility>

// The least the window needs until the look is complete: the count limits, the bands' default titles,
// its colours and its start width.
void ConfigurarControles(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    // Upper limits: 9999 heads and 99999 pages.
    c.upCabezas->setMax(9999);
    c.upPag->setMax(99999);
    const std::pair<bxTitulo*, const char*> bandas[] = {
        {c.bxFrame7, "ASIGNAR VALORES A LOS CAMPOS"},
        {c.bxFrame8, "OPCIONES DE CAMPO ESPECIAL"},
        {c.bxFrame6, "EDITAR NOMBRE DE CAMPOS"},
        {c.bxFrame5, "NUMERO DE CABEZAS Y PÁGINAS"},
        {c.bxFrame2, "OPCIONES DE ORVELLE"},
        {c.bxFrame14, "DESTINO, COMENTARIO E HISTORIAL DE PLANTILLA DE TEXTO"},
        {c.bxFrame13, "VISTA PREVIA DE DATOS"},
        {c.bxTitulo1, "ASIGNAR VALORES A LOS CAMPOS"},
    };
    for (const auto& [banda, titulo] : bandas) {
        // Only a band whose caption is still the placeholder "nada" gets the default title. Null
        // bands are skipped, and a title set elsewhere is kept.
        if (banda && banda->Caption() == QStringLiteral("nada")) {
            banda->setCaption(QString::fromUtf8(titulo));
        }
    }
    // The width is set after the colours. 10605 / 15 gives 707 pixels of outer width, and
    // subtracting the frame's extra width gives the client width; a 16-pixel frame difference
    // leaves 691.
    ventana.EstablecerColores();
    // 10605 twips outer width.
    ventana.resize(10605 / 15 - (ventana.frameGeometry().width() - ventana.width()), ventana.height());
}

void AplicarSkin(frmMain& ventana) {
    (void)ventana;
}

void AplicarSkinBotones(frmMain& ventana) {
    (void)ventana;
}

void ColorearTextos(frmMain& ventana, ColorWin color) {
    (void)ventana;
    (void)color;
}

void AplicarTextosIdioma(frmMain& ventana) {
    (void)ventana;
}
