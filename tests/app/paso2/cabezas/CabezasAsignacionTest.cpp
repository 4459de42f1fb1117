/*
 * Drives the head-assignment page of step two through its widgets and checks the job state the
 * page leaves behind. Each test opens the page with abrir or reabrir and builds a job with
 * prepararPaso2 from a head count, a page count and, optionally, a copies head. It then works the
 * controls by object name through c<...>() and reads e().mCabezas, the list lines, the wizard
 * buttons and the messages that guion recorded. An answer to a question is set with
 * guion->responder before the click that asks it. The tests cover series, manual apply, clearing,
 * tab changes and the editors that the tabs move between frames.
 */
#include "support/PasoDosPrueba.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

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

// The line the list shows for the copies head; tests compare list texts against it.
const QString E = kNombreEspecial;

using Pares = std::vector<std::pair<int32_t, int32_t>>;

// Fixture over PasoDosPrueba, so every test gets the page, the job state e() and the message
// script guion.
class CabezasAsignacion : public PasoDosPrueba {
protected:
    // Reduces the job to one min/max pair per head, in list order, so a whole assignment is
    // checked in one expectation; an unassigned head reads {0, 0}.
    Pares rangos() {
        Pares r;
        for (const auto& h : e().mCabezas)
            r.emplace_back(h->min(), h->max());
        return r;
    }
};

} // namespace

// With one head selected the series chains the ranges, each one after the last end plus the gap.
// With gap 5 and 100 pages: 1..100, then 100+5+1 = 106..205, then 205+5+1 = 211..310. With two
// heads or none selected, every head gets the same 1..100.
TEST_F(CabezasAsignacion, SeriesBySelection) {
    struct Caso {
        const char* nombre;
        std::set<int32_t> seleccion;
        QString salto;
        Pares esperado;
    };
    const std::vector<Caso> casos = {
        {"one selected, gap 0", {2}, "0", {{1, 100}, {101, 200}, {201, 300}}},
        {"one selected, gap 5", {0}, "5", {{1, 100}, {106, 205}, {211, 310}}},
        {"two selected", {0, 1}, "5", {{1, 100}, {1, 100}, {1, 100}}},
        {"none selected", {}, "5", {{1, 100}, {1, 100}, {1, 100}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A fresh page for each case, so no range from the previous case carries over.
        reabrir();
        prepararPaso2(3, 100);
        seleccionar(c<McListBox>("lista2"), k.seleccion);
        c<QLineEdit>("Text3")->setText(k.salto);
        c<QPushButton>("btSeries")->click();
        EXPECT_EQ(rangos(), k.esperado);
        // Icon 1 marks an assigned line, and the range is shown padded to three digits.
        EXPECT_EQ(c<McListBox>("lista2")->ListIcon(0), 1);
        EXPECT_EQ(c<McListBox>("lista2")->List(0),
                  ExpandTabs(QStringLiteral("Campo1\t (001 | 100) "))); // the list shows the TAB as spaces
        // Full ranges on every head complete the job: Next on, Back off, and the ready image
        // shown.
        EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
        EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
        EXPECT_FALSE(c<QLabel>("imgListo")->isHidden());
    }
}

// A start and end of 0 are refused by the click handler: no head changes and no message is shown.
TEST_F(CabezasAsignacion, SeriesStartingAtZeroRangeDoesNothing) {
    abrir();
    prepararPaso2(2, 10);
    c<upDown>("upMin")->setText("0");
    c<upDown>("upTope")->setText("0");
    ASSERT_TRUE(c<QPushButton>("btSeries")->isEnabled()); // the handler itself turns the empty range away
    c<QPushButton>("btSeries")->click();
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
    EXPECT_TRUE(guion->mostrados().empty());
}

// Once the heads hold the series 1..10, a series over them asks first. With a head chosen, a start
// of 50 moves the end to 50 + 10 pages - 1 = 59. With no selection the series gives that same
// range to every head. Answering No leaves the ranges and the list lines as they were; answering
// Yes applies 50..59.
TEST_F(CabezasAsignacion, SeriesOverAssignedHeadsAsksFirst) {
    abrir();
    prepararPaso2(2, 10);
    c<QPushButton>("btSeries")->click();
    const QStringList antes = textos(c<McListBox>("lista2"));
    clicCabeza(0); // the start box takes a value while a head is chosen
    c<upDown>("upMin")->setText("50");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "59");
    seleccionar(c<McListBox>("lista2"), {});
    guion->responder(vbNo);
    c<QPushButton>("btSeries")->click();
    // Exactly one yes/no question is shown for the No answer.
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbYesNo | vbExclamation);
    EXPECT_EQ(rangos(), (Pares{{1, 10}, {1, 10}}));
    EXPECT_EQ(textos(c<McListBox>("lista2")), antes);
    guion->responder(vbYes);
    c<QPushButton>("btSeries")->click();
    EXPECT_EQ(rangos(), (Pares{{50, 59}, {50, 59}}));
}

