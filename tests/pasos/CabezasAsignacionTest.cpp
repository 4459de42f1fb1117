/*
 * Tests step 2's range assignment on a CabezasVentanaPrueba window: series over the heads, manual
 * apply, the digit count, clearing, and moving between the series and manual tabs. Each test
 * builds its own window. Tests that expect messages create a MsgBoxGuion first, queue answers with
 * responder before the click, and read what was shown from mostrados(). rangos turns the heads'
 * min and max into pairs, so a whole job's ranges are compared at once.
 */
#include "CabezasVentanaPrueba.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/common/Controles.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

const QString E = kNombreEspecial;

using Pares = std::vector<std::pair<int32_t, int32_t>>;

Pares rangos(const CabezasVentanaPrueba& v) {
    Pares r;
    for (const auto& h : v.estado.mCabezas)
        r.emplace_back(h->min(), h->max());
    return r;
}

// Step 2 of a new job, the range editors holding start..start+pages-1 as the range editors compute it.
void prepararPaso2(CabezasVentanaPrueba& v, int cabezas, int paginas, bool especial = false) {
    v.nuevoTrabajo(cabezas, paginas, especial);
    v.entrarPaso2();
    v.upMin->setText("1");
    v.upTope->setText(QString::number(paginas));
    // The digit count is the length of the page count written out, so 100 pages give 3 digits.
    v.upcifras->setText(QString::number(QString::number(paginas).size()));
}

} // namespace

TEST(CabezasAsignacion, SeriesBySelection) {
    struct Caso {
        const char* nombre;
        std::set<int32_t> seleccion;
        QString salto;
        Pares esperado;
    };
    // With exactly one head selected, the ranges follow on. With 100 pages and a gap of 5, the
    // second head starts at 100 + 5 + 1 = 106 and ends at 106 + 99 = 205; with a gap of 0 the
    // ranges touch. Which head is selected does not change the result, and with two heads or none
    // selected every head gets 1..100.
    const std::vector<Caso> casos = {
        {"one selected, gap 0", {2}, "0", {{1, 100}, {101, 200}, {201, 300}}},
        {"one selected, gap 5", {0}, "5", {{1, 100}, {106, 205}, {211, 310}}},
        {"two selected", {0, 1}, "5", {{1, 100}, {1, 100}, {1, 100}}},
        {"none selected", {}, "5", {{1, 100}, {1, 100}, {1, 100}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CabezasVentanaPrueba v;
        prepararPaso2(v, 3, 100);
        seleccionar(v.lista2, c.seleccion);
        v.c.Text3->setText(c.salto);
        v.ed->btSeries_Click();
        EXPECT_EQ(rangos(v), c.esperado);
        // In every case the first head's line is marked with icon 1, btSiguiente is on, btAnterior
        // is off and imgListo shows.
        EXPECT_EQ(v.lista2->ListIcon(0), 1);
        EXPECT_EQ(v.lista2->List(0),
                  ExpandTabs(QStringLiteral("Campo1\t (001 | 100) "))); // the list shows the TAB as spaces
        EXPECT_TRUE(v.ct->btSiguienteEnabled());
        EXPECT_FALSE(v.ct->btAnteriorEnabled());
        EXPECT_FALSE(v.c.imgListo->isHidden());
    }
}

TEST(CabezasAsignacion, SeriesStartingAtZeroRangeDoesNothing) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    // A 0..0 range counts as no range: the heads stay at 0..0 and no message is shown.
    v.upMin->setText("0");
    v.upTope->setText("0");
    v.ed->btSeries_Click();
    EXPECT_EQ(rangos(v), (Pares{{0, 0}, {0, 0}}));
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST(CabezasAsignacion, SeriesOverAssignedHeadsAsksFirst) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    v.ed->btSeries_Click();
    // The heads already hold 1..10, so a second series asks Yes/No first. No keeps both the ranges
    // and the list lines; Yes applies 50..59.
    const QStringList antes = textos(v.lista2);
    v.upMin->setText("50");
    v.upTope->setText("59");
    guion.responder(vbNo);
    v.ed->btSeries_Click();
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbExclamation);
    EXPECT_EQ(rangos(v), (Pares{{1, 10}, {1, 10}}));
    EXPECT_EQ(textos(v.lista2), antes);
    guion.responder(vbYes);
    v.ed->btSeries_Click();
    EXPECT_EQ(rangos(v), (Pares{{50, 59}, {50, 59}}));
}

