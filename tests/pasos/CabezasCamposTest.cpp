/*
 * Tests the step-1 field list that the head count builds, driven through the CabezasVentanaPrueba
 * harness. Each test sets counts, check boxes and options on the harness controls. It then checks
 * the names in lista, the wizard buttons, the stored settings and the scripted message boxes.
 * Option1[0] is a new job, whose names come from "Campo" or the prefix, and Option1[1] is a loaded
 * project, whose names and counts are read from the file in estado.mArchivo. MsgBoxGuion answers
 * each message with the reply set beforehand and keeps what was shown, and FinProgramaGrabado lets
 * a test check through terminado() that the program was told to end.
 */
#include "CabezasVentanaPrueba.h"

#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Name of the copies field; when chEspecial is checked, the tests expect it as the last item of
// the list.
const QString E = kNombreEspecial;
}

TEST(CabezasCampos, NewJobNamesWithTheCopiesFieldOnceAndLast) {
    CabezasVentanaPrueba v;
    // The prefix box is emptied while chPred stays unchecked, and the names still come out as
    // Campo1 to Campo3.
    v.txPred->setText(QString());
    v.nuevoTrabajo(3, 10, true);
    EXPECT_EQ(textos(v.lista), (QStringList{"Campo1", "Campo2", "Campo3", E}));
    // The copies field carries icon 3, the same value CabezasListaTest gives it when it fills the
    // list by hand.
    EXPECT_EQ(v.lista->ListIcon(v.lista->ListCount() - 1), 3);
    // While the copies field is listed, Command2 is disabled.
    EXPECT_FALSE(v.c.Command2->isEnabled());
    EXPECT_TRUE(v.ct->btSiguienteEnabled());

    // Neither the button nor another rebuild adds it a second time.
    v.ed->Command2_Click();
    // Lowering the count to 2 rebuilds the list with two ordinary fields and keeps the copies
    // field last.
    v.upCabezas->setText(QStringLiteral("2"));
    EXPECT_EQ(textos(v.lista), (QStringList{"Campo1", "Campo2", E}));
    // The button is forced back on and clicked, and the list still holds one copies field.
    v.c.Command2->setEnabled(true);
    v.ed->Command2_Click();
    EXPECT_EQ(textos(v.lista).count(E), 1);

    // Unchecking chEspecial removes the copies field and leaves lista2 in multi-select mode;
    // LoadedProjectNamesAndItsCopiesField sees it off while the copies field is listed.
    v.c.chEspecial->setChecked(false);
    EXPECT_EQ(textos(v.lista), (QStringList{"Campo1", "Campo2"}));
    EXPECT_TRUE(v.lista2->MultiSelect());
}

TEST(CabezasCampos, ZeroHeadsLeaveTheListEmptyAndTheWizardClosed) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(2, 10);
    // Going from 2 to 0 clears the list rather than leaving the old items, and it disables both
    // wizard buttons.
    v.upCabezas->setText(QStringLiteral("0"));
    EXPECT_TRUE(v.lista->ListCount() == 0);
    EXPECT_FALSE(v.ct->btSiguienteEnabled());
    EXPECT_FALSE(v.ct->btAnteriorEnabled());
}

TEST(CabezasCampos, PrefixInUseNamesTheFields) {
    CabezasVentanaPrueba v;
    v.txPred->setText(QStringLiteral("Num"));
    v.c.chPred->setChecked(true);
    // With chPred checked the prefix replaces "Campo", and the numbering runs from 1 without
    // padding, so 12 heads give Num1 through Num12.
    v.nuevoTrabajo(12, 10);
    EXPECT_EQ(textos(v.lista).front(), QStringLiteral("Num1"));
    EXPECT_EQ(textos(v.lista).back(), QStringLiteral("Num12"));
}

TEST(CabezasCampos, PrefixSwitchStoresItsSettings) {
    CabezasVentanaPrueba v;
    v.txPred->setText(QStringLiteral("Caja"));
    v.c.chPred->setChecked(true);
    // Checking chPred disables the prefix box and stores Predeterminado "0" with an empty Nombre
    // Campo. Unchecking it enables and focuses the box and stores "1" together with the typed
    // prefix.
    EXPECT_FALSE(v.txPred->Enabled());
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Predeterminado"), QStringLiteral("0"));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Nombre Campo"), QString());
    v.c.chPred->setChecked(false);
    EXPECT_TRUE(v.txPred->Enabled());
    EXPECT_TRUE(conFoco(v.txPred));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Predeterminado"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Nombre Campo"), QStringLiteral("Caja"));
}

TEST(CabezasCampos, CountLeftTooLargeIsCutToTheMaximum) {
    // One case per box: true for upCabezas and false for upPag, the typed text, and the text
    // expected after focus loss.
    struct Caso {
        bool cabezas;
        QString texto;
        QString esperado;
    };
    // The harness sets the maxima to 9999 heads and 99999 pages, so an 11-digit entry drops to
    // that maximum and values in range stay as typed.
    for (const Caso& c : std::vector<Caso>{{true, "12345678901", "9999"},
                                           {false, "12345678901", "99999"},
                                           {true, "12", "12"},
                                           {false, "500", "500"}}) {
        CabezasVentanaPrueba v;
        upDown* caja = c.cabezas ? v.upCabezas : v.upPag;
        caja->setText(c.texto);
        c.cabezas ? v.ed->upCabezas_LostFocus() : v.ed->upPag_LostFocus();
        EXPECT_EQ(caja->Text(), c.esperado);
    }
}

