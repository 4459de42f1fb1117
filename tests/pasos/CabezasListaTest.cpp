#include "CabezasVentanaPrueba.h"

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

QStringList nombresCabezas(const EstadoTrabajo& e) {
    QStringList n;
    for (const auto& h : e.mCabezas)
        n << h->nombre();
    return n;
}
} // namespace

TEST(CabezasLista, EnteringStepTwoBuildsHeadsListAndMirror) {
    CabezasVentanaPrueba v;
    v.lista.AddItem("A", 2);
    v.lista.AddItem("B", 2);
    v.lista.AddItem(E, 3);
    v.ct.siguiente = true;
    for (int vez = 0; vez < 2; ++vez) {
        v.entrarPaso2();
        EXPECT_EQ(v.lista2.textos(), (QStringList{"A", "B", E}));
        for (const auto& e : v.lista2.elementos)
            EXPECT_EQ(e.icono, 0);
        EXPECT_EQ(nombresCabezas(v.estado), (QStringList{"A", "B", E}));
        EXPECT_EQ(v.c.List->count(), 3);
        EXPECT_FALSE(v.ct.siguiente);
    }
}

TEST(CabezasLista, EmptyFieldListLeavesEverythingAlone) {
    CabezasVentanaPrueba v;
    v.lista2.AddItem("X", 1);
    v.estado.mCabezas.push_back(NuevaCabezaVacia());
    v.estado.mCabezas.push_back(NuevaCabezaVacia());
    for (const char* paginas : {"10", "1"}) {
        v.upPag->setText(paginas);
        v.entrarPaso2();
        EXPECT_EQ(v.lista2.ListCount(), 1);
        EXPECT_EQ(v.estado.mCabezas.size(), 2u);
    }
}

TEST(CabezasLista, AssignedHeadsSurviveAReturnToStepTwo) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(2, 10);
    v.entrarPaso2();
    v.estado.mCabezas[0]->setMin(1);
    v.estado.mCabezas[0]->setMax(10);
    v.ct.anterior = true;
    v.entrarPaso2();
    EXPECT_EQ(v.estado.mCabezas[0]->max(), 10);
    EXPECT_FALSE(v.ct.anterior);
}

TEST(CabezasLista, SelectAllNoneAndInvertSkipTheCopiesHead) {
    CabezasVentanaPrueba v;
    v.nuevoTrabajo(4, 10, true);
    v.entrarPaso2();
    v.upMin->setEnabled(false);
    v.ed->btSel_Click();
    EXPECT_EQ(v.lista2.seleccion, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(v.upMin->Enabled());
    v.ed->btInv_Click();
    EXPECT_TRUE(v.lista2.seleccion.empty());
    v.ed->btInv_Click();
    EXPECT_EQ(v.lista2.seleccion, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(v.c.List->selectedItems().size(), 4);
    v.ed->btDes_Click();
    EXPECT_TRUE(v.lista2.seleccion.empty());
    EXPECT_TRUE(v.c.List->selectedItems().isEmpty());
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
    v.lista2.elegir(1);
    v.ed->lista2_Click();
    EXPECT_EQ(v.upMin->Text(), QStringLiteral("5"));
    EXPECT_EQ(v.upcifras->Text(), QStringLiteral("1")); // a count of 0 shows 1
    EXPECT_EQ(v.c.txAntes->text(), QStringLiteral("N-"));
    EXPECT_EQ(v.c.txPosX->text(), TextoNumero(12.5));
    EXPECT_EQ(v.c.txPosY->text(), QStringLiteral("3"));
    EXPECT_EQ(v.c.Text3->text(), QStringLiteral("2"));
    EXPECT_TRUE(v.upMin->Enabled());
    EXPECT_TRUE(v.c.btSeries->isEnabled());
    EXPECT_FALSE(v.c.btAplicar->isEnabled());
    EXPECT_TRUE(v.c.List->item(1)->isSelected());
}

TEST(CabezasLista, ClickOnAHeadWithoutRangeKeepsASpaceFill) {
    for (const QString& relleno : {QStringLiteral(" "), QStringLiteral("x")}) {
        CabezasVentanaPrueba v;
        v.nuevoTrabajo(1, 10);
        v.entrarPaso2();
        v.c.txReemplazo->setText(relleno);
        v.c.txPosX->setText("7");
        v.lista2.elegir(0);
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
    v.c.fr2->hide();
    v.estado.mCabezas[0]->setMin(4);
    v.estado.mCabezas[0]->setMax(13);
    v.lista2.elegir(0);
    v.ed->lista2_Click();
    EXPECT_EQ(v.upMin->Text(), QStringLiteral("0"));
}