TEST(CabezasAsignacion, SeriesGapThatIsNoNumberIsRefusedWithAMessage) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    seleccionar(v.lista2, {0});
    // A gap that is not a number gives one message and leaves every head at 0..0.
    v.c.Text3->setText("x");
    v.ed->btSeries_Click();
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(rangos(v), (Pares{{0, 0}, {0, 0}}));
}

TEST(CabezasAsignacion, BlocksWithAutoDigitsShowTheLongestCount) {
    CabezasVentanaPrueba v;
    prepararPaso2(v, 3, 50);
    // prepararPaso2 set 2 digits for 50 pages. With chCifras on, the series raises the count to 3,
    // and the lines show 001 | 050.
    v.c.chCifras->setChecked(true);
    seleccionar(v.lista2, {0});
    v.ed->btSeries_Click();
    EXPECT_EQ(v.upcifras->Text(), QStringLiteral("3"));
    EXPECT_EQ(v.lista2->List(0),
              ExpandTabs(QStringLiteral("Campo1\t (001 | 050) "))); // the list shows the TAB as spaces
    EXPECT_EQ(v.estado.mCabezas[2]->cifras(), 3);
}

TEST(CabezasAsignacion, SeriesWithCopiesHeadLeavesItsLineAndWaitsForTheCopies) {
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10, true);
    // The kNombreEspecial head keeps its plain line and icon 0. btSiguiente stays off, while
    // btAnterior and btLimpiar stay on.
    v.ed->btSeries_Click();
    EXPECT_EQ(v.lista2->List(2), E);
    EXPECT_EQ(v.lista2->ListIcon(2), 0);
    EXPECT_FALSE(v.ct->btSiguienteEnabled());
    EXPECT_TRUE(v.ct->btAnteriorEnabled());
    EXPECT_TRUE(v.c.imgListo->isHidden());
    EXPECT_TRUE(v.c.btLimpiar->isEnabled());
}

TEST(CabezasAsignacion, ManualApplyWithStepThree) {
    CabezasVentanaPrueba v;
    prepararPaso2(v, 3, 10);
    // On the manual tab with three heads selected, range 1..28 and step 3 go to each head. posX
    // and head 1's text-before keep their old values in the state. The line still shows the typed
    // prefix N with 2 digits, N01 to N28.
    v.c.TabStrip1->setCurrentIndex(1);
    v.c.Text3->setText("3");
    v.upTope->setText("28");
    v.upcifras->setText("2");
    v.c.txPosX->setText("5");
    v.lista2->setListIndex(0);
    seleccionar(v.lista2, {0, 1, 2});
    v.estado.mCabezas[1]->setTexAntes("OLD");
    v.c.txAntes->setText("N");
    v.ed->btAplicar_Click();
    for (const auto& h : v.estado.mCabezas) {
        EXPECT_EQ(h->min(), 1);
        EXPECT_EQ(h->max(), 28);
        EXPECT_EQ(h->salto(), 3);
        EXPECT_EQ(h->posX(), 0);
    }
    EXPECT_EQ(v.estado.mCabezas[1]->texAntes(), QStringLiteral("OLD"));
    EXPECT_EQ(v.lista2->List(1),
              ExpandTabs(QStringLiteral("Campo2\t (N01 | N28) "))); // the list shows the TAB as spaces
    // Stepped ranges are complete: the job can go on.
    EXPECT_TRUE(v.ct->btSiguienteEnabled());
    // After applying, btAplicar turns off and the focus returns to the head list.
    EXPECT_FALSE(v.c.btAplicar->isEnabled());
    EXPECT_TRUE(conFoco(v.lista2));
}

