// The program's application object as the last net: a run-time error that a handler lets through is
// shown as a message and the window goes on.
#include "support/Usuario.h"

#include "app/AplicacionOrvelle.h"
#include "core/base/ErrorEjecucion.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

std::unique_ptr<QApplication> CrearAplicacionPrueba(int& argc, char** argv) {
    return std::make_unique<AplicacionOrvelle>(argc, argv);
}

namespace {

using RedErrores = Usuario;

TEST_F(RedErrores, AnErrorEscapingAHandlerIsShownAndTheWindowGoesOn) {
    ASSERT_TRUE(dynamic_cast<AplicacionOrvelle*>(QCoreApplication::instance()));
    // A handler of the window with no trap of its own: its overflow reaches the event dispatch. A timer's
    // handler, as Qt's own input code (built without unwinding) would lose its event objects to a throw.
    QTimer reloj(ventana.get());
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, ventana.get(),
                     [] { throw ErrorEjecucion(ErrorEjecucion::Desbordamiento); });
    reloj.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&reloj] { return !reloj.isActive(); }));
    procesar();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].texto, AplicacionOrvelle::TextoErrorEscapado("6- Overflow"));
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbCritical);
    EXPECT_FALSE(fin->terminado());

    // The job goes on in the same window.
    guion->limpiar();
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "3");
    EXPECT_EQ(c<McListBox>("lista")->ListCount(), 2);
    siguiente();
    EXPECT_EQ(paso(), 2) << mensajes().toStdString();
}

} // namespace
