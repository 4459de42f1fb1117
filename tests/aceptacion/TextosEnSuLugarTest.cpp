#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "platform/Portapapeles.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Texts keep their place in every file: the character that separates a file's fields never moves them
// without the user knowing, a project reopens each cell as it was typed, and a paste a box cannot hold
// whole says so.

namespace {

class TextosEnSuLugar : public Usuario {
protected:
    QLineEdit* editorCelda() { return c<QuillEditHost>("txtEdit")->findChild<QLineEdit*>(); }

    // A click on a cell, then the text typed into the editor that comes up over it.
    void teclearEnCelda(int fila, int columna, const QString& texto) {
        ASSERT_NO_FATAL_FAILURE(pulsarCelda(fila, columna));
        QLineEdit* editor = editorCelda();
        ASSERT_TRUE(editor && editor->isVisible());
        QTest::keyClicks(editor, texto);
        procesar();
    }
};

TEST_F(TextosEnSuLugar, ABackslashTypedInACellIsRefusedWithAHint) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 1));
    ASSERT_NO_FATAL_FAILURE(teclearEnCelda(1, 0, QStringLiteral("a\\b")));
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), QStringLiteral("ab"));
    EXPECT_EQ(editorCelda()->text(), QStringLiteral("ab"));
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), Mensaje(QStringLiteral("Msg122")));
    // A paste from the box's own menu or the mouse reaches the cell through its text: refused there too.
    editorCelda()->insert(QStringLiteral("\\c"));
    procesar();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), QStringLiteral("abc"));
    ASSERT_NO_FATAL_FAILURE(teclearEnCelda(1, 1, QStringLiteral("d")));

    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("barras.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, true));
    EXPECT_EQ(leerArchivo(txt), QByteArray("2\r\n\\Campo1\\\\Campo2\\\r\n\\abc\\\\d\\\r\n"));

    // Reopened, each cell holds what was typed into it.
    reiniciar();
    dialogos->elegir(carpeta->ruta("barras.wqz"));
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), QStringLiteral("abc"));
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 1), QStringLiteral("d"));
}

// A row's outer blanks and quotes would go when the project is read back: each cell reopens as typed.
TEST_F(TextosEnSuLugar, CellsWithOuterBlanksAndQuotesReopenAsTyped) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    const QString celdas[3][2] = {
        {QStringLiteral("  a"), QStringLiteral("b ")},
        {QStringLiteral("\"x"), QStringLiteral("y\"")},
        {QStringLiteral("'p'"), QString()},
    };
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < 2; ++k) {
            if (!celdas[f][k].isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(teclearEnCelda(f + 1, k, celdas[f][k]));
            }
        }
    }
    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta("bordes.txt"), false, true));

    reiniciar();
    dialogos->elegir(carpeta->ruta("bordes.wqz"));
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(f + 1, k), celdas[f][k]) << f << k;
        }
    }
}

TEST_F(TextosEnSuLugar, APastedBlockLosesItsBackslashesAndTheUserIsTold) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 2));
    PortapapelesPrueba portapapeles(QStringLiteral("C:\\datos\tx\r\ny\t\\\\z\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    guion->limpiar();
    pulsar(c<QPushButton>("cmdPaste"));
    ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
    EXPECT_EQ(guion->mostrados()[0].texto, Mensaje(QStringLiteral("Msg122")));
    const GrillaTexto* g = c<GrillaTexto>("Grid1");
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("C:datos"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("x"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("y"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("z"));
}

// A comma in any text of a CSV job would move the fields after it: asked before anything is written.
TEST_F(TextosEnSuLugar, ACommaInACsvJobIsAskedAboutBeforeWriting) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), QStringLiteral("2"));
    escribir(c<upDown>("upPag"), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(renombrar(0, QStringLiteral("Apellido, Nombre")));
    ASSERT_EQ(c<McListBox>("lista")->List(0), QStringLiteral("Apellido, Nombre"));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    numerarPrimeraCabeza();
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString csv = carpeta->ruta("coma.csv");
    escribir(c<QLineEdit>("txPath"), csv);
    if (c<QCheckBox>("Check3")->isChecked()) {
        pulsar(c<QCheckBox>("Check3"));
    }
    const QString pregunta =
        Mensaje(QStringLiteral("Msg121")).arg(QStringLiteral("Apellido, Nombre"), QStringLiteral(","));

    guion->limpiar();
    guion->responder(vbNo);
    finalizar();
    ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
    EXPECT_EQ(guion->mostrados()[0].texto, pregunta);
    EXPECT_TRUE(guion->mostrados()[0].estilo & vbDefaultButton2) << "going back is the default";
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_TRUE(ventana->finalHabilitado()) << "the user may change the name and finish again";

    // Going on writes the texts as they are, once asked.
    guion->limpiar();
    guion->responder(vbYes);
    guion->responder(vbNo); // the closing question
    finalizar();
    ASSERT_EQ(guion->mostrados().size(), 2u) << mensajes().toStdString();
    EXPECT_EQ(guion->mostrados()[0].texto, pregunta);
    EXPECT_TRUE(leerArchivo(csv).startsWith("Apellido, Nombre,Campo2\r\n")) << leerArchivo(csv).toStdString();
}

// The same name in a ".txt" job is no separator there: written without a question.
TEST_F(TextosEnSuLugar, ACommaInABackslashFileIsWrittenWithoutAQuestion) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), QStringLiteral("1"));
    escribir(c<upDown>("upPag"), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(renombrar(0, QStringLiteral("Apellido, Nombre")));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    numerarPrimeraCabeza();
    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("coma.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, false));
    EXPECT_EQ(mostradosAlTerminar, 1u) << "only the closing question";
    EXPECT_TRUE(leerArchivo(txt).startsWith("1\r\n\\Apellido, Nombre\\\r\n"));
}

// A paste longer than the box holds keeps what fits and says how much was left out.
TEST_F(TextosEnSuLugar, APasteLongerThanTheBoxHoldsTellsTheUserItWasCut) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(dobleClicCampo(0));
    auto* caja = c<QuillEditHost>("txEdit")->findChild<QLineEdit*>();
    caja->setFocus();
    caja->selectAll();

    QApplication::clipboard()->setText(QString(40000, u'x'));
    guion->limpiar();
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    procesar();
    EXPECT_EQ(caja->text().size(), 32767);
    ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
    EXPECT_EQ(guion->mostrados()[0].texto,
              Mensaje(QStringLiteral("Msg123")).arg(QStringLiteral("32767"), QStringLiteral("7233")));

    // A paste that fits says nothing.
    caja->selectAll();
    QApplication::clipboard()->setText(QString(32767, u'y'));
    guion->limpiar();
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    procesar();
    EXPECT_EQ(caja->text(), QString(32767, u'y'));
    EXPECT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
}

} // namespace
