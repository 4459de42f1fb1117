#include "MedidorTextos.h"

#include <QAction>

namespace {

// A language chosen from the menu that applies at once, at each step: nothing of the old one stays.
using LanguageSwitch = MedidorTextos;

TEST_F(LanguageSwitch, AnImmediateSwitchRedrawsEveryVisibleText) {
    abrirEn("vqzEsp.ini");
    const auto cambiar = [this](const char* nuevo) {
        usarIdioma(nuevo);
        (archivo == QStringLiteral("vqzAle.ini") ? c<QAction>("mnuAle") : c<QAction>("mnuPor"))->trigger();
        procesar();
    };
    hastaPreviaNumerica(2, 4);
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    cambiar("vqzAle.ini");
    medir("step 3");
    estadoNombrado("step 3");
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 2);
    pulsarPestana(1);
    cambiar("vqzPor.ini");
    medir("step 2 manual");
    estadoNombrado("step 2 manual");
    pulsarPestana(0);
    medir("step 2 automatic");
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    cambiar("vqzAle.ini");
    medir("step 4");
    estadoNombrado("step 4");
}

} // namespace
