/*
 * Tests a project whose first field name is too long for a list row, or exactly as long as a row
 * can hold. Each test writes the project into the test folder, opens it from step 1 with the
 * scripted file dialog, walks all four steps and reads back the merge file. A name that is too
 * long produces exactly one message, which gives the field number, the name's length and the
 * limit. From then on the list, the heads and the merge header all use the name cut to 32767
 * characters. A name of exactly 32767 characters is kept whole throughout.
 */
#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using ErroresEjecucion = Usuario;

// A project of two heads whose first field name is `largo` characters long.
QByteArray proyectoNombreLargo(int largo) {
    // The project is CRLF INI text for a manual numeric job of two heads over three pages: head 0
    // numbers 1 to 3, head 1 (Ciudad) numbers 4 to 6, one digit each.
    return "[General]\r\nTipo=Numerico\r\nModo=Manual\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\nNombre=" +
           QByteArray(largo, 'a') +
           "\r\nMin=1\r\nMax=3\r\nCifras=1\r\n[1]\r\nNombre=Ciudad\r\nMin=4\r\nMax=6\r\nCifras=1\r\n";
}

// A list row holds at most 32767 characters without a TAB. A project whose field name is longer opens
// with the name cut there, and the user is told: the field list, the heads and the merge file's header
// all take the cut name, and the program goes on.
TEST_F(ErroresEjecucion, AFieldNameLongerThanTheListsHoldOpensCutAndTheUserIsTold) {
    // 32768 is one past the limit and 40000 is well past it; both must end up as the same
    // 32767-character name.
    for (const int largo : {32768, 40000}) {
        SCOPED_TRACE(largo);
        // Each pass starts a fresh run, so the previous pass's screens and shown messages do not
        // leak into this one.
        reiniciar();
        const QString ruta = carpeta->escribir("largo.vqz", proyectoNombreLargo(largo));
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(ruta);
        // Cleared here so that only messages raised by opening the project are counted.
        guion->limpiar();
        pulsar(c<QPushButton>("btFolder"));
        // Opening must not end the program; the cut name is reported, and the run goes on.
        ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
        ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
        EXPECT_EQ(guion->mostrados()[0].texto,
                  Mensaje(QStringLiteral("Msg120")).arg(QStringLiteral("1"), QString::number(largo), "32767"));
        const QString nombre(32767, u'a');
        ASSERT_EQ(c<McListBox>("lista")->ListCount(), 2);
        EXPECT_EQ(c<McListBox>("lista")->List(0), nombre);
        guion->limpiar();
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        // Lets pending timers fire before step 2's list is read.
        procesar(120);
        ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 2);
        // A step 2 row starts with the field name and a space, followed by the head's other
        // columns.
        EXPECT_TRUE(c<McListBox>("lista2")->List(0).startsWith(nombre + u' '));
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        const QString txt = carpeta->ruta("largo.txt");
        ASSERT_NO_FATAL_FAILURE(terminar(txt, false, false));
        // The merge file starts with the head count on its own line, then a header row in which
        // each field name sits between backslashes.
        EXPECT_TRUE(leerArchivo(txt).startsWith("2\r\n\\" + nombre.toLatin1() + "\\\\Ciudad\\\r\n"));
    }
}

TEST_F(ErroresEjecucion, AFieldNameTheListsHoldOpensWholeAndHeadsTheMergeFile) {
    const QString nombre(32767, u'a');
    const QString ruta = carpeta->escribir("largo.vqz", proyectoNombreLargo(int(nombre.size())));
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(ruta);
    pulsar(c<QPushButton>("btFolder"));
    EXPECT_FALSE(fin->terminado()) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista")->ListCount(), 2);
    EXPECT_EQ(c<McListBox>("lista")->List(0), nombre);
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 2);
    EXPECT_TRUE(c<McListBox>("lista2")->List(0).startsWith(nombre + u' '));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    // Three pages give three records in the preview.
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const QString txt = carpeta->ruta("largo.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, false));
    const QByteArray esperado =
        "2\r\n\\" + nombre.toLatin1() + "\\\\Ciudad\\\r\n\\1\\\\4\\\r\n\\2\\\\5\\\r\n\\3\\\\6\\\r\n";
    const QByteArray escrito = leerArchivo(txt);
    // Compared with == so that a failure prints only the file's last 80 bytes, not the whole 32 KB
    // name.
    EXPECT_TRUE(escrito == esperado) << escrito.right(80).toStdString();
}

} // namespace
