/*
 * Sets the program's own step 1 controls (the heads and pages spin boxes, the two title bands and
 * the path box) to the chosen source. The counts can also be read and written as text. Each
 * function works directly on the controls passed in.
 */
#include "app/Paso1Propios.h"

#include "app/ControlesMain.h"
#include "core/base/Look.h"
#include "platform/QuillEditHost.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/upDown/upDown.h"

#include <QLabel>

namespace {
constexpr ColorWin kGris = 0x00C0C0C0;
constexpr ColorWin kBlanco = 0x00FFFFFF;

// A band that does not exist is skipped.
void colorearBanda(bxTitulo* banda, ColorWin relleno, ColorWin texto, ColorWin borde) {
    if (banda) {
        banda->setFillColor(relleno);
        banda->setForeColor(texto);
        banda->setBorderColor(borde);
    }
}
} // namespace

void AjustarPropiosPaso1(ControlesMain& c, bool existente) {
    if (existente) {
        c.txFolder->setEnabled(true);
        // An existing file shows both bands with grey text and border on the light fill, and locks
        // the count boxes.
        colorearBanda(c.bxFrame5, ColorClaro(), kGris, kGris);
        colorearBanda(c.bxFrame6, ColorClaro(), kGris, kGris);
        c.upPag->setEnabled(false);
        c.upCabezas->setEnabled(false);
        c.txFolder->setBorderColor(ColorOscuro());
    } else {
        // The counts are reset before their boxes are enabled, so a new project never starts with
        // a loaded file's numbers.
        c.upCabezas->setText(QStringLiteral("0"));
        c.upPag->setText(QStringLiteral("1"));
        c.txFolder->setEnabled(false);
        c.txFolder->setBorderColor(ColorMedio());
        colorearBanda(c.bxFrame5, ColorOscuro(), kBlanco, ColorOscuro());
        colorearBanda(c.bxFrame6, ColorOscuro(), kBlanco, ColorOscuro());
        c.upPag->setEnabled(true);
        c.upCabezas->setEnabled(true);
    }
}

bool HayCabezas(const ControlesMain& c) {
    // A new project starts at 0 heads, so Next stays off until the count reaches 1.
    return c.upCabezas->Value() >= 1;
}

void EnfocarCabezas(ControlesMain& c) {
    // A disabled box is not focused, so with an existing source the focus stays where it was.
    if (c.upCabezas->Enabled()) {
        c.upCabezas->setFocus();
    }
}

QString TextoCarpeta(const ControlesMain& c) {
    return c.txFolder->Text();
}

QString TextoCabezas(const ControlesMain& c) {
    return c.upCabezas->Text();
}

QString TextoPaginas(const ControlesMain& c) {
    return c.upPag->Text();
}

void setTextoCabezas(ControlesMain& c, const QString& texto) {
    c.upCabezas->setText(texto);
}

void setTextoPaginas(ControlesMain& c, const QString& texto) {
    c.upPag->setText(texto);
}

void HabilitarConteos(ControlesMain& c, bool habilitados) {
    // The labels change together with their boxes.
    c.lbPic11->setEnabled(habilitados);
    c.lbPic12->setEnabled(habilitados);
    c.upCabezas->setEnabled(habilitados);
    c.upPag->setEnabled(habilitados);
}
