#include "support/CarpetaTemporal.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// The application of the test process; a test program that needs the program's own gives it here.
__attribute__((weak)) std::unique_ptr<QApplication> CrearAplicacionPrueba(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Every test process keeps its settings, registry and data files in a folder of its own.
    CarpetaTemporal::prepararEntornoDePrueba();
    const std::unique_ptr<QApplication> app = CrearAplicacionPrueba(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
