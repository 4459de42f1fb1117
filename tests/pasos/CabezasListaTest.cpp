/*
 * Tests entry into step 2 and the head list. CargarListaCabezales, called through entrarPaso2,
 * copies the step-1 field list into lista2 and rebuilds estado.mCabezas and the mirror list
 * c.List. Clicking a head then loads its values into the editors. The selection buttons and
 * ElementoSeleccionado work on lista2 and leave out the copies head.
 */
#include "CabezasVentanaPrueba.h"
#include "app/paso2/cabezas/CajasPropias.h"

#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {
const QString E = kNombreEspecial;

// Head names in job-state order, for comparison with the field list.
QStringList nombresCabezas(const EstadoTrabajo& e) {
    QStringList n;
    for (const auto& h : e.mCabezas)
        n << h->nombre();
    return n;
}
} // namespace

TEST(CabezasLista, EnteringStepTwoBuildsHeadsListAndMirror) {
    CabezasVentanaPrueba v;
    // The field list carries icons 2 and 3, and after entry every head in lista2 shows icon 0.
    v.lista->AddItem("A", -1, 2);
    v.lista->AddItem("B", -1, 2);
    v.lista->AddItem(E, -1, 3);
    v.ct->setBtSiguienteEnabled(true);
    // Entering twice gives the same three heads each time, with no duplicates and with Next
    // disabled.
    for (int vez = 0; vez < 2; ++vez) {
        v.entrarPaso2();
        EXPECT_EQ(textos(v.lista2), (QStringList{"A", "B", E}));
        for (int i = 0; i < v.lista2->ListCount(); ++i)
            EXPECT_EQ(v.lista2->ListIcon(i), 0);
        EXPECT_EQ(nombresCabezas(v.estado), (QStringList{"A", "B", E}));
        EXPECT_EQ(v.c.List->count(), 3);
        EXPECT_FALSE(v.ct->btSiguienteEnabled());
    }
}

TEST(CabezasLista, EmptyFieldListLeavesEverythingAlone) {
    CabezasVentanaPrueba v;
    v.lista2->AddItem("X", -1, 1);
    // One lista2 item and two empty heads, set up by hand against an empty field list.
    v.estado.mCabezas.push_back(NuevaCabezaVacia());
    v.estado.mCabezas.push_back(NuevaCabezaVacia());
    // For both 10 pages and 1 page, entry leaves lista2 and the heads as they were.
    for (const char* paginas : {"10", "1"}) {
        v.upPag->setText(paginas);
        v.entrarPaso2();
        EXPECT_EQ(v.lista2->ListCount(), 1);
        EXPECT_EQ(v.estado.mCabezas.size(), 2u);
    }
}

TEST(CabezasLista, AssignedHeadsSurviveAReturnToStepTwo) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(2, 10);
    v.entrarPaso2();
    // Head 0 is given pages 1 to 10 before re-entry, and the range survives while Previous is
    // disabled.
    v.estado.mCabezas[0]->setMin(1);
    v.estado.mCabezas[0]->setMax(10);
    v.ct->setBtAnteriorEnabled(true);
    v.entrarPaso2();
    EXPECT_EQ(v.estado.mCabezas[0]->max(), 10);
    EXPECT_FALSE(v.ct->btAnteriorEnabled());
}