// A gap that is not a number gives one message, and the heads stay unassigned.
TEST_F(CabezasAsignacion, SeriesGapThatIsNoNumberIsRefusedWithAMessage) {
    abrir();
    prepararPaso2(2, 10);
    seleccionar(c<McListBox>("lista2"), {0});
    c<QLineEdit>("Text3")->setText("x");
    c<QPushButton>("btSeries")->click();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
}

TEST_F(CabezasAsignacion, BlocksWithAutoDigitsShowTheLongestCount) {
    abrir();
    prepararPaso2(3, 50);
    c<QCheckBox>("chCifras")->setChecked(true);
    seleccionar(c<McListBox>("lista2"), {0});
    c<QPushButton>("btSeries")->click();
    EXPECT_EQ(c<upDown>("upcifras")->Text(), QStringLiteral("3"));
    EXPECT_EQ(c<McListBox>("lista2")->List(0),
              ExpandTabs(QStringLiteral("Campo1\t (001 | 050) "))); // the list shows the TAB as spaces
    EXPECT_EQ(e().mCabezas[2]->cifras(), 3);
}

// The copies head is the third line. The series leaves it at its name with icon 0, so the job
// waits for the copies: Next off, Back on, ready image hidden. Clear stays on because ranges were
// given.
TEST_F(CabezasAsignacion, SeriesWithCopiesHeadLeavesItsLineAndWaitsForTheCopies) {
    abrir();
    prepararPaso2(2, 10, true);
    c<QPushButton>("btSeries")->click();
    EXPECT_EQ(c<McListBox>("lista2")->List(2), E);
    EXPECT_EQ(c<McListBox>("lista2")->ListIcon(2), 0);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_TRUE(c<QLabel>("imgListo")->isHidden());
    EXPECT_TRUE(c<QPushButton>("btLimpiar")->isEnabled());
}

// Tab 1 is the manual tab. Start 1, step 3 and end 28 give 10 values (1, 4, …, 28), one per page.
// The test applies them to all three selected heads.
TEST_F(CabezasAsignacion, ManualApplyWithStepThree) {
    abrir();
    prepararPaso2(3, 10);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    c<QLineEdit>("Text3")->setText("3");
    c<upDown>("upTope")->setText("28");
    c<upDown>("upcifras")->setText("2");
    c<QLineEdit>("txPosX")->setText("5");
    c<McListBox>("lista2")->setListIndex(0);
    seleccionar(c<McListBox>("lista2"), {0, 1, 2});
    e().mCabezas[1]->setTexAntes("OLD");
    c<QLineEdit>("txAntes")->setText("N");
    c<QPushButton>("btAplicar")->click();
    for (const auto& h : e().mCabezas) {
        EXPECT_EQ(h->min(), 1);
        EXPECT_EQ(h->max(), 28);
        EXPECT_EQ(h->salto(), 3);
        // Applied to a selection, the position typed in txPosX is not stored, and head 1 keeps its
        // own stored prefix. The list line still shows the typed prefix N.
        EXPECT_EQ(h->posX(), 0);
    }
    EXPECT_EQ(e().mCabezas[1]->texAntes(), QStringLiteral("OLD"));
    EXPECT_EQ(c<McListBox>("lista2")->List(1),
              ExpandTabs(QStringLiteral("Campo2\t (N01 | N28) "))); // the list shows the TAB as spaces
    // Stepped ranges are complete: the job can go on.
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    // After applying, the Apply button goes off and the focus returns to the head list.
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    EXPECT_TRUE(conFoco(c<McListBox>("lista2")));
}

