#pragma once

#include "pantalla/EntradaReal.h"
#include "support/Usuario.h"

// A test on the private X display: the main window as the program assembles it (Usuario's window, with
// message boxes and file dialogs recorded), shown, mapped and active under the window manager before the
// test body runs. Drive the behaviour under test with EntradaReal; Usuario's helpers (synthesized input)
// are fine for getting there.
class PantallaReal : public Usuario {
protected:
    void SetUp() override {
        Usuario::SetUp();
        ASSERT_TRUE(EntradaReal::mostrarActiva(ventana.get())) << "the main window was not mapped and activated";
    }
    void TearDown() override {
        EntradaReal::cerrarOtraVentana();
        Usuario::TearDown();
    }

    // A fresh main window, as a new run opens it, shown and active.
    void reabrir() {
        reiniciar();
        ASSERT_TRUE(EntradaReal::mostrarActiva(ventana.get())) << "the main window was not mapped and activated";
    }
};