TEST(CabezasAsignacion, ManualApplyToTheCurrentHeadOnly) {
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    v.c.TabStrip1->setCurrentIndex(1);
    v.c.Text3->setText("3");
    v.upTope->setText("28");
    v.c.txPosX->setText("5");
    // Only head 0, chosen by elegir, takes the values. posX becomes 5, the empty posY leaves 9 in
    // place, and head 1 stays at 0, so btSiguiente stays off.
    v.c.txPosY->setText("");
    v.estado.mCabezas[0]->setPosY(9);
    elegir(v.lista2, 0);
    v.ed->btAplicar_Click();
    EXPECT_EQ(v.estado.mCabezas[0]->max(), 28);
    EXPECT_EQ(v.estado.mCabezas[0]->posX(), 5);
    EXPECT_EQ(v.estado.mCabezas[0]->posY(), 9);
    EXPECT_EQ(v.estado.mCabezas[1]->max(), 0);
    EXPECT_FALSE(v.ct->btSiguienteEnabled());
    EXPECT_TRUE(v.ct->btAnteriorEnabled());
}

TEST(CabezasAsignacion, ManualApplyDoesNothingWithoutAHeadOrARange) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    v.estado.mUltimasCifras = "7";
    elegir(v.lista2, 0);
    v.upMin->setText("0");
    v.upTope->setText("0");
    v.ed->btAplicar_Click(); // no range
    v.upMin->setText("1");
    v.upTope->setText("10");
    // With the list cleared there is no current line and no selection, so apply does nothing and
    // shows nothing.
    v.lista2->Clear();
    v.ed->btAplicar_Click(); // no current line, no selection, list visible
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(rangos(v), (Pares{{0, 0}, {0, 0}}));
}

TEST(CabezasAsignacion, DigitCountWarningOnManualApply) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 1, 10);
    elegir(v.lista2, 0);
    // For 10 pages, 4 digits pass silently. 5 digits warn once and are kept in mUltimasCifras, and
    // applying 5 again shows no second warning.
    v.upcifras->setText("4");
    v.ed->btAplicar_Click();
    EXPECT_TRUE(guion.mostrados().empty());
    v.upcifras->setText("5");
    v.ed->btAplicar_Click();
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbOKOnly | vbExclamation);
    EXPECT_EQ(v.estado.mUltimasCifras, QStringLiteral("5"));
    v.ed->btAplicar_Click();
    EXPECT_EQ(guion.mostrados().size(), 1u);
}

TEST(CabezasAsignacion, TabChangeRefusedWhileFullRangesAreAssigned) {
    MsgBoxGuion guion;
    CarpetaTemporal::limpiarDatos();
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    // Once a series has given every head its full range, moving to the manual tab is refused. The
    // tab stays at 0, mCambioRechazado is set and one information message is shown.
    // TabStrip1_MouseUp then stores Serie as Asignar/Tipo.
    v.ed->btSeries_Click();
    v.c.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(v.c.TabStrip1->currentIndex(), 0);
    EXPECT_TRUE(v.estado.mCambioRechazado);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbOKOnly | vbInformation);
    v.ed->TabStrip1_MouseUp();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Serie"));

    // After clearing every change works again.
    guion.responder(vbYes);
    // A Yes to the clearing question lets the tab change go through, and MouseUp now stores
    // Secuencial.
    v.ed->btLimpiar_Click();
    v.c.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(v.c.TabStrip1->currentIndex(), 1);
    EXPECT_FALSE(v.estado.mCambioRechazado);
    v.ed->TabStrip1_MouseUp();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Secuencial"));
}

