/*
 * Tests how entering step 2 turns the job's fields into heads and how the head list's buttons and
 * clicks drive the editors. After abrir, nuevoTrabajo makes a job from a field count and a page
 * count; a third argument true adds a head past the fields, and the tests treat it as the copies
 * head. entrarPaso2 fills the visible list lista2, the job's mCabezas and the per-head selection
 * flags in mSeleccionCabezas. Those flags follow the select, deselect and invert buttons. A click
 * on a head loads its values into the editors, but only while step 2 is shown.
 */
#include "app/paso2/Paso2.h"
#include "support/PasoDosPrueba.h"
#include "widgets/common/CajasPropias.h"

#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/trabajo/factory.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {
// Short name for the copies head's name in the expected lists.
const QString E = kNombreEspecial;

// The job's head names in order, compared against the visible rows.
QStringList nombresCabezas(const EstadoTrabajo& e) {
    QStringList n;
    for (const auto& h : e.mCabezas)
        n << h->nombre();
    return n;
}

class CabezasLista : public PasoDosPrueba {};
} // namespace

TEST_F(CabezasLista, EnteringStepTwoBuildsHeadsListAndSelection) {
    abrir();
    nuevoTrabajo(2, 10);
    // Field names as step 1 keeps them after renaming.
    e().mCampos = {{"A", kIconoCampo}, {"B", kIconoCampo}, {E, kIconoEspecial}};
    // Entering twice must give the same rows, heads and flags, so a second entry neither
    // duplicates heads nor changes the selection.
    for (int vez = 0; vez < 2; ++vez) {
        entrarPaso2();
        EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"A", "B", E}));
        for (int i = 0; i < c<McListBox>("lista2")->ListCount(); ++i)
            EXPECT_EQ(c<McListBox>("lista2")->ListIcon(i), 0);
        EXPECT_EQ(nombresCabezas(e()), (QStringList{"A", "B", E}));
        // The selection is kept in the job state, one flag per head; the hidden list holds nothing. The
        // automatic tab, chosen by the last run, works on the first head from the step's entry.
        EXPECT_EQ(e().mSeleccionCabezas, (std::vector<bool>{true, false, false}));
        EXPECT_EQ(c<QListWidget>("List")->count(), 0);
        EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    }
}

// With no fields, entering step 2, with ten pages or with one, leaves the row already in lista2
// and both existing heads as they were.
TEST_F(CabezasLista, EmptyFieldListLeavesEverythingAlone) {
    abrir();
    nuevoTrabajo(0, 10);
    ASSERT_EQ(c<McListBox>("lista")->ListCount(), 0);
    c<McListBox>("lista2")->AddItem("X", -1, 1);
    e().mCabezas.push_back(NuevaCabezaVacia());
    e().mCabezas.push_back(NuevaCabezaVacia());
    for (const char* paginas : {"10", "1"}) {
        // The second round must start from step 1, so Back is taken while the wizard still shows
        // step 2.
        if (c<ctAsitente>("ct")->pasoActual() == 2)
            anterior();
        c<upDown>("upPag")->setText(paginas);
        entrarPaso2();
        EXPECT_EQ(c<McListBox>("lista2")->ListCount(), 1);
        EXPECT_EQ(e().mCabezas.size(), 2u);
    }
}

