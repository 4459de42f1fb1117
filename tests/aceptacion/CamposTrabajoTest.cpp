/*
 * Tests that a field's name, once set at step 1, is the one every later step shows. They cover
 * five cases: a rename, a return to step 1, a new heads count, a change of language, and an opened
 * project file. Each test drives the window through the Usuario helpers and then compares three
 * things: the job state (`e()`), the step 1 field list and, after Next, step 2's list and heads.
 * The fixture only reads and checks what the window shows. Every change goes through clicks and
 * typing.
 */
#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Step 1's field names as the user names them, and where each step takes them: the job state, the field
// list, step 2's head list and heads, the preview's columns and the merge file's header.
class CamposTrabajo : public Usuario {
protected:
    // A new numeric job of `cabezas` heads and `paginas` pages at step 1.
    void nuevoTrabajo(int cabezas, int paginas) {
        // The first choice of both option groups is clicked before the counts are typed, so the
        // counts land on the job those choices start.
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option2", 0));
        escribir(c<upDown>("upCabezas"), QString::number(cabezas));
        escribir(c<upDown>("upPag"), QString::number(paginas));
    }

    // Reads the rows from 0 to ListCount()-1 in order, so the result can be compared with an
    // expected QStringList item by item.
    static QStringList textos(const McListBox* lista) {
        QStringList t;
        for (int i = 0; i < lista->ListCount(); ++i) {
            t << lista->List(i);
        }
        return t;
    }

    // A null head gives an empty string instead of being skipped, so each name keeps the position
    // of its head in `e().mCabezas`.
    QStringList nombresCabezas() {
        QStringList n;
        for (const CabezaPtr& cabeza : e().mCabezas) {
            n << (cabeza ? cabeza->nombre() : QString());
        }
        return n;
    }

    // What the job keeps and what the field list shows are the same names.
    ::testing::AssertionResult camposSon(const QStringList& esperados) {
        // The job state is checked before the field list, and the failure message names the side
        // that differs and joins its names with '|'.
        if (NombresCampos(e()) != esperados) {
            return ::testing::AssertionFailure() << "job state: " << NombresCampos(e()).join(u'|').toStdString();
        }
        if (textos(c<McListBox>("lista")) != esperados) {
            return ::testing::AssertionFailure()
                   << "field list: " << textos(c<McListBox>("lista")).join(u'|').toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    // The preview's column titles after the record number.
    QStringList columnasPrevia() {
        const QHeaderView* cabecera = c<ListaReporte>("LWPrevia")->horizontalHeader();
        QStringList t;
        // Section 0 is skipped, so the result lines up with the field names, which do not include
        // the record number.
        for (int i = 1; i < cabecera->count(); ++i) {
            t << cabecera->model()->headerData(i, Qt::Horizontal).toString();
        }
        return t;
    }

    // On from step 2 to step 4 with the first head numbered by the series.
    void numerarYTerminar(const QString& destino) {
        ASSERT_NO_FATAL_FAILURE(numerarPrimeraCabeza());
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        // The column titles are read while the preview is shown and kept in `columnas`, so a test
        // can check them after Finish.
        columnas = columnasPrevia();
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        ASSERT_NO_FATAL_FAILURE(terminar(destino, false, false));
    }

    // The merge file's header line.
    static QByteArray cabeceraFusion(const QString& ruta) {
        // A file that is missing or cannot be opened gives an empty array, so the header
        // comparison then fails instead of crashing.
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        // The first line is read and thrown away. The second line, trimmed of its line ending, is
        // returned as the header.
        f.readLine();
        return f.readLine().trimmed();
    }

    QStringList columnas;
};

} // namespace

// Only the second field is renamed. The expected merge header wraps each name in backslashes and
// joins them with nothing in between: `\Campo1\\Ciudad\`.
TEST_F(CamposTrabajo, ARenamedFieldReachesTheHeadsThePreviewAndTheMergeHeader) {
    nuevoTrabajo(2, 3);
    ASSERT_TRUE(camposSon({"Campo1", "Campo2"}));
    ASSERT_NO_FATAL_FAILURE(renombrar(1, QStringLiteral("Ciudad")));
    EXPECT_TRUE(camposSon({"Campo1", "Ciudad"}));
    // Selecting the other row shows its own name, and leaves both as they are.
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista"), 0));
    EXPECT_EQ(c<QuillEditHost>("txEdit")->Text(), QStringLiteral("Campo1"));
    EXPECT_TRUE(camposSon({"Campo1", "Ciudad"}));

    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Ciudad"}));
    EXPECT_EQ(nombresCabezas(), (QStringList{"Campo1", "Ciudad"}));
    const QString destino = carpeta->ruta("renombrado.txt");
    ASSERT_NO_FATAL_FAILURE(numerarYTerminar(destino));
    EXPECT_EQ(columnas, (QStringList{"Campo1", "Ciudad"}));
    EXPECT_EQ(cabeceraFusion(destino), QByteArray("\\Campo1\\\\Ciudad\\"));
}

// The rename from the first visit to step 1 is still there after going back, and a second rename
// then adds to it. Step 2 shows both.
TEST_F(CamposTrabajo, BackAtStepOneTheRenamedFieldsStayAndStepTwoTakesTheNewName) {
    nuevoTrabajo(2, 3);
    ASSERT_NO_FATAL_FAILURE(renombrar(0, QStringLiteral("Nro")));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 1);
    EXPECT_TRUE(camposSon({"Nro", "Campo2"}));
    ASSERT_NO_FATAL_FAILURE(renombrar(1, QStringLiteral("Serie")));
    EXPECT_TRUE(camposSon({"Nro", "Serie"}));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Nro", "Serie"}));
    EXPECT_EQ(nombresCabezas(), (QStringList{"Nro", "Serie"}));
}

