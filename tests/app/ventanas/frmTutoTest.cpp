/*
 * Tests the tutorials window, which reads a sectioned tutorials file from the program folder into
 * an icon list. Choosing a row (setListIndex followed by lista_Click) fills the description and
 * the location and fallback labels, and enables the view button only when there is a location.
 * Command2_Click opens the location through the shell and tries the fallback only when the shell
 * reports not found. The fixture points the program folder at a temporary folder, so tests that
 * skip conFixture have no tutorials file.
 */
#include "app/ventanas/frmTuto.h"
#include "app/ventanas/EntradasAyuda.h"
#include "app/ventanas/ListaTutoriales.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "platform/ShellAbrir.h"
#include "support/CarpetaTemporal.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A program folder of its own holding the fixture list and the Spanish language file.
class frmTuto : public ::testing::Test {
protected:
    void SetUp() override {
        // The real program folder is read before setCarpetaPrograma changes it; the language file
        // is copied from there.
        m_original = CarpetaPrograma();
        QDir().mkpath(carpeta.ruta(QStringLiteral("util")));
        QDir().mkpath(carpeta.ruta(QStringLiteral("Language")));
        QFile::copy(m_original + QStringLiteral("/Language/vqzEsp.ini"),
                    carpeta.ruta(QStringLiteral("Language/vqzEsp.ini")));
        setCarpetaPrograma(carpeta.ruta());
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    }
    // Points the program folder away from this test's temporary folder, so later tests don't use
    // it.
    void TearDown() override { setCarpetaPrograma(QString()); }

    // RutaTutoriales follows the program folder set in SetUp. This must run before the window is
    // built, because the tests expect the rows straight after construction.
    void conFixture() { QFile::copy(rutaDatosPrueba(QStringLiteral("tutoriales_prueba.ini")), RutaTutoriales()); }
    void elegir(::frmTuto& v, int fila) {
        // Setting the index alone does not update the window; lista_Click must follow, as a real
        // click would.
        v.lista()->setListIndex(fila);
        v.lista_Click();
    }
    QString etiqueta(::frmTuto& v, const char* nombre) { return v.findChild<QLabel*>(nombre)->text(); }
    // Command2 is the view button whose enabled state the tests check.
    QPushButton* ver(::frmTuto& v) { return v.findChild<QPushButton*>(QStringLiteral("Command2")); }

    CarpetaTemporal carpeta;
    QString m_original;
    MsgBoxGuion guion;
    ShellAbrirGrabado shell;
};

TEST_F(frmTuto, RowsFollowTheFileWithTheirKindIcons) {
    conFixture();
    ::frmTuto v;
    McListBox* lista = v.lista();
    ASSERT_EQ(lista->ListCount(), 5);
    const struct {
        const char* texto;
        int icono;
        const char* seccion;
    } esperado[] = {
        {"Vacio", 0, "Numerico sin nombre"},
        {"Tutorial de texto", 1, "Con web"},
        {"Solo dirección de respaldo", 3, "Sin ubicacion"},
        {"Aprendizaje general", 2, "General"},
        {"Último de la lista", 4, "Ultimo"},
    };
    // Rows follow the file's order. seccionDeFila maps a row back to its section name, which can
    // differ from the shown text.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lista->List(i), QString::fromUtf8(esperado[i].texto)) << i;
        EXPECT_EQ(lista->ListIcon(i), esperado[i].icono) << i;
        EXPECT_EQ(v.seccionDeFila(i), QString::fromUtf8(esperado[i].seccion)) << i;
    }
    // No row starts selected, so the view button starts disabled.
    EXPECT_EQ(lista->SelCount(), 0);
    EXPECT_EQ(v.McImageList1()->ImageCount(), 5);
    // The image list holds five 32×32 icons.
    EXPECT_EQ(v.McImageList1()->ListImages(4).size(), QSize(32, 32));
    EXPECT_FALSE(ver(v)->isEnabled());
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(frmTuto, ChoosingARowShowsItsDescriptionOnSeveralLines) {
    conFixture();
    ::frmTuto v;
    elegir(v, 0);
    // Two paragraphs, the spaces kept as no-break spaces.
    const QString esperado = QStringLiteral("Primera\u00A0línea\u2029segunda\u00A0línea");
    // toRawText keeps the paragraph separator and the no-break spaces that toPlainText would turn
    // into a newline and plain spaces.
    EXPECT_EQ(v.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->document()->toRawText(), esperado);
    EXPECT_FALSE(ver(v)->isEnabled()); // no location
}

