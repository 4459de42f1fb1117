/*
 * Tests how messages and control texts are looked up in the language files of the program's
 * Language folder, and how the built-in Spanish or English texts fill the gaps. The fixture points
 * the program folder at a temporary folder, and each test writes the language files it needs
 * there. Mensaje, MensajeO and TextoIdioma read the file chosen with setArchivoLenguaje.
 * CargarIdioma walks a widget tree and builds each key from the window's object name, the
 * control's object name and the index set with setIndiceControl. Both the program folder and the
 * chosen file are process-wide, so TearDown puts back their defaults.
 */
#include "core/base/Lenguaje.h"
#include "core/base/AppFolders.h"
#include "core/base/Windows1252.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/Controles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A program folder of its own with the language files a test writes.
class Lenguaje : public ::testing::Test {
protected:
    // Makes Language/ inside the temporary folder, so the files escribir puts there sit where the
    // lookups are pointed.
    void SetUp() override {
        QDir().mkpath(m_dir.ruta(QStringLiteral("Language")));
        setCarpetaPrograma(m_dir.ruta());
    }
    // Restores the shared state. Without this, later tests would still look in this test's
    // temporary folder and use its last chosen language file.
    void TearDown() override {
        setCarpetaPrograma(QString());
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    }
    // Stores the text as Windows-1252 bytes, so accented entries such as "fusión" reach the file
    // in that encoding.
    void escribir(const QString& archivo, const QString& texto) {
        m_dir.escribir(QStringLiteral("Language/") + archivo, codificarWindows1252(texto));
    }
    // Owned by the fixture, so the folder exists from SetUp through TearDown.
    CarpetaTemporal m_dir;
};

} // namespace

// The lookup order, traced: Msg014 is found in the Portuguese file. Msg013 is missing from it, so
// the built-in Spanish text is used. Msg071 is present but empty, which gives an empty string and
// no fallback. Msg072 has no text anywhere, which yields the marker "Vacio".
TEST_F(Lenguaje, MensajeFallsBackFromFileToBuiltInTable) {
    escribir(QStringLiteral("vqzPor.ini"), QStringLiteral("[MsgBox]\r\nMsg014=pronto...\r\nMsg071=\r\n"));
    escribir(QStringLiteral("vqzIng.ini"), QStringLiteral("[MsgBox]\r\n"));

    setArchivoLenguaje(QStringLiteral("vqzPor.ini"));
    EXPECT_EQ(Mensaje(QStringLiteral("Msg014")), QStringLiteral("pronto..."));
    EXPECT_EQ(Mensaje(QStringLiteral("Msg013")), QStringLiteral("generando plantilla..."));
    EXPECT_EQ(Mensaje(QStringLiteral("Msg071")), QString()); // an empty entry, no Spanish text
    EXPECT_EQ(Mensaje(QStringLiteral("Msg072")), QStringLiteral("Vacio"));
    // MensajeO returns its own default wherever Mensaje would give "Vacio".
    EXPECT_EQ(MensajeO(QStringLiteral("Msg072"), QStringLiteral("propio")), QStringLiteral("propio"));

    // The English file's [MsgBox] section is empty, so both keys come from a built-in English
    // table, not the Spanish one.
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(Mensaje(QStringLiteral("Msg013")), QStringLiteral("generating template..."));
    EXPECT_EQ(
        Mensaje(QStringLiteral("Msg071")),
        QStringLiteral("This safe one to want to eliminate el/los selected elements of the list of recent files?"));

    setArchivoLenguaje(QStringLiteral("vqzAle.ini")); // no such file here: built-in Spanish
    EXPECT_EQ(Mensaje(QStringLiteral("Msg062")), QStringLiteral("Archivos de fusi\u00F3n "));
    // With no file, Msg071 falls through to "Vacio", unlike the empty entry in the Portuguese
    // file, which stayed empty.
    EXPECT_EQ(Mensaje(QStringLiteral("Msg071")), QStringLiteral("Vacio"));
}

