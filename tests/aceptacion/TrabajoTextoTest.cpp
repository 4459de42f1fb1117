#include "support/Usuario.h"

#include "platform/Portapapeles.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TrabajoTexto : public Usuario {
protected:
    // Step 4: ANSI output, the project saved; the closing question is the only message.
    void terminar(const QString& destino) {
        ASSERT_NO_FATAL_FAILURE(Usuario::terminar(destino, false, true));
        ASSERT_EQ(mostradosAlTerminar, 1u);
    }
};

TEST_F(TrabajoTexto, PastedSavedReopenedAndFinishedTheSame) {
    // A table of two fields and three pages, sized from the counts of step 1.
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    ASSERT_EQ(c<GrillaTexto>("Grid1")->Rows(), 4);
    ASSERT_EQ(c<GrillaTexto>("Grid1")->Cols(), 2);

    // A block from a spreadsheet: an empty cell and one of blanks only among the texts.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\r\nBeto\t\r\n  \tCusco\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    pulsar(c<QPushButton>("cmdPaste"));
    ASSERT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 1), "Cusco");

    siguiente();
    ASSERT_EQ(paso(), 3);
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("texto.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));
    EXPECT_TRUE(MismosBytes("texto.txt", txt));
    EXPECT_TRUE(MismosBytes("texto.wqz", carpeta->ruta("texto.wqz")));

    // A new run reopens the project from the File menu and finishes it again.
    reiniciar();
    dialogos->elegir(carpeta->ruta("texto.wqz"));
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    EXPECT_TRUE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_TRUE(c<QRadioButton>("Option2", 1)->isChecked());
    EXPECT_EQ(ventana->windowTitle(), "texto.wqz - Orvelle");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado());
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 1), "Campo2");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "Lima");
    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString otra = carpeta->ruta("texto2.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(otra));
    EXPECT_TRUE(MismosBytes("texto.txt", otra));
    // The row whose first cell holds blanks only is kept between quotes: it comes back as it was.
    EXPECT_TRUE(MismosBytes("texto.wqz", carpeta->ruta("texto2.wqz")));
}

TEST_F(TrabajoTexto, OnlyTheRecordsCheckedInThePreviewAreWritten) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\r\nBeto\t\r\n  \tCusco\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    pulsar(c<QPushButton>("cmdPaste"));
    siguiente();
    ASSERT_EQ(paso(), 3);
    // The odd records only: the second one is left out.
    pulsar(c<QPushButton>("btSelImpar"));
    ASSERT_FALSE(c<ListaReporte>("LWPrevia")->marcado(2));
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("texto.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));
    QByteArray esperado = leerArchivo(rutaDatosPrueba("e2e/texto.txt"));
    esperado.replace("\\Beto\\\\\xA0\\\r\n", "");
    EXPECT_EQ(leerArchivo(txt), esperado);
    EXPECT_TRUE(leerArchivo(carpeta->ruta("texto.wqz")).contains("check=|S|N|S"));
}

TEST_F(TrabajoTexto, AProjectDeletedAfterOpeningGoesOnWithWhatWasRead) {
    const QString ruta =
        carpeta->escribir("lista.wqz", "[General]\r\nTipo=Texto\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\n"
                                       "Nombre=Nombre\r\n[1]\r\nNombre=Ciudad\r\n[Grid]\r\nfila 1=Ana\\Lima\r\n"
                                       "fila 2=Beto\\\r\nfila 3=\\Cusco\r\ncheck=|S|N|S\r\n");
    dialogos->elegir(ruta);
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    ASSERT_TRUE(QFile::remove(ruta));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 1), "Ciudad");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "Lima");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 0), "Beto");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 1), "Cusco");
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
    EXPECT_TRUE(c<ListaReporte>("LWPrevia")->marcado(1));
    EXPECT_FALSE(c<ListaReporte>("LWPrevia")->marcado(2));
    EXPECT_TRUE(c<ListaReporte>("LWPrevia")->marcado(3));
}

TEST_F(TrabajoTexto, ASmallFileAnnouncingTheLargestTableDoesNotExhaustMemory) {
    // 72 bytes that announce 99,999 pages of 9,999 fields, name none of them and hold two cells: the
    // program calls it damaged and ends. Tests record the end instead, so loading goes on as far as it
    // can, and the table must take room only for what the file holds.
    const QString ruta = carpeta->escribir("limites.wqz", leerArchivo(rutaDatosPrueba("proyectos/limites.wqz")));
    dialogos->elegir(ruta);
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    EXPECT_TRUE(fin->terminado());
    EXPECT_TRUE(mensajes().contains(QStringLiteral("Archivo de configuraci\u00F3n da\u00F1ado")))
        << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Rows(), 100000);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 9999);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "b");
    EXPECT_LE(c<GrillaTexto>("Grid1")->modelo().tabla().celdasGuardadas(), 2 + 9999);
}

TEST_F(TrabajoTexto, ATableAtTheLimitsOpensWithTheCellsItHas) {
    // A text job at the limits: every field named, 99,999 pages of which three hold text.
    QByteArray archivo("[General]\r\nTipo=Texto\r\nCabezas=9999\r\nPaginas=99999\r\n");
    for (int i = 0; i < 9999; ++i) {
        archivo += "[" + QByteArray::number(i) + "]\r\nNombre=C" + QByteArray::number(i + 1) + "\r\n";
    }
    archivo += "[Grid]\r\nfila 1=a\\b\r\nfila 500=\\x\r\nfila 99999=" + QByteArray(9998, '\\') + "z\r\ncheck=\r\n";
    const QString ruta = carpeta->escribir("limites.wqz", archivo);
    dialogos->elegir(ruta);
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Rows(), 100000);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 9999);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 9998), "C9999");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "b");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(500, 1), "x");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(99999, 9998), "z");
    // The field names, and the four cells of the file.
    EXPECT_EQ(c<GrillaTexto>("Grid1")->modelo().tabla().celdasGuardadas(), 9999 + 4);
}

} // namespace