TEST(CabezasCampos, LoadedProjectAsksOnEveryFocusLossAndRestoresTheStoredCount) {
    CarpetaTemporal dir;
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    // A project file in INI form with Cabezas=2, Paginas=40 and one named section for each of the
    // two fields.
    v.estado.mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\nPaginas=40\r\n[0]\r\nNombre=A\r\n[1]\r\n"
                                              "Nombre=B\r\n");
    // Option1[1] selects the loaded-project mode, which is what makes focus loss ask.
    v.c.Option1[1]->setChecked(true);
    v.upPag->setText(QStringLiteral("40"));
    // The first answer is No; only the message is checked here, with its Yes/No critical style and
    // its text about the page count.
    guion.responder(vbNo);
    v.ed->upPag_LostFocus();
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbCritical);
    EXPECT_TRUE(guion.mostrados()[0].texto.contains(QStringLiteral("cantidad de páginas")));

    v.upPag->setText(QStringLiteral("70"));
    guion.responder(vbYes);
    v.ed->upPag_LostFocus();
    // A Yes answer puts the file's Paginas value of 40 back in place of the typed 70.
    EXPECT_EQ(v.upPag->Text(), QStringLiteral("40"));

    // Neither key in the file: the count stays.
    v.estado.mArchivo = dir.escribir("q.vqz", "[General]\r\nTipo=Numerico\r\n");
    v.upCabezas->setText(QStringLiteral("3"));
    guion.responder(vbYes);
    v.ed->upCabezas_LostFocus();
    EXPECT_EQ(v.upCabezas->Text(), QStringLiteral("3"));
    // There are three messages in all, one for each focus loss, including the one whose file lacks
    // both keys.
    EXPECT_EQ(guion.mostrados().size(), 3u);
}

TEST(CabezasCampos, LoadedProjectNamesAndItsCopiesField) {
    CarpetaTemporal dir;
    CabezasVentanaPrueba v;
    // Two named fields plus an ESPECIAL section; that section is what leaves chEspecial checked
    // below.
    v.estado.mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\n[0]\r\nNombre=Alfa\r\n[1]\r\nNombre=Vacio\r\n"
                                              "[ESPECIAL]\r\nNombre=<ESPECIAL>\r\n");
    v.c.Option1[1]->setChecked(true);
    // A count of 3 against two names gives Campo3 for the third field, keeps each file name as
    // written, and appends the copies field.
    v.upCabezas->setText(QStringLiteral("3"));
    EXPECT_EQ(textos(v.lista), (QStringList{"Alfa", "Vacio", "Campo3", E}));
    EXPECT_TRUE(v.c.chEspecial->isChecked());
    EXPECT_FALSE(v.lista2->MultiSelect());
}

TEST(CabezasCampos, DamagedProjectEndsTheProgramAfterItsMessage) {
    CarpetaTemporal dir;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    CabezasVentanaPrueba v;
    // Unlike the files above, this one declares Cabezas=2 but has only the [0] section.
    v.estado.mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\n[0]\r\nNombre=Alfa\r\n");
    v.c.Option1[1]->setChecked(true);
    v.upCabezas->setText(QStringLiteral("2"));
    // The end request comes with exactly one message, which has the vbCritical style alone.
    EXPECT_TRUE(fin.terminado());
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Archivo de configuración dañado. El sistema se cerrará"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
}

TEST(CabezasCampos, RenamingInPlace) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(2, 10, true);
    // Selecting the first item and clicking enables btEdit but leaves the rename box closed.
    v.lista->setListIndex(0);
    v.ed->lista_Click();
    EXPECT_TRUE(v.c.btEdit->isEnabled());
    EXPECT_FALSE(v.txEdit->Enabled());
    EXPECT_EQ(v.lista->List(0), QStringLiteral("Campo1")); // selecting never renames
    // btEdit opens txEdit, and from then on each text change renames the selected item at once.
    v.ed->btEdit_Click();
    EXPECT_TRUE(v.txEdit->Enabled());
    v.txEdit->setText(QStringLiteral("Nro"));
    EXPECT_EQ(v.lista->List(0), QStringLiteral("Nro"));
    // An empty text leaves the last name in place.
    v.txEdit->setText(QString());
    EXPECT_EQ(v.lista->List(0), QStringLiteral("Nro"));
    // Typing the copies field's name is refused with a message, and the item keeps its name.
    v.txEdit->setText(E);
    EXPECT_EQ(v.lista->List(0), QStringLiteral("Nro"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("No se puede cambiar el nombre de este campo"));

    // 13 is the Enter key code; txEdit_KeyPress takes it by reference, sets it to 0 so the key
    // goes no further, and closes the editor.
    int enter = 13;
    v.ed->txEdit_KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_FALSE(v.txEdit->Enabled());
    // The focus moves on, as a Tab key stroke would take it.
    EXPECT_FALSE(conFoco(v.txEdit));
    EXPECT_NE(v.raiz->focusWidget(), nullptr);

    // The copies field keeps its name.
    v.lista->setListIndex(2);
    // The copies field sits at index 2; a double-click on it shows a second message instead of
    // opening the editor.
    v.ed->lista_Click();
    v.ed->lista_DbClick();
    EXPECT_FALSE(v.txEdit->Enabled());
    EXPECT_EQ(guion.mostrados().size(), 2u);
}

TEST(CabezasCampos, ListStatusText) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(1, 10);
    // The harness's MostrarEstado hook collects each status text in v.estados; one head gives the
    // singular "cabezal" and four give the plural.
    v.ed->lista_MouseMove();
    v.upCabezas->setText(QStringLiteral("4"));
    v.ed->lista_MouseMove();
    EXPECT_EQ(v.estados, (std::vector<QString>{"1 cabezal en la lista", "4 cabezales en la lista"}));
}
