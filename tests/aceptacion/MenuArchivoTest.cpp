// The File menu and step 1's folder button, driven as the user drives them: nothing of a job is lost on the
// way, and nothing of a previous job is written again.
#include "support/Usuario.h"

#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class MenuArchivo : public Usuario {
protected:
    QString proyectoTexto() {
        return carpeta->escribir("lista.wqz", "[General]\r\nTipo=Texto\r\nCabezas=2\r\nPaginas=2\r\n[0]\r\n"
                                              "Nombre=Nombre\r\n[1]\r\nNombre=Ciudad\r\n[Grid]\r\n"
                                              "fila 1=Ana\\Lima\r\nfila 2=Beto\\\r\n");
    }
    // Types into a cell of the table and leaves it with Enter.
    void escribirCelda(int fila, int columna, const QString& texto) {
        ASSERT_NO_FATAL_FAILURE(pulsarCelda(fila, columna));
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        procesar();
        ASSERT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(fila, columna), texto);
    }
    // A new dynamic-text job of two fields and two pages, one cell typed, taken to step 4 with a destination.
    void trabajoTextoHastaElFinal() {
        ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 2));
        ASSERT_NO_FATAL_FAILURE(escribirCelda(1, 0, "Ana"));
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        escribir(c<QLineEdit>("txPath"), carpeta->ruta("anterior.txt"));
        ASSERT_TRUE(c<ctAsitente>("ct")->btFinalEnabled());
    }
    // A new dynamic-text job of three fields and four pages, every cell typed, left at step 2.
    void trabajoTextoLleno() {
        ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(3, 4));
        for (int fila = 1; fila <= 4; ++fila) {
            for (int columna = 0; columna < 3; ++columna) {
                ASSERT_NO_FATAL_FAILURE(
                    escribirCelda(fila, columna, QStringLiteral("viejo%1%2").arg(fila).arg(columna)));
            }
        }
    }
    // A copy of a project of the acceptance data, opened from the File menu.
    void abrirDeDatos(const QString& nombre) {
        const QString ruta = carpeta->escribir(nombre, leerArchivo(rutaDatosPrueba(QStringLiteral("e2e/") + nombre)));
        dialogos->elegir(ruta);
        c<QAction>("mnuAbrir")->trigger();
        procesar();
    }
};

// A smaller project than the job before it: rows it leaves empty and a row with fewer cells than fields
// must not keep that job's cells, in the table or in the merge file. Nor do cells typed into those rows
// survive going back to step 1, which loads the file again.
TEST_F(MenuArchivo, OpeningATextProjectStartsFromAnEmptyTable) {
    enum class Antes { Escrito, Abierto, MismoEditado };
    for (const Antes antes : {Antes::Escrito, Antes::Abierto, Antes::MismoEditado}) {
        SCOPED_TRACE(antes == Antes::Escrito   ? "after a typed job"
                     : antes == Antes::Abierto ? "after an opened project"
                                               : "back to step 1 after editing it");
        reiniciar();
        switch (antes) {
        case Antes::Escrito:
            ASSERT_NO_FATAL_FAILURE(trabajoTextoLleno());
            abrirDeDatos("corto.wqz");
            break;
        case Antes::Abierto:
            abrirDeDatos("texto.wqz");
            siguiente();
            ASSERT_EQ(paso(), 2) << mensajes().toStdString();
            ASSERT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 1), "Cusco");
            abrirDeDatos("corto.wqz");
            break;
        case Antes::MismoEditado:
            abrirDeDatos("corto.wqz");
            siguiente();
            ASSERT_EQ(paso(), 2) << mensajes().toStdString();
            ASSERT_NO_FATAL_FAILURE(escribirCelda(2, 1, "Lima"));
            ASSERT_NO_FATAL_FAILURE(escribirCelda(3, 0, "Zoe"));
            pulsar(c<ctAsitente>("ct")->btAnterior());
            ASSERT_EQ(paso(), 1) << mensajes().toStdString();
            break;
        }

        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 2);
        EXPECT_EQ(c<GrillaTexto>("Grid1")->Rows(), 4);
        EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 1), QString());
        EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 0), QString());
        EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 1), QString());
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        const QString salida = carpeta->ruta(QStringLiteral("corto%1.txt").arg(int(antes)));
        ASSERT_NO_FATAL_FAILURE(terminar(salida, false, true));
        ASSERT_EQ(mostradosAlTerminar, 1u); // the closing question alone: the file was written
        EXPECT_TRUE(MismosBytes("corto.txt", salida));
    }
}