// With one head clicked, only that head is written. A start of 1 and a step of 3 over 10 pages
// fill the end with 1 + 3 × (10 - 1) = 28.
TEST_F(CabezasAsignacion, ManualApplyToTheCurrentHeadOnly) {
    abrir();
    prepararPaso2(2, 10);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    e().mCabezas[0]->setPosY(9);
    clicCabeza(0);
    c<QLineEdit>("Text3")->setText("3");
    c<upDown>("upMin")->setText("1");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "28");
    c<QLineEdit>("txPosX")->setText("5");
    // A blank Y leaves the stored 9, as the check on posY below shows.
    c<QLineEdit>("txPosY")->setText("");
    c<QPushButton>("btAplicar")->click();
    EXPECT_EQ(e().mCabezas[0]->max(), 28);
    EXPECT_EQ(e().mCabezas[0]->posX(), 5);
    EXPECT_EQ(e().mCabezas[0]->posY(), 9);
    // The second head is still unassigned, so Next stays off.
    EXPECT_EQ(e().mCabezas[1]->max(), 0);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

// Two clicks, each refused inside the handler: one with the range 0..0, and one with a range but
// no current or selected head. Neither shows a message or changes a head.
TEST_F(CabezasAsignacion, ManualApplyDoesNothingWithoutAHeadOrARange) {
    abrir();
    prepararPaso2(2, 10);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    e().mUltimasCifras = ConteoTrabajo(QStringLiteral("7"));
    clicCabeza(0);
    // Moving the start away from its value and back turns the Apply button on.
    c<upDown>("upMin")->setText("1");
    c<upDown>("upMin")->setText("0");
    c<upDown>("upTope")->setText("0");
    // The button is on: the handler itself turns each case away.
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    c<QPushButton>("btAplicar")->click(); // no range
    c<upDown>("upMin")->setText("1");
    c<upDown>("upTope")->setText("10");
    // No current head and none selected, as the job state keeps them.
    e().mCabezaActual = -1;
    e().mSeleccionCabezas.assign(2, false);
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    c<QPushButton>("btAplicar")->click(); // no current line, no selection, list visible
    EXPECT_TRUE(guion->mostrados().empty());
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
}

// Digits typed by hand: 4 is stored without a word. 5 raises one OK-only warning and is recorded
// in mUltimasCifras.
TEST_F(CabezasAsignacion, DigitCountWarningOnManualApply) {
    abrir();
    prepararPaso2(1, 10);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    c<QCheckBox>("chCifras")->setChecked(false); // digits typed by hand
    clicCabeza(0);
    c<upDown>("upMin")->setText("1");
    c<upDown>("upcifras")->setText("4");
    c<QPushButton>("btAplicar")->click();
    EXPECT_TRUE(guion->mostrados().empty());
    EXPECT_EQ(e().mCabezas[0]->cifras(), 4);
    c<upDown>("upcifras")->setText("5");
    c<QPushButton>("btAplicar")->click();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
    ASSERT_TRUE(e().mUltimasCifras);
    EXPECT_EQ(e().mUltimasCifras->texto(), QStringLiteral("5"));
    // Apply again with the same count: a new start turns the button on.
    c<upDown>("upMin")->setText("2");
    c<upDown>("upMin")->setText("1");
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    c<QPushButton>("btAplicar")->click();
    EXPECT_EQ(guion->mostrados().size(), 1u);
}

// While the series' full ranges are assigned, a switch to the manual tab is refused. The tab stays
// 0, mCambioRechazado is set, and one information message is shown. After soltarPestanas the
// config stores the type as Serie.
TEST_F(CabezasAsignacion, TabChangeRefusedWhileFullRangesAreAssigned) {
    abrir();
    prepararPaso2(2, 10);
    c<QPushButton>("btSeries")->click();
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    EXPECT_TRUE(e().mCambioRechazado);
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbInformation);
    soltarPestanas();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Serie"));

    // After clearing every change works again.
    guion->responder(vbYes);
    c<QPushButton>("btLimpiar")->click();
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);
    EXPECT_FALSE(e().mCambioRechazado);
    soltarPestanas();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Secuencial"));
}

// A stepped range does not count as a full range, so the switch goes through with no message.
TEST_F(CabezasAsignacion, SteppedRangesDoNotBlockTheTabChange) {
    abrir();
    prepararPaso2(1, 10);
    e().mCabezas[0]->setMin(1);
    e().mCabezas[0]->setMax(28);
    e().mCabezas[0]->setSalto(3);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);
    EXPECT_TRUE(guion->mostrados().empty());
}

