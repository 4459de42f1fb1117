/*
 * Drives the first wizard step's head list through its controls and checks what the user sees: the
 * field names listed, the copies field, the wizard buttons, the status line, and the settings and
 * messages each action produces. Counts come in through the upDown boxes and projects through
 * e().mArchivo after Option1(1) is checked. Message boxes answer from the scripted guion queue,
 * and fin records a requested program end. estadoSobreLista imitates a mouse move over the list to
 * read the status line it leaves.
 */
#include "support/PasoDosPrueba.h"

#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// The copies field's name; every test that shows it expects it once and last in the list.
const QString E = kNombreEspecial;

class CabezasCampos : public PasoDosPrueba {
protected:
    // The status line as a mouse move over the field list leaves it.
    QString estadoSobreLista() {
        // MouseMove takes its arguments by reference, so they must be variables; zero values are
        // enough to refresh the status line.
        int boton = 0, mayus = 0;
        float x = 0, y = 0;
        emit c<McListBox>("lista")->MouseMove(boton, mayus, x, y);
        return c<QLabel>("lbEstado")->text();
    }
};
} // namespace

TEST_F(CabezasCampos, NewJobNamesWithTheCopiesFieldOnceAndLast) {
    abrir();
    // An empty prefix makes the names fall back to the "Campo" stem.
    c<QuillEditHost>("txPred")->setText(QString());
    nuevoTrabajo(3, 10, true);
    EXPECT_EQ(textos(c<McListBox>("lista")), (QStringList{"Campo1", "Campo2", "Campo3", E}));
    // The copies field is the last row and carries icon 3.
    EXPECT_EQ(c<McListBox>("lista")->ListIcon(c<McListBox>("lista")->ListCount() - 1), 3);
    EXPECT_FALSE(c<QPushButton>("Command2")->isEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());

    // Neither the button (its handler, run while it is off) nor another rebuild adds it a second time.
    emit c<QPushButton>("Command2")->clicked();
    c<upDown>("upCabezas")->setText(QStringLiteral("2"));
    EXPECT_EQ(textos(c<McListBox>("lista")), (QStringList{"Campo1", "Campo2", E}));
    c<QPushButton>("Command2")->setEnabled(true);
    c<QPushButton>("Command2")->click();
    EXPECT_EQ(textos(c<McListBox>("lista")).count(E), 1);

    // Unchecking the copies option drops its row, and the second list then allows several
    // selections.
    c<QCheckBox>("chEspecial")->setChecked(false);
    EXPECT_EQ(textos(c<McListBox>("lista")), (QStringList{"Campo1", "Campo2"}));
    EXPECT_TRUE(c<McListBox>("lista2")->MultiSelect());
}

TEST_F(CabezasCampos, ZeroHeadsLeaveTheListEmptyAndTheWizardClosed) {
    abrir();
    nuevoTrabajo(2, 10);
    // Zero heads empties the list and turns off both wizard buttons.
    c<upDown>("upCabezas")->setText(QStringLiteral("0"));
    EXPECT_TRUE(c<McListBox>("lista")->ListCount() == 0);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

TEST_F(CabezasCampos, PrefixInUseNamesTheFields) {
    abrir();
    c<QuillEditHost>("txPred")->setText(QStringLiteral("Num"));
    c<QCheckBox>("chPred")->setChecked(true);
    nuevoTrabajo(12, 10);
    EXPECT_EQ(textos(c<McListBox>("lista")).front(), QStringLiteral("Num1"));
    EXPECT_EQ(textos(c<McListBox>("lista")).back(), QStringLiteral("Num12"));
}

TEST_F(CabezasCampos, PrefixSwitchStoresItsSettings) {
    abrir();
    // Heads must exist before the prefix panel accepts input.
    nuevoTrabajo(2, 10); // the prefix's panel takes input once there are heads
    c<QuillEditHost>("txPred")->setText(QStringLiteral("Caja"));
    // Checking chPred locks the prefix box and saves Predeterminado as "0" with an empty name.
    // Unchecking unlocks it, gives it focus and saves "1" with the typed prefix.
    c<QCheckBox>("chPred")->setChecked(true);
    EXPECT_FALSE(c<QuillEditHost>("txPred")->Enabled());
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Predeterminado"), QStringLiteral("0"));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Nombre Campo"), QString());
    c<QCheckBox>("chPred")->setChecked(false);
    EXPECT_TRUE(c<QuillEditHost>("txPred")->Enabled());
    EXPECT_TRUE(conFoco(c<QuillEditHost>("txPred")));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Predeterminado"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting("orvelle", "Configuración", "Nombre Campo"), QStringLiteral("Caja"));
}

TEST_F(CabezasCampos, CountLeftTooLargeIsCutToTheMaximum) {
    struct Caso {
        bool cabezas;
        QString texto;
        QString esperado;
    };
    // Over-long counts are cut on focus loss to 9999 heads or 99999 pages; counts within range are
    // kept. Each case reopens the window so no earlier text remains.
    for (const Caso& k : std::vector<Caso>{{true, "12345678901", "9999"},
                                           {false, "12345678901", "99999"},
                                           {true, "12", "12"},
                                           {false, "500", "500"}}) {
        SCOPED_TRACE(k.texto.toStdString());
        reabrir();
        upDown* caja = k.cabezas ? c<upDown>("upCabezas") : c<upDown>("upPag");
        caja->setText(k.texto);
        emit caja->LostFocus();
        EXPECT_EQ(caja->Text(), k.esperado);
    }
}