TEST_F(CabezasLista, AssignedHeadsSurviveAReturnToStepTwo) {
    abrir();
    nuevoTrabajo(2, 10);
    entrarPaso2();
    e().mCabezas[0]->setMin(1);
    e().mCabezas[0]->setMax(10);
    // Re-entering keeps the range set on the first head: the heads are not rebuilt when they
    // already exist.
    entrarPaso2();
    EXPECT_EQ(e().mCabezas[0]->max(), 10);
    EXPECT_EQ(c<McListBox>("lista2")->ListCount(), 2);
    // The list's rebuild turns Back off; the wizard turns it on again as the step is entered.
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    // A direct rebuild, outside the wizard's step entry, also keeps the head's values but leaves
    // Back off.
    ventana->paso2().CargarListaCabezales();
    EXPECT_EQ(e().mCabezas[0]->max(), 10);
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

TEST_F(CabezasLista, SelectAllNoneAndInvertSkipTheCopiesHead) {
    abrir();
    nuevoTrabajo(4, 10, true);
    entrarPaso2();
    // upMin is turned off first, so the test shows that Select all turns the editors back on.
    c<upDown>("upMin")->setEnabled(false);
    c<QPushButton>("btSel")->click();
    // Of the five rows, only the four field heads are selected; row 4, the copies head, is skipped
    // by every button.
    EXPECT_EQ(seleccion(c<McListBox>("lista2")), (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(c<upDown>("upMin")->Enabled());
    c<QPushButton>("btInv")->click();
    EXPECT_TRUE(seleccion(c<McListBox>("lista2")).empty());
    c<QPushButton>("btInv")->click();
    EXPECT_EQ(seleccion(c<McListBox>("lista2")), (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(e().mSeleccionCabezas, (std::vector<bool>{true, true, true, true, false}));
    c<QPushButton>("btDes")->click();
    EXPECT_TRUE(seleccion(c<McListBox>("lista2")).empty());
    EXPECT_EQ(e().mSeleccionCabezas, std::vector<bool>(5, false));
}

// ElementoSeleccionado gives -1 for any place at or past the number of selected rows.
TEST_F(CabezasLista, APlacePastTheSelectionIsNoItem) {
    abrir();
    nuevoTrabajo(3, 10, true);
    entrarPaso2();
    c<QPushButton>("btSel")->click();
    // Select all picks rows 0 to 2 of the four, so place 2 is row 2 and place 3 is past the
    // selection.
    EXPECT_EQ(ElementoSeleccionado(*c<McListBox>("lista2"), 2), 2);
    EXPECT_EQ(ElementoSeleccionado(*c<McListBox>("lista2"), 3), -1); // the copies head is left out
    c<QPushButton>("btDes")->click();
    // With nothing selected, even place 0 gives -1.
    EXPECT_EQ(ElementoSeleccionado(*c<McListBox>("lista2"), 0), -1);
}

TEST_F(CabezasLista, ClickLoadsTheHeadIntoTheEditors) {
    abrir();
    nuevoTrabajo(2, 10);
    entrarPaso2();
    ClsCabezas& h = *e().mCabezas[1];
    h.setMin(5);
    h.setMax(14);
    h.setCifras(0);
    h.setTexAntes("N-");
    h.setPosX(12.5);
    h.setPosY(3);
    h.setSalto(2);
    // With automatic digits the count would follow the end's length.
    c<QCheckBox>("chCifras")->setChecked(false);
    // Loads the second head, whose values were set directly in the job state.
    clicCabeza(1);
    EXPECT_EQ(c<upDown>("upMin")->Text(), QStringLiteral("5"));
    EXPECT_EQ(c<upDown>("upcifras")->Text(), QStringLiteral("1")); // a count of 0 shows 1
    EXPECT_EQ(c<QLineEdit>("txAntes")->text(), QStringLiteral("N-"));
    EXPECT_EQ(c<QLineEdit>("txPosX")->text(), TextoNumero(12.5));
    EXPECT_EQ(c<QLineEdit>("txPosY")->text(), QStringLiteral("3"));
    EXPECT_EQ(c<QLineEdit>("Text3")->text(), QStringLiteral("2"));
    EXPECT_TRUE(c<upDown>("upMin")->Enabled());
    EXPECT_TRUE(c<QPushButton>("btSeries")->isEnabled());
    // Loading a head turns on the series' button but not the manual Apply.
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    // The click also marks the clicked head in the job state's selection flags.
    EXPECT_TRUE(e().mSeleccionCabezas.at(1));
}

// A head whose range is still 0 to 0 sets the position box to 0 and turns Series off; the fill box
// keeps a single space, and any other fill becomes 0.
TEST_F(CabezasLista, ClickOnAHeadWithoutRangeKeepsASpaceFill) {
    for (const QString& relleno : {QStringLiteral(" "), QStringLiteral("x")}) {
        SCOPED_TRACE(relleno.toStdString());
        // Each round starts from a fresh window, so the first fill cannot affect the second.
        reabrir();
        nuevoTrabajo(1, 10);
        entrarPaso2();
        c<QLineEdit>("txReemplazo")->setText(relleno);
        c<QLineEdit>("txPosX")->setText("7");
        clicCabeza(0);
        EXPECT_EQ(c<QLineEdit>("txReemplazo")->text(), relleno == " " ? QStringLiteral(" ") : QStringLiteral("0"));
        EXPECT_EQ(c<QLineEdit>("txPosX")->text(), QStringLiteral("0"));
        EXPECT_FALSE(c<QPushButton>("btSeries")->isEnabled());
    }
}

// After Back, step 2's frame is hidden and a click on a head leaves the start box at 0 instead of
// loading the head's 4.
TEST_F(CabezasLista, ClickDoesNothingOutsideStepTwo) {
    abrir();
    nuevoTrabajo(1, 10);
    entrarPaso2();
    e().mCabezas[0]->setMin(4);
    e().mCabezas[0]->setMax(13);
    anterior();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 1);
    ASSERT_TRUE(c<PictureBox>("fr", 2)->isHidden());
    clicCabeza(0);
    EXPECT_EQ(c<upDown>("upMin")->Text(), QStringLiteral("0"));
}
