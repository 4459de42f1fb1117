#include "pantalla/EntradaReal.h"
#include "pantalla/PantallaPrivada.h"
#include "support/CarpetaTemporal.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

// The real-display tests' main: a private X server with a window manager for this process, the xcb platform
// on it, the tests, and both processes ended before returning.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the build does it) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    PantallaPrivada pantalla;
    QString error;
    if (!pantalla.iniciar(error)) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The platform's own look: no desktop theme of the machine that runs the tests.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_SCALE_FACTOR");
    // Off the session bus of whoever runs the tests: the display is private, and libdbus keeps a buffer of a
    // failed connection that LeakSanitizer reports.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    CarpetaTemporal::prepararEntornoDePrueba();
    int resultado = 1;
    {
        QApplication app(argc, argv);
        resultado = RUN_ALL_TESTS();
        // Before the server goes: the connections must not see it vanish.
        EntradaReal::cerrarConexion();
    }
    pantalla.terminar();
    return resultado;
}
