// The program's application object as the last net: a run-time error that a handler lets through is
// shown as a message and the window goes on.
#include "aceptacion/Usuario.h"

#include "app/AplicacionOrvelle.h"
#include "core/base/ErrorEjecucion.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QRadioButton>
#include <memory>

std::unique_ptr<QApplication> CrearAplicacionPrueba(int& argc, char** argv) {
    return std::make_unique<AplicacionOrvelle>(argc, argv);
}

namespace {

using RedErrores = Usuario;

TEST_F(RedErrores, UnErrorQueEscapaDeUnManejadorSeMuestraYLaVentanaSigue) {
    ASSERT_TRUE(dynamic_cast<AplicacionOrvelle*>(QCoreApplication::instance()));
    // A handler with no trap of its own beside the window's: its overflow reaches the event dispatch.
    bool fallar = true;
    QObject::connect(c().Option1[0], &QRadioButton::toggled, ventana.get(), [&fallar](bool elegido) {
        if (elegido && fallar) {
            throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
        }
    });
    pulsar(c().Option1[0]);
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].texto, AplicacionOrvelle::TextoErrorEscapado("6- Overflow"));
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbCritical);
    EXPECT_FALSE(fin->terminado());

    // The job goes on in the same window.
    fallar = false;
    guion->limpiar();
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "3");
    EXPECT_EQ(c().lista->ListCount(), 2);
    siguiente();
    EXPECT_EQ(paso(), 2) << mensajes().toStdString();
}

} // namespace
