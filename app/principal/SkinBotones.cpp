#include "app/principal/EnlaceApariencia.h"

#include "app/look/frmSkin.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/frmMain.h"
#include "core/base/Seguir.h"

#include <QPushButton>

void AplicarSkinBotones(frmMain& ventana) {
    // Each page names the skin of its own buttons; a button whose skin fails is skipped like any failing step.
    const auto skin = [](QPushButton* boton, const char* elemento) {
        seguir([&] { frmSkin::Skin1().ApplySkinByName(boton, QString::fromLatin1(elemento)); });
    };
    ventana.paso1().AplicarSkinBotones(skin);
    ventana.paso2().AplicarSkinBotones(skin);
    ventana.paso3().AplicarSkinBotones(skin);
    ventana.paso4().AplicarSkinBotones(skin);
}

void ColorearTextos(frmMain& ventana, std::optional<ColorWin> color) {
    // The window's own texts (the status line) lie in the panel of the step shown, which colours them.
    ventana.paso1().ColorearTextos(color);
    ventana.paso2().ColorearTextos(color);
    ventana.paso3().ColorearTextos(color);
    ventana.paso4().ColorearTextos(color);
}
