/*
 * Skins the main window's named push buttons and colours its texts. AplicarSkinBotones finds each
 * button by name under the window's client area and passes it, with its element name, to the
 * single Skin that frmSkin::Skin1 holds. ColorearTextos colours the window's own named text
 * controls and then has step 1 and step 2 colour theirs, so both pages must already be built.
 */
#include "app/principal/EnlaceApariencia.h"

#include "app/look/frmSkin.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/principal/frmMain.h"
#include "core/base/Seguir.h"
#include "platform/QuillEditHost.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

void AplicarSkinBotones(frmMain& ventana) {
    // The pages' buttons go by their names: the skin is named per button, in this order.
    auto boton = [&ventana](const char* nombre) {
        return controlRequerido<QPushButton>(ventana.cliente(), QString::fromLatin1(nombre));
    };
    // Every name is looked up while this array is built, before the first skin is applied. Several
    // buttons share an element: btFolder and btCarpeta both use folder, and the three Command
    // buttons all use BotonAzul.
    const std::pair<QPushButton*, const char*> botones[] = {
        {boton("btExaminar"), "guardar"}, {boton("btFolder"), "folder"},    {boton("btCarpeta"), "folder"},
        {boton("btEdit"), "edit"},        {boton("btSel"), "selecionar"},   {boton("btDes"), "deselecionar"},
        {boton("btInv"), "invertir"},     {boton("btSel1"), "selecionar"},  {boton("btDes1"), "deselecionar"},
        {boton("btInv1"), "invertir"},    {boton("btSelPar"), "par"},       {boton("btSelImpar"), "impar"},
        {boton("btSelCada"), "cada"},     {boton("btVol"), "sentido"},      {boton("btDel"), "borrar"},
        {boton("btMed"), "medios"},       {boton("cmdCut"), "cortar"},      {boton("cmdCopy"), "copiar"},
        {boton("cmdPaste"), "pegar"},     {boton("cmdDelete"), "delete"},   {boton("cmdExcel"), "excel"},
        {boton("Command3"), "BotonAzul"}, {boton("Command4"), "BotonAzul"}, {boton("Command5"), "BotonAzul"},
    };
    for (const auto& par : botones) {
        // A button whose skin fails is skipped like any failing step.
        seguir([&] { frmSkin::Skin1().ApplySkinByName(par.first, QString::fromLatin1(par.second)); });
    }
}

void ColorearTextos(frmMain& ventana, std::optional<ColorWin> color) {
    // Without a colour the controls here get 0. Step 1 still receives the optional itself, so it
    // can tell the two cases apart.
    const ColorWin texto = color.value_or(0);
    for (QWidget* w : ventana.cliente()->findChildren<QWidget*>()) {
        if (!esControlConNombre(w)) {
            continue;
        }
        // Only labels, radio buttons, check boxes and report lists change colour; other named
        // controls keep theirs.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<ListaReporte*>(w)) {
            seguir([&] { setColorTexto(w, texto); });
        }
    }
    ventana.paso1().ColorearTextos(color);
    ventana.paso2().ColorearTextos();
}
