// Next and Finish through the assembled window follow the job state: after each thing the user does, the bar
// shows what the shown page answers from the state, and the page's answer is the state's rule.
#include "support/Usuario.h"

#include "app/paso1/Paso1.h"
#include "app/paso1/PasoUnoCompleto.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/PasoDosCompleto.h"
#include "app/paso4/Paso4.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class BotonesSegunEstado : public Usuario {
protected:
    const EstadoTrabajo& estado() const { return ventana->estado(); }
    bool siguienteActivo() const { return c<ctAsitente>("ct")->btSiguienteEnabled(); }
    bool finalActivo() const { return c<ctAsitente>("ct")->btFinalEnabled(); }
    QString proyectoNumerico() {
        return carpeta->escribir("abierto.vqz", leerArchivo(rutaDatosPrueba(QStringLiteral("e2e/numerico.vqz"))));
    }
    void abrirPorMenu(const QString& ruta) {
        dialogos->elegir(ruta);
        c<QAction>("mnuAbrir")->trigger();
        procesar();
    }
    // Step 2's Next shows the page's answer, and the answer is the state's.
    void pasoDosEs(bool completo) {
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        EXPECT_EQ(PasoDosCompleto(estado()), completo);
        EXPECT_EQ(ventana->paso2().isComplete(), completo);
        EXPECT_EQ(siguienteActivo(), completo) << mensajes().toStdString();
    }
};

// Apply that covers the pages makes step 2 complete; clearing the values makes it incomplete again.
TEST_F(BotonesSegunEstado, StepTwoOfANumericJobFollowsApplyAndClear) {
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(2, 5));
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(false));
    ASSERT_NO_FATAL_FAILURE(rangoManual(0, 1, 5));
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(false));
    ASSERT_NO_FATAL_FAILURE(rangoManual(1, 6, 10));
    EXPECT_TRUE(estado().mRangosAMano);
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(true));
    guion->responder(vbYes);
    pulsar(c<QPushButton>("btLimpiar"));
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(false));
}

// A job left half assigned at step 2 is no more complete for having gone back to step 1 and on again.
TEST_F(BotonesSegunEstado, AHalfAssignedJobReenteredAtStepTwoCannotGoOn) {
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(2, 5));
    ASSERT_NO_FATAL_FAILURE(rangoManual(0, 1, 5));
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(false));
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 1) << mensajes().toStdString();
    EXPECT_TRUE(siguienteActivo());
    siguiente();
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(false));
}

// An opened project fills the job state first and step 1 shows it: the counts are the file's in the state and
// in the boxes, and Next follows whether the path names the project taken.
TEST_F(BotonesSegunEstado, StepOneOfAnOpenedProjectShowsTheStateAndFollowsThePath) {
    const QString ruta = proyectoNumerico();
    abrirPorMenu(ruta);
    ASSERT_EQ(paso(), 0) << mensajes().toStdString();
    EXPECT_EQ(estado().mConteoCabezas.texto(), "3");
    EXPECT_EQ(estado().mConteoPaginas.texto(), "5");
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), "3");
    EXPECT_EQ(c<upDown>("upPag")->Text(), "5");
    EXPECT_TRUE(estado().mProyectoAdoptado);
    EXPECT_TRUE(PasoUnoCompleto(estado()));
    EXPECT_TRUE(siguienteActivo());

    escribirCarpeta(carpeta->ruta("no.vqz"));
    EXPECT_FALSE(estado().mProyectoAdoptado);
    EXPECT_FALSE(ventana->paso1().isComplete());
    EXPECT_FALSE(siguienteActivo());

    escribirCarpeta(ruta);
    EXPECT_TRUE(ventana->paso1().isComplete());
    EXPECT_TRUE(siguienteActivo());
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    procesar(150);
    ASSERT_NO_FATAL_FAILURE(pasoDosEs(true));
}

// Finish at step 4 follows the destination in the job state: a path other than the project's enables it, an
// empty one or the project file itself does not, and a write done waits for a new path.
TEST_F(BotonesSegunEstado, FinishFollowsTheDestinationAndTheWrite) {
    const QString ruta = proyectoNumerico();
    abrirPorMenu(ruta);
    siguiente();
    procesar(150);
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    QLineEdit* txPath = c<QLineEdit>("txPath");
    EXPECT_EQ(estado().mDestino.ruta, txPath->text());
    EXPECT_TRUE(finalActivo());

    struct Caso {
        const char* estado;
        QString ruta;
        bool final;
    };
    const Caso casos[] = {
        {"emptied", QString(), false},
        {"the project file itself", ruta, false},
        {"another path", carpeta->ruta("salida.txt"), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estado);
        escribir(txPath, caso.ruta);
        EXPECT_EQ(estado().mDestino.ruta, caso.ruta);
        EXPECT_EQ(ventana->paso4().puedeTerminar(), caso.final);
        EXPECT_EQ(finalActivo(), caso.final);
    }

    guion->responder(vbNo);
    finalizar();
    EXPECT_EQ(estado().mDestino.escritura, EscrituraDestino::Escrita) << mensajes().toStdString();
    EXPECT_FALSE(finalActivo());
    escribir(txPath, carpeta->ruta("otra.txt"));
    EXPECT_TRUE(finalActivo());
}

// A new job after an opened project reaches step 4 with no destination: Finish has nothing to write.
TEST_F(BotonesSegunEstado, ANewJobAfterAnOpenedProjectCannotFinishWithoutADestination) {
    abrirPorMenu(proyectoNumerico());
    pulsar(c<QRadioButton>("Option1", 0));
    // The opened project's copies field is not this job's.
    if (c<QCheckBox>("chEspecial")->isChecked()) {
        pulsar(c<QCheckBox>("chEspecial"));
    }
    escribir(c<upDown>("upCabezas"), "1");
    escribir(c<upDown>("upPag"), "4");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_NO_FATAL_FAILURE(numerarPrimeraCabeza());
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    ASSERT_TRUE(c<QLineEdit>("txPath")->text().isEmpty());
    EXPECT_FALSE(ventana->paso4().puedeTerminar());
    EXPECT_FALSE(finalActivo());
}

} // namespace
