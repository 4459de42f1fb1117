#include "app/EnlaceApariencia.h"

#include "app/frmMain.h"
#include "app/frmSkin.h"
#include "app/look/ColoresControl.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "platform/QuillEditHost.h"
#include "widgets/ListaReporte/ListaReporte.h"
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
    // A missing button is skipped like any failing step.
    const auto aplicar = [](QPushButton* boton, const char* nombre) {
        if (boton) {
            seguir([&] { frmSkin::Skin1().ApplySkinByName(boton, QString::fromLatin1(nombre)); });
        }
    };
    ventana.paso4().AplicarSkinBotones(aplicar);
    const std::pair<QPushButton*, const char*> botones[] = {
        {c.btFolder, "folder"},  {c.btEdit, "edit"},    {c.btSel, "selecionar"}, {c.btDes, "deselecionar"},
        {c.btInv, "invertir"},   {c.cmdCut, "cortar"},  {c.cmdCopy, "copiar"},   {c.cmdPaste, "pegar"},
        {c.cmdDelete, "delete"}, {c.cmdExcel, "excel"},
    };
    for (const auto& [boton, nombre] : botones) {
        aplicar(boton, nombre);
    }
    ventana.paso3().AplicarSkinBotones(aplicar);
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
