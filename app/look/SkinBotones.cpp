#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/frmSkin.h"
#include "app/look/ColoresControl.h"
#include "platform/QuillEditHost.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace {
// Runs one step; a failing step is skipped and the next one runs.
template <typename F> void seguir(F&& paso) {
    try {
        std::forward<F>(paso)();
    } catch (...) {
    }
}
} // namespace

void AplicarSkinBotones(frmMain& ventana) {
    const ControlesMain& c = ventana.controles();
    // The buttons of steps 3 and 4 are their pages' own: the rule reaches them by name in their panels,
    // keeping the one order in which every button takes its skin.
    const auto b3 = [&c](const char* nombre) {
        return buscarControl<QPushButton>(c.fr[3], QString::fromLatin1(nombre));
    };
    const auto b4 = [&c](const char* nombre) {
        return buscarControl<QPushButton>(c.fr[4], QString::fromLatin1(nombre));
    };
    const std::pair<QPushButton*, const char*> botones[] = {
        {b4("btExaminar"), "guardar"},  {c.btFolder, "folder"},
        {b4("btCarpeta"), "folder"},    {c.btEdit, "edit"},
        {c.btSel, "selecionar"},        {c.btDes, "deselecionar"},
        {c.btInv, "invertir"},          {b3("btSel1"), "selecionar"},
        {b3("btDes1"), "deselecionar"}, {b3("btInv1"), "invertir"},
        {b3("btSelPar"), "par"},        {b3("btSelImpar"), "impar"},
        {b3("btSelCada"), "cada"},      {b3("btVol"), "sentido"},
        {b3("btDel"), "borrar"},        {b3("btMed"), "medios"},
        {c.cmdCut, "cortar"},           {c.cmdCopy, "copiar"},
        {c.cmdPaste, "pegar"},          {c.cmdDelete, "delete"},
        {c.cmdExcel, "excel"},          {b4("Command3"), "BotonAzul"},
        {b4("Command4"), "BotonAzul"},  {b4("Command5"), "BotonAzul"},
    };
    for (const auto& par : botones) {
        // A missing button is skipped like any failing step.
        if (par.first) {
            seguir([&] { frmSkin::Skin1().ApplySkinByName(par.first, QString::fromLatin1(par.second)); });
        }
    }
}

void ColorearTextos(frmMain& ventana, std::optional<ColorWin> color) {
    ControlesMain& c = ventana.controles();
    const ColorWin texto = color.value_or(0);
    for (QWidget* w : ventana.cliente()->findChildren<QWidget*>()) {
        if (!esControlConNombre(w)) {
            continue;
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<ListaReporte*>(w)) {
            seguir([&] { setColorTexto(w, texto); });
        }
    }
    if (color) {
        seguir([&] { setColorTexto(c.txFolder, *color); });
    }
    seguir([&] { setColorTexto(c.chEspecial, 255); });
    for (QRadioButton* opcion : c.Option4) {
        seguir([&] { setColorTexto(opcion, 0x808080); });
    }
}