// Captions come from the control's bare name and hints from name+"Tol", stored as the control's
// tag. Option buttons and arrays add "(index)" to the key. An empty entry clears the caption,
// while "Vacio" leaves it as it is. Windows other than frmMain use "window." keys only.
TEST_F(Lenguaje, CargarIdiomaAppliesCaptionsAndHintsByKindOfControl) {
    escribir(QStringLiteral("vqzEsp.ini"),
             QStringLiteral("[Strings]\r\nCommand1=Aplicar\r\nCommand1Tol=Aplica los valores\r\nchPred=Usar\r\n"
                            "Option1(1)=Existente\r\nOption1Tol(1)=Abre un archivo\r\nOption3=No\r\nOption3(0)=No\r\n"
                            "Label1=\r\nLabel2=Vacio\r\nfrmOtra.Label2=Otra\r\nFrame4=Origen\r\nFrame4Tol=Tipo\r\n"
                            "txEdit=Nada\r\ntxEditTol=Texto\r\nmnuAbrir=&Abrir\r\n"));
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("frmMain"));
    auto* boton = new QPushButton(QStringLiteral("x"), &ventana);
    boton->setObjectName(QStringLiteral("Command1"));
    auto* casilla = new QCheckBox(&ventana);
    casilla->setObjectName(QStringLiteral("chPred"));
    auto* op = new QRadioButton(QStringLiteral("design"), &ventana);
    op->setObjectName(QStringLiteral("Option1"));
    // Index 1 makes this button's keys Option1(1) and Option1Tol(1).
    setIndiceControl(op, 1);
    auto* op3 = new QRadioButton(QStringLiteral("design"), &ventana);
    op3->setObjectName(QStringLiteral("Option3"));
    setIndiceControl(op3, 0);
    auto* l1 = new QLabel(QStringLiteral("design"), &ventana);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l2 = new QLabel(QStringLiteral("design"), &ventana);
    l2->setObjectName(QStringLiteral("Label2"));
    auto* marco = new QGroupBox(&ventana);
    marco->setObjectName(QStringLiteral("Frame4"));
    auto* texto = new QLineEdit(QStringLiteral("design"), &ventana);
    texto->setObjectName(QStringLiteral("txEdit"));
    auto* menu = new QAction(&ventana);
    menu->setObjectName(QStringLiteral("mnuAbrir"));

    // The window is named frmMain, so bare keys such as Command1 and Label2 apply to it.
    CargarIdioma(&ventana, QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(boton->text(), QStringLiteral("Aplicar"));
    EXPECT_EQ(TagControl(boton), QStringLiteral("Aplica los valores"));
    // The test expects a point size of 8 on the button after loading.
    EXPECT_EQ(boton->font().pointSize(), 8);
    EXPECT_EQ(casilla->text(), QStringLiteral("Usar"));
    EXPECT_EQ(op->text(), QStringLiteral("Existente"));
    EXPECT_EQ(TagControl(op), QStringLiteral("Abre un archivo"));
    EXPECT_EQ(op3->text(), QStringLiteral("design")); // other option buttons take nothing
    EXPECT_EQ(l1->text(), QString());                 // an empty entry clears
    EXPECT_EQ(l2->text(), QStringLiteral("design"));  // "Vacio" leaves it
    EXPECT_EQ(marco->title(), QStringLiteral("Origen"));
    EXPECT_EQ(TagControl(marco), QStringLiteral("Tipo"));
    EXPECT_EQ(texto->text(), QStringLiteral("design")); // a text box has no caption
    EXPECT_EQ(TagControl(texto), QStringLiteral("Texto"));
    EXPECT_EQ(menu->text(), QStringLiteral("&Abrir"));

    ventana.setObjectName(QStringLiteral("frmOtra"));
    boton->setText(QStringLiteral("x"));
    CargarIdioma(&ventana, QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(l2->text(), QStringLiteral("Otra")); // a side window takes its own entries
    EXPECT_EQ(boton->text(), QStringLiteral("x")); // and never the main window's bare ones
}

// Both labels share the name Label1 and differ only by index. Under window frmLista, their keys
// become frmLista.Label1(0) and frmLista.Label1(1).
TEST_F(Lenguaje, ControlArrayMembersTakeTheirOwnIndexedTexts) {
    escribir(QStringLiteral("vqzEsp.ini"),
             QStringLiteral("[Strings]\r\nfrmLista.Label1(0)=Primera\r\nfrmLista.Label1(1)=Segunda\r\n"));
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("frmLista"));
    QLabel* etiquetas[2];
    for (int i = 0; i < 2; ++i) {
        etiquetas[i] = new QLabel(QStringLiteral("design"), &ventana);
        etiquetas[i]->setObjectName(QStringLiteral("Label1"));
        setIndiceControl(etiquetas[i], i);
    }
    CargarIdioma(&ventana, QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(etiquetas[0]->text(), QStringLiteral("Primera"));
    EXPECT_EQ(etiquetas[1]->text(), QStringLiteral("Segunda"));
}

// A file entry wins whatever the language. Without one, the second argument is used for the German
// file and the third for vqzIng.ini.
TEST_F(Lenguaje, TextoIdiomaPrefersTheLanguageFileThenTheBuiltInText) {
    escribir(QStringLiteral("vqzAle.ini"), QStringLiteral("[Strings]\r\nlbEstadoTerminado=Fertig\r\n"));
    escribir(QStringLiteral("vqzIng.ini"), QStringLiteral("[Strings]\r\n"));
    setArchivoLenguaje(QStringLiteral("vqzAle.ini"));
    EXPECT_EQ(TextoIdioma(QStringLiteral("lbEstadoTerminado"), QStringLiteral("Terminado"), QStringLiteral("Done")),
              QStringLiteral("Fertig"));
    EXPECT_EQ(TextoIdioma(QStringLiteral("otra"), QStringLiteral("es"), QStringLiteral("en")), QStringLiteral("es"));
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(TextoIdioma(QStringLiteral("otra"), QStringLiteral("es"), QStringLiteral("en")), QStringLiteral("en"));
}

// No vqzPor.ini is written, so loading it records one exclamation-style message and leaves the
// button's caption as it was.
TEST_F(Lenguaje, MissingLanguageFileShowsItsMessageAndChangesNothing) {
    MsgBoxGuion guion;
    QWidget ventana;
    auto* boton = new QPushButton(QStringLiteral("x"), &ventana);
    boton->setObjectName(QStringLiteral("Command1"));
    CargarIdioma(&ventana, QStringLiteral("vqzPor.ini"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto,
              QStringLiteral("El archivo de lenguaje seleccionado no se encuentra disponible."));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbExclamation);
    EXPECT_EQ(boton->text(), QStringLiteral("x"));
}