TEST_F(CabezasCampos, LoadedProjectAsksOnEveryFocusLossAndRestoresTheStoredCount) {
    CarpetaTemporal dir;
    abrir();
    // With a project loaded, every focus loss on a count asks a critical Yes/No question. Yes puts
    // back the count the file stores, here 40 pages.
    e().mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\nPaginas=40\r\n[0]\r\nNombre=A\r\n[1]\r\n"
                                         "Nombre=B\r\n");
    c<QRadioButton>("Option1", 1)->setChecked(true);
    c<upDown>("upPag")->setText(QStringLiteral("40"));
    guion->responder(vbNo);
    emit c<upDown>("upPag")->LostFocus();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbYesNo | vbCritical);
    EXPECT_TRUE(guion->mostrados()[0].texto.contains(QStringLiteral("cantidad de páginas")));

    c<upDown>("upPag")->setText(QStringLiteral("70"));
    guion->responder(vbYes);
    emit c<upDown>("upPag")->LostFocus();
    EXPECT_EQ(c<upDown>("upPag")->Text(), QStringLiteral("40"));

    // Neither key in the file: the count stays.
    e().mArchivo = dir.escribir("q.vqz", "[General]\r\nTipo=Numerico\r\n");
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    guion->responder(vbYes);
    emit c<upDown>("upCabezas")->LostFocus();
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), QStringLiteral("3"));
    EXPECT_EQ(guion->mostrados().size(), 3u);
}

TEST_F(CabezasCampos, LoadedProjectNamesAndItsCopiesField) {
    CarpetaTemporal dir;
    abrir();
    // Heads named in the project keep their names, even "Vacio", and the third head gets a default
    // name. The ESPECIAL section checks the copies option and makes the second list single-select.
    e().mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\n[0]\r\nNombre=Alfa\r\n[1]\r\nNombre=Vacio\r\n"
                                         "[ESPECIAL]\r\nNombre=<ESPECIAL>\r\n");
    c<QRadioButton>("Option1", 1)->setChecked(true);
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    EXPECT_EQ(textos(c<McListBox>("lista")), (QStringList{"Alfa", "Vacio", "Campo3", E}));
    EXPECT_TRUE(c<QCheckBox>("chEspecial")->isChecked());
    EXPECT_FALSE(c<McListBox>("lista2")->MultiSelect());
}

TEST_F(CabezasCampos, DamagedProjectEndsTheProgramAfterItsMessage) {
    CarpetaTemporal dir;
    abrir();
    // The file counts two heads but names only head 0, so opening it with two heads shows the
    // damage message and ends the program.
    e().mArchivo = dir.escribir("p.vqz", "[General]\r\nCabezas=2\r\n[0]\r\nNombre=Alfa\r\n");
    c<QRadioButton>("Option1", 1)->setChecked(true);
    c<upDown>("upCabezas")->setText(QStringLiteral("2"));
    EXPECT_TRUE(fin->terminado());
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].texto, QStringLiteral("Archivo de configuración dañado. El sistema se cerrará"));
    EXPECT_EQ(guion->mostrados()[0].estilo, vbCritical);
}

TEST_F(CabezasCampos, RenamingInPlace) {
    abrir();
    nuevoTrabajo(2, 10, true);
    // Selecting a row only enables the Edit button; editing starts once that button is pressed.
    c<McListBox>("lista")->setListIndex(0);
    emit c<McListBox>("lista")->Click();
    EXPECT_TRUE(c<QPushButton>("btEdit")->isEnabled());
    EXPECT_FALSE(c<QuillEditHost>("txEdit")->Enabled());
    EXPECT_EQ(c<McListBox>("lista")->List(0), QStringLiteral("Campo1")); // selecting never renames
    c<QPushButton>("btEdit")->click();
    EXPECT_TRUE(c<QuillEditHost>("txEdit")->Enabled());
    c<QuillEditHost>("txEdit")->setText(QStringLiteral("Nro"));
    EXPECT_EQ(c<McListBox>("lista")->List(0), QStringLiteral("Nro"));
    // An empty name and the copies field's own name are both refused; only the second shows a
    // message.
    c<QuillEditHost>("txEdit")->setText(QString());
    EXPECT_EQ(c<McListBox>("lista")->List(0), QStringLiteral("Nro"));
    c<QuillEditHost>("txEdit")->setText(E);
    EXPECT_EQ(c<McListBox>("lista")->List(0), QStringLiteral("Nro"));
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].texto, QStringLiteral("No se puede cambiar el nombre de este campo"));

    // KeyPress receives the key by reference. Enter is consumed by setting it to 0, which ends
    // editing and moves the focus on.
    int16_t enter = 13;
    emit c<QuillEditHost>("txEdit")->KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_FALSE(c<QuillEditHost>("txEdit")->Enabled());
    // The focus moves on, as a Tab key stroke would take it.
    EXPECT_FALSE(conFoco(c<QuillEditHost>("txEdit")));
    EXPECT_NE(ventana->focusWidget(), nullptr);

    // The copies field keeps its name.
    c<McListBox>("lista")->setListIndex(2);
    emit c<McListBox>("lista")->Click();
    emit c<McListBox>("lista")->DbClick();
    EXPECT_FALSE(c<QuillEditHost>("txEdit")->Enabled());
    EXPECT_EQ(guion->mostrados().size(), 2u);
}

// The status line uses the singular for one head and the plural for four.
TEST_F(CabezasCampos, ListStatusText) {
    abrir();
    nuevoTrabajo(1, 10);
    EXPECT_EQ(estadoSobreLista(), QStringLiteral("1 cabezal en la lista"));
    c<upDown>("upCabezas")->setText(QStringLiteral("4"));
    EXPECT_EQ(estadoSobreLista(), QStringLiteral("4 cabezales en la lista"));
}