TEST(CabezasAsignacion, SteppedRangesDoNotBlockTheTabChange) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 1, 10);
    // A range with step 3 does not block the change, so the manual tab opens with no message.
    v.estado.mCabezas[0]->setMin(1);
    v.estado.mCabezas[0]->setMax(28);
    v.estado.mCabezas[0]->setSalto(3);
    v.c.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(v.c.TabStrip1->currentIndex(), 1);
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST(CabezasAsignacion, TabsMoveTheSharedEditors) {
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10);
    // The manual tab moves txAntes, upMin and Frame11 into Frame9 at fixed geometry. The series
    // tab moves them back to Frame12 and Frame17, and Frame17 stays hidden until btMas shows it.
    v.c.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(v.c.txAntes->parentWidget(), v.c.Frame9);
    EXPECT_EQ(v.upMin->parentWidget(), v.c.Frame9);
    EXPECT_EQ(v.c.Frame11->parentWidget(), v.c.Frame9);
    EXPECT_EQ(v.c.Frame11->geometry(), QRect(8, 192, 263, 65));
    EXPECT_TRUE(v.c.txIncX->isHidden());
    EXPECT_FALSE(v.c.Frame9->isHidden());
    EXPECT_TRUE(v.c.Frame12->isHidden());
    EXPECT_EQ(v.c.btMas->text(), QStringLiteral("&Ocultar más Opciones"));

    v.c.TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(v.c.txAntes->parentWidget(), v.c.Frame12);
    EXPECT_EQ(v.c.txAntes->pos(), QPoint(184, 265));
    EXPECT_EQ(v.c.Frame11->parentWidget(), v.c.Frame17);
    EXPECT_TRUE(v.c.Frame17->isHidden());
    EXPECT_FALSE(v.c.txIncX->isHidden());
    EXPECT_EQ(v.lista2->ListIndex(), 0);
    EXPECT_EQ(v.c.btMas->text(), QStringLiteral("&Mostrar más Opciones"));

    v.ed->btMas_Click();
    EXPECT_FALSE(v.c.Frame17->isHidden());
    EXPECT_EQ(v.c.btMas->text(), QStringLiteral("&Ocultar más Opciones"));
    // Hovering over btMas adds a status text to v.estados.
    v.ed->btMas_MouseMove();
    EXPECT_EQ(v.estados.back(), QStringLiteral("Ocultar mas Opciones"));
    v.ed->btMas_Click();
    EXPECT_TRUE(v.c.Frame17->isHidden());
}

TEST(CabezasAsignacion, ClearingAsksAndResetsEveryHead) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    prepararPaso2(v, 2, 10, true);
    v.ed->btSeries_Click();
    setTagControl(v.lista2, "ASIGNADO");
    // With a No, head 0 keeps 1..10. The question has the title Atención! and uses Yes/No with the
    // critical icon.
    guion.responder(vbNo);
    v.ed->btLimpiar_Click();
    EXPECT_EQ(rangos(v)[0], std::make_pair(1, 10));
    EXPECT_EQ(guion.mostrados().back().titulo, QStringLiteral("Atención!"));
    EXPECT_EQ(guion.mostrados().back().estilo, vbYesNo | vbCritical);

    guion.responder(vbYes);
    v.ed->btLimpiar_Click();
    // A Yes restores the plain line texts and icon 0, empties the ASIGNADO tag, turns btSiguiente
    // and btLimpiar off and checks Option1[0].
    EXPECT_EQ(textos(v.lista2), (QStringList{"Campo1", "Campo2", E}));
    for (int i = 0; i < v.lista2->ListCount(); ++i)
        EXPECT_EQ(v.lista2->ListIcon(i), 0);
    EXPECT_TRUE(TagControl(v.lista2).isEmpty());
    EXPECT_FALSE(v.ct->btSiguienteEnabled());
    EXPECT_TRUE(v.ct->btAnteriorEnabled());
    EXPECT_FALSE(v.c.btLimpiar->isEnabled());
    EXPECT_TRUE(v.c.Option1[0]->isChecked());
}

TEST(CabezasAsignacion, ClearingWithOnePageGivesTheHeadsTheirNames) {
    MsgBoxGuion guion;
    CabezasVentanaPrueba v;
    // With a single page, clearing still leaves three named heads, the third called Campo3, and
    // three lines in the list.
    prepararPaso2(v, 3, 1);
    v.ed->btSeries_Click();
    guion.responder(vbYes);
    v.ed->btLimpiar_Click();
    ASSERT_EQ(v.estado.mCabezas.size(), 3u);
    for (const auto& h : v.estado.mCabezas)
        EXPECT_FALSE(h->nombre().isEmpty());
    EXPECT_EQ(v.estado.mCabezas[2]->nombre(), QStringLiteral("Campo3"));
    EXPECT_EQ(v.lista2->ListCount(), 3);
}