TEST_F(MenuArchivo, ANumericProjectOpenedAfterATextJobLeavesNoCellForANewTextJob) {
    ASSERT_NO_FATAL_FAILURE(trabajoTextoLleno());
    abrirDeDatos("numerico.vqz");
    ASSERT_TRUE(c<QRadioButton>("Option1", 1)->isChecked());
    ASSERT_TRUE(c<QRadioButton>("Option2", 0)->isChecked());

    // The user turns to a new dynamic-text job of the same size as the first one.
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(3, 4));
    ASSERT_EQ(c<GrillaTexto>("Grid1")->Rows(), 5);
    ASSERT_EQ(c<GrillaTexto>("Grid1")->Cols(), 3);
    for (int fila = 1; fila <= 4; ++fila) {
        for (int columna = 0; columna < 3; ++columna) {
            EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(fila, columna), QString()) << fila << "," << columna;
        }
    }
}

TEST_F(MenuArchivo, OpenCancelledAtTheLastStepKeepsTheStepAndTheEditedTable) {
    dialogos->elegir(proyectoTexto());
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_NO_FATAL_FAILURE(escribirCelda(2, 1, "Zoe"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const QString salida = carpeta->ruta("salida.txt");
    escribir(c<QLineEdit>("txPath"), salida);
    const bool atras = c<ctAsitente>("ct")->btAnteriorEnabled();
    const bool adelante = c<ctAsitente>("ct")->btSiguienteEnabled();
    ASSERT_TRUE(c<ctAsitente>("ct")->btFinalEnabled());
    const QString titulo = ventana->windowTitle();

    c<QAction>("mnuAbrir")->trigger(); // the dialog is cancelled
    procesar();
    ASSERT_EQ(dialogos->mostrados().size(), 2u);
    EXPECT_EQ(paso(), 4);
    EXPECT_FALSE(c<PictureBox>("fr", 4)->isHidden());
    EXPECT_TRUE(c<PictureBox>("fr", 1)->isHidden());
    EXPECT_EQ(c<ctAsitente>("ct")->btAnteriorEnabled(), atras);
    EXPECT_EQ(c<ctAsitente>("ct")->btSiguienteEnabled(), adelante);
    EXPECT_TRUE(c<ctAsitente>("ct")->btFinalEnabled());
    EXPECT_EQ(ventana->windowTitle(), titulo);
    EXPECT_EQ(c<QLineEdit>("txPath")->text(), salida);

    // Finishing writes the table as edited.
    ASSERT_NO_FATAL_FAILURE(terminar(salida, false, true));
    const QByteArray escrito = leerArchivo(salida);
    EXPECT_TRUE(escrito.contains("Zoe")) << escrito.toStdString();
}

TEST_F(MenuArchivo, NewFromTheMenuDisablesFinishAndStartsAnEmptyTable) {
    for (const QString& menu : {QStringLiteral("mnuNum"), QStringLiteral("mnuTexto")}) {
        SCOPED_TRACE(menu == QStringLiteral("mnuNum") ? "numeric" : "dynamic text");
        reiniciar();
        ASSERT_NO_FATAL_FAILURE(trabajoTextoHastaElFinal());
        c<QAction>(menu)->trigger();
        procesar();
        EXPECT_FALSE(c<ctAsitente>("ct")->btFinalEnabled());

        // A dynamic-text job of the same size shows none of the previous job's cells.
        if (!c<QRadioButton>("Option2", 1)->isChecked()) {
            pulsar(c<QRadioButton>("Option2", 1));
        }
        escribir(c<upDown>("upCabezas"), "2");
        escribir(c<upDown>("upPag"), "2");
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        for (int fila = 1; fila <= 2; ++fila) {
            for (int columna = 0; columna < 2; ++columna) {
                EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(fila, columna), QString()) << fila << "," << columna;
            }
        }
    }
}

TEST_F(MenuArchivo, FolderButtonBeforeAnySourceOpensTheFileAsAnExistingProject) {
    ASSERT_FALSE(c<QRadioButton>("Option1", 0)->isChecked());
    ASSERT_FALSE(c<QRadioButton>("Option1", 1)->isChecked());
    pulsar(c<QPushButton>("btFolder")); // cancelled: nothing changes
    EXPECT_FALSE(c<QRadioButton>("Option1", 0)->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());

    dialogos->elegir(proyectoTexto());
    pulsar(c<QPushButton>("btFolder"));
    EXPECT_TRUE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_TRUE(c<QRadioButton>("Option2", 1)->isChecked());
    EXPECT_EQ(ventana->windowTitle(), "lista.wqz - Orvelle");
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 1), "Ciudad");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "Lima");
}

TEST_F(MenuArchivo, ChoosingTheExistingFileAgainTakesTheFileInTheBox) {
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(proyectoTexto());
    pulsar(c<QPushButton>("btFolder"));
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    pulsar(c<QRadioButton>("Option1", 0));
    ASSERT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());

    pulsar(c<QRadioButton>("Option1", 1));
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<QRadioButton>("Option2", 1)->isChecked());
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 2);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), "Lima");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 0), "Beto");
}

} // namespace