TEST_F(CabezasAsignacion, TabsMoveTheSharedEditors) {
    abrir();
    prepararPaso2(2, 10);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(c<QLineEdit>("txAntes")->parentWidget(), c<PictureBox>("Frame9"));
    EXPECT_EQ(c<upDown>("upMin")->parentWidget(), c<PictureBox>("Frame9"));
    EXPECT_EQ(c<PictureBox>("Frame11")->parentWidget(), c<PictureBox>("Frame9"));
    EXPECT_EQ(c<PictureBox>("Frame11")->geometry(), QRect(8, 192, 263, 65));
    EXPECT_TRUE(c<QLineEdit>("txIncX")->isHidden());
    EXPECT_FALSE(c<PictureBox>("Frame9")->isHidden());
    EXPECT_TRUE(c<PictureBox>("Frame12")->isHidden());
    EXPECT_EQ(c<QPushButton>("btMas")->text(), QStringLiteral("&Ocultar más Opciones"));

    c<QTabBar>("TabStrip1")->setCurrentIndex(0);
    EXPECT_EQ(c<QLineEdit>("txAntes")->parentWidget(), c<PictureBox>("Frame12"));
    EXPECT_EQ(c<QLineEdit>("txAntes")->pos(), QPoint(184, 265));
    EXPECT_EQ(c<PictureBox>("Frame11")->parentWidget(), c<PictureBox>("Frame17"));
    EXPECT_TRUE(c<PictureBox>("Frame17")->isHidden());
    EXPECT_FALSE(c<QLineEdit>("txIncX")->isHidden());
    EXPECT_EQ(c<McListBox>("lista2")->ListIndex(), 0);
    EXPECT_EQ(c<QPushButton>("btMas")->text(), QStringLiteral("&Mostrar más Opciones"));

    // btMas shows and hides Frame17 and swaps its caption. Hovering it writes its text to the
    // status label.
    c<QPushButton>("btMas")->click();
    EXPECT_FALSE(c<PictureBox>("Frame17")->isHidden());
    EXPECT_EQ(c<QPushButton>("btMas")->text(), QStringLiteral("&Ocultar más Opciones"));
    moverRaton(c<QPushButton>("btMas"));
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), QStringLiteral("Ocultar mas Opciones"));
    c<QPushButton>("btMas")->click();
    EXPECT_TRUE(c<PictureBox>("Frame17")->isHidden());
}

// Clearing asks a critical yes/no question titled Atención! with No as the default. No keeps head
// 0 at 1..10. Yes puts the list back to bare names with icon 0 and drops mCopiasAsignadas. It also
// turns Next and Clear off and checks Option1(0).
TEST_F(CabezasAsignacion, ClearingAsksAndResetsEveryHead) {
    abrir();
    prepararPaso2(2, 10, true);
    c<QPushButton>("btSeries")->click();
    e().mCopiasAsignadas = true;
    guion->responder(vbNo);
    c<QPushButton>("btLimpiar")->click();
    EXPECT_EQ(rangos()[0], std::make_pair(1, 10));
    EXPECT_EQ(guion->mostrados().back().titulo, QStringLiteral("Atención!"));
    EXPECT_EQ(guion->mostrados().back().estilo, vbYesNo | vbCritical | vbDefaultButton2);

    guion->responder(vbYes);
    c<QPushButton>("btLimpiar")->click();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Campo2", E}));
    for (int i = 0; i < c<McListBox>("lista2")->ListCount(); ++i)
        EXPECT_EQ(c<McListBox>("lista2")->ListIcon(i), 0);
    EXPECT_FALSE(e().mCopiasAsignadas);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_FALSE(c<QPushButton>("btLimpiar")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>("Option1", 0)->isChecked());
}

// With one page, clearing still leaves three heads, each with a name; the third is Campo3.
TEST_F(CabezasAsignacion, ClearingWithOnePageGivesTheHeadsTheirNames) {
    abrir();
    prepararPaso2(3, 1);
    c<QPushButton>("btSeries")->click();
    guion->responder(vbYes);
    c<QPushButton>("btLimpiar")->click();
    ASSERT_EQ(e().mCabezas.size(), 3u);
    for (const auto& h : e().mCabezas)
        EXPECT_FALSE(h->nombre().isEmpty());
    EXPECT_EQ(e().mCabezas[2]->nombre(), QStringLiteral("Campo3"));
    EXPECT_EQ(c<McListBox>("lista2")->ListCount(), 3);
}