TEST(CabezasLista, SelectAllNoneAndInvertSkipTheCopiesHead) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(4, 10, true);
    v.entrarPaso2();
    // upMin is disabled first so that the check below proves btSel enables it.
    v.upMin->setEnabled(false);
    v.ed->btSel_Click();
    // Four ordinary heads at 0 to 3 are selected, and the copies head at index 4 is not.
    EXPECT_EQ(seleccion(v.lista2), (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(v.upMin->Enabled());
    v.ed->btInv_Click();
    EXPECT_TRUE(seleccion(v.lista2).empty());
    v.ed->btInv_Click();
    EXPECT_EQ(seleccion(v.lista2), (std::set<int32_t>{0, 1, 2, 3}));
    // The mirror list follows the selection, with four items after the second inversion and none
    // after btDes.
    EXPECT_EQ(v.c.List->selectedItems().size(), 4);
    v.ed->btDes_Click();
    EXPECT_TRUE(seleccion(v.lista2).empty());
    EXPECT_TRUE(v.c.List->selectedItems().isEmpty());
}

TEST(CabezasLista, APlacePastTheSelectionIsNoItem) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(3, 10, true);
    v.entrarPaso2();
    v.ed->btSel_Click();
    // ElementoSeleccionado(list, n) gives the index of the n-th selected item counting from 0, or
    // -1 when there are fewer selected items: three heads are selected, so n=2 gives 2.
    EXPECT_EQ(ElementoSeleccionado(*v.lista2, 2), 2);
    EXPECT_EQ(ElementoSeleccionado(*v.lista2, 3), -1); // the copies head is left out
    v.ed->btDes_Click();
    EXPECT_EQ(ElementoSeleccionado(*v.lista2, 0), -1);
}

TEST(CabezasLista, ClickLoadsTheHeadIntoTheEditors) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(2, 10);
    v.entrarPaso2();
    ClsCabezas& h = *v.estado.mCabezas[1];
    h.setMin(5);
    h.setMax(14);
    h.setCifras(0);
    h.setTexAntes("N-");
    h.setPosX(12.5);
    h.setPosY(3);
    h.setSalto(2);
    elegir(v.lista2, 1);
    v.ed->lista2_Click();
    EXPECT_EQ(v.upMin->Text(), QStringLiteral("5"));
    EXPECT_EQ(v.upcifras->Text(), QStringLiteral("1")); // a count of 0 shows 1
    EXPECT_EQ(v.c.txAntes->text(), QStringLiteral("N-"));
    // The X position is compared with TextoNumero's formatting of 12.5.
    EXPECT_EQ(v.c.txPosX->text(), TextoNumero(12.5));
    EXPECT_EQ(v.c.txPosY->text(), QStringLiteral("3"));
    EXPECT_EQ(v.c.Text3->text(), QStringLiteral("2"));
    EXPECT_TRUE(v.upMin->Enabled());
    EXPECT_TRUE(v.c.btSeries->isEnabled());
    // With a range loaded, btSeries is enabled but Apply stays off, and the mirror list selects
    // the same item.
    EXPECT_FALSE(v.c.btAplicar->isEnabled());
    EXPECT_TRUE(v.c.List->item(1)->isSelected());
}

TEST(CabezasLista, ClickOnAHeadWithoutRangeKeepsASpaceFill) {
    // On a head with no range, a fill of a single space is kept and any other fill becomes "0".
    // The X position becomes "0" and btSeries is disabled.
    for (const QString& relleno : {QStringLiteral(" "), QStringLiteral("x")}) {
        CabezasVentanaPrueba v;
        v.nuevoTrabajo(1, 10);
        v.entrarPaso2();
        v.c.txReemplazo->setText(relleno);
        v.c.txPosX->setText("7");
        elegir(v.lista2, 0);
        v.ed->lista2_Click();
        EXPECT_EQ(v.c.txReemplazo->text(), relleno == " " ? QStringLiteral(" ") : QStringLiteral("0"));
        EXPECT_EQ(v.c.txPosX->text(), QStringLiteral("0"));
        EXPECT_FALSE(v.c.btSeries->isEnabled());
    }
}

TEST(CabezasLista, ClickDoesNothingOutsideStepTwo) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(1, 10);
    v.entrarPaso2();
    // Hiding fr2 leaves step 2; the click then leaves upMin at "0" even though the head has pages
    // 4 to 13.
    v.c.fr2->hide();
    v.estado.mCabezas[0]->setMin(4);
    v.estado.mCabezas[0]->setMax(13);
    elegir(v.lista2, 0);
    v.ed->lista2_Click();
    EXPECT_EQ(v.upMin->Text(), QStringLiteral("0"));
}