TEST_F(frmTuto, WithoutLocationTheButtonStaysOffEvenWithAFallback) {
    conFixture();
    ::frmTuto v;
    elegir(v, 2);
    // A fallback address alone does not enable the view button.
    EXPECT_FALSE(ver(v)->isEnabled());
    EXPECT_EQ(etiqueta(v, "Label3"), QStringLiteral("http://respaldo.example/solo.htm"));
}

TEST_F(frmTuto, ATutorialWithoutFallbackKeepsNoneFromThePreviousChoice) {
    conFixture();
    ::frmTuto v;
    elegir(v, 1);
    EXPECT_EQ(etiqueta(v, "Label3"), QStringLiteral("http://respaldo.example/texto.htm"));
    elegir(v, 4);
    // The fallback label is cleared when the new row has none, instead of keeping the previous
    // row's value.
    EXPECT_EQ(etiqueta(v, "Label3"), QString());
    EXPECT_EQ(etiqueta(v, "Label2"), QStringLiteral("http://tutoriales.example/ultimo.htm"));
    EXPECT_EQ(v.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(), QString());
    EXPECT_TRUE(ver(v)->isEnabled());
}

TEST_F(frmTuto, OpeningTriesTheFallbackOnlyWhenTheLocationIsNotFound) {
    conFixture();
    ::frmTuto v;
    elegir(v, 4);
    // The open succeeds, so only the location is opened, and the button is disabled afterwards.
    v.Command2_Click();
    EXPECT_EQ(shell.abiertos(), QStringList{QStringLiteral("http://tutoriales.example/ultimo.htm")});
    EXPECT_FALSE(ver(v)->isEnabled());

    elegir(v, 1);
    // Queues one not-found answer for the next open. mid(1) below skips the entry from the first
    // open; the location is tried first, then the fallback.
    shell.responder(kShellNoEncontrado);
    v.Command2_Click();
    EXPECT_EQ(shell.abiertos().mid(1), (QStringList{QStringLiteral("local/no_existe.htm"),
                                                    QStringLiteral("http://respaldo.example/texto.htm")}));
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(frmTuto, BothAddressesMissingGivesTheWarning) {
    conFixture();
    ::frmTuto v;
    elegir(v, 1);
    // Two not-found answers make both addresses fail, which gives exactly one warning.
    shell.responder(kShellNoEncontrado);
    shell.responder(kShellNoEncontrado);
    v.Command2_Click();
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Falló el intenteo de apertura del tutorial"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbExclamation);
}

TEST_F(frmTuto, AnotherFailureOfTheLocationIsNotReported) {
    conFixture();
    ::frmTuto v;
    elegir(v, 1);
    // A failure other than not-found opens nothing further and shows no message.
    shell.responder(kShellSinAsociacion);
    v.Command2_Click();
    EXPECT_EQ(shell.abiertos().size(), 1);
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST_F(frmTuto, AFileWithoutSectionsOpensWithAnEmptyList) {
    QFile f(RutaTutoriales());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds only a comment line. It still counts as existing but yields no rows.
    f.write("; nada\r\n");
    f.close();
    EXPECT_TRUE(ExistenTutoriales());
    ::frmTuto v;
    EXPECT_EQ(v.lista()->ListCount(), 0);
}

TEST_F(frmTuto, WithoutTheListTheMenuShowsTheMessageInstead) {
    // Without conFixture there is no file. MostrarTutoriales then shows an information message
    // instead of the window.
    EXPECT_FALSE(ExistenTutoriales());
    MostrarTutoriales(nullptr);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("No se encontró información de tutoriales. Para más "
                                                         "información póngase en contacto con su proveedor."));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbInformation);
}

} // namespace
