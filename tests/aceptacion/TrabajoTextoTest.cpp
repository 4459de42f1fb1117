#include "aceptacion/Usuario.h"

#include "controls/ctAsitente/ctAsitente.h"
#include "controls/upDown/upDown.h"
#include "output/GrillaTexto.h"
#include "output/ListaReporte.h"
#include "platform/Portapapeles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TrabajoTexto : public Usuario {
protected:
    void terminar(const QString& destino) {
        escribir(c().txPath, destino);
        if (c().Check1->isChecked()) {
            pulsar(c().Check1);
        }
        if (!c().Check3->isChecked()) {
            pulsar(c().Check3);
        }
        guion->limpiar();
        guion->responder(vbNo);
        finalizar();
        ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
        guion->limpiar();
    }
};

TEST_F(TrabajoTexto, PegadoGuardadoReabiertoYTerminadoIgual) {
    // A table of two fields and three pages, sized from the counts of step 1.
    pulsar(c().Option1[0]);
    pulsar(c().Option2[1]);
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "3");
    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_EQ(c().Grid1->Rows(), 4);
    ASSERT_EQ(c().Grid1->Cols(), 2);

    // A block from a spreadsheet: an empty cell and one of blanks only among the texts.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\r\nBeto\t\r\n  \tCusco\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    pulsar(c().cmdPaste);
    ASSERT_EQ(c().Grid1->TextMatrix(3, 1), "Cusco");

    siguiente();
    ASSERT_EQ(paso(), 3);
    EXPECT_EQ(c().LWPrevia->cantidad(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("texto.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));
    EXPECT_TRUE(MismosBytes("texto.txt", txt));
    EXPECT_TRUE(MismosBytes("texto.wqz", carpeta->ruta("texto.wqz")));

    // A new run reopens the project from the File menu and finishes it again.
    reiniciar();
    dialogos->elegir(carpeta->ruta("texto.wqz"));
    c().mnuAbrir->trigger();
    procesar();
    EXPECT_TRUE(c().Option1[1]->isChecked());
    EXPECT_TRUE(c().Option2[1]->isChecked());
    EXPECT_EQ(ventana->windowTitle(), "texto.wqz - Orvelle");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado());
    EXPECT_EQ(c().Grid1->TextMatrix(0, 1), "Campo2");
    EXPECT_EQ(c().Grid1->TextMatrix(1, 1), "Lima");
    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString otra = carpeta->ruta("texto2.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(otra));
    EXPECT_TRUE(MismosBytes("texto.txt", otra));
    // A row value loses its outer blanks when read back, so the blank-only cell comes back empty; both
    // are written to the merge file as one no-break space.
    EXPECT_TRUE(MismosBytes("texto2.wqz", carpeta->ruta("texto2.wqz")));
}

} // namespace