// With chEspecial on, kNombreEspecial is always the last field. Raising the heads count from 2 to
// 3 renames every field Campo1..Campo3, so "Ciudad" is gone, and the copies field moves to index 3
// with its icon.
TEST_F(CamposTrabajo, ChangingTheHeadsCountAfterRenamingNamesTheFieldsAfresh) {
    nuevoTrabajo(2, 3);
    pulsar(c<QCheckBox>("chEspecial"));
    ASSERT_TRUE(camposSon({"Campo1", "Campo2", kNombreEspecial}));
    ASSERT_NO_FATAL_FAILURE(renombrar(1, QStringLiteral("Ciudad")));
    ASSERT_TRUE(camposSon({"Campo1", "Ciudad", kNombreEspecial}));
    escribir(c<upDown>("upCabezas"), "3");
    EXPECT_TRUE(camposSon({"Campo1", "Campo2", "Campo3", kNombreEspecial}));
    EXPECT_EQ(c<McListBox>("lista")->ListIcon(3), kIconoEspecial);
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Campo2", "Campo3", kNombreEspecial}));
    EXPECT_EQ(nombresCabezas(), (QStringList{"Campo1", "Campo2", "Campo3", kNombreEspecial}));

    // Fewer heads after renaming again: the copies field stays last, and no old name is left anywhere.
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 1);
    // Renaming the third field and then lowering the count to 1 must leave neither "Tercero" nor
    // "Campo2" in any list.
    ASSERT_NO_FATAL_FAILURE(renombrar(2, QStringLiteral("Tercero")));
    escribir(c<upDown>("upCabezas"), "1");
    EXPECT_TRUE(camposSon({"Campo1", kNombreEspecial}));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", kNombreEspecial}));
    EXPECT_EQ(nombresCabezas(), (QStringList{"Campo1", kNombreEspecial}));
}

// After the switch to the German file, the current names are only checked once the count changes.
// At that point all three are rebuilt as Feld1..Feld3.
TEST_F(CamposTrabajo, TheDefaultNamesFollowTheLanguageInForceWhenTheCountChanges) {
    nuevoTrabajo(2, 3);
    ASSERT_TRUE(camposSon({"Campo1", "Campo2"}));
    c<QAction>("mnuAle")->trigger();
    procesar();
    ASSERT_EQ(ArchivoLenguaje(), QStringLiteral("vqzAle.ini"));
    escribir(c<upDown>("upCabezas"), "3");
    EXPECT_TRUE(camposSon({"Feld1", "Feld2", "Feld3"}));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(nombresCabezas(), (QStringList{"Feld1", "Feld2", "Feld3"}));
}

TEST_F(CamposTrabajo, EachOpenedProjectBringsItsOwnNamesToStepTwo) {
    // This file has an ESPECIAL section, so opening it turns chEspecial on and adds the copies
    // field after Alfa and Beta.
    const QString primero =
        carpeta->escribir("primero.vqz", "[General]\r\nTipo=Numerico\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\n"
                                         "Nombre=Alfa\r\n[1]\r\nNombre=Beta\r\n[ESPECIAL]\r\nNombre=<ESPECIAL>\r\n");
    // The same heads count: the field list is filled again all the same.
    const QString segundo = carpeta->escribir(
        "segundo.vqz",
        "[General]\r\nTipo=Numerico\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\nNombre=Uno\r\n[1]\r\nNombre=Dos\r\n");
    // The second option of the first group is chosen before btFolder, and `dialogos->elegir` sets
    // the path the file dialog will return.
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(primero);
    pulsar(c<QPushButton>("btFolder"));
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    EXPECT_TRUE(camposSon({"Alfa", "Beta", kNombreEspecial}));
    EXPECT_EQ(c<McListBox>("lista")->ListIcon(2), kIconoEspecial);
    EXPECT_TRUE(c<QCheckBox>("chEspecial")->isChecked());

    dialogos->elegir(segundo);
    pulsar(c<QPushButton>("btFolder"));
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    EXPECT_TRUE(camposSon({"Uno", "Dos"}));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(nombresCabezas(), (QStringList{"Uno", "Dos"}));
    // Step 2's lines are only checked to start with each name, since a line may carry more text
    // after the name.
    const QStringList lineas = textos(c<McListBox>("lista2"));
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Uno"))) << lineas[0].toStdString();
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Dos"))) << lineas[1].toStdString();
}
