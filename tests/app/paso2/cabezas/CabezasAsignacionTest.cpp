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

const QString E = kNombreEspecial;

using Pares = std::vector<std::pair<int32_t, int32_t>>;

class CabezasAsignacion : public PasoDosPrueba {
protected:
    Pares rangos() {
        Pares r;
        for (const auto& h : e().mCabezas)
            r.emplace_back(h->min(), h->max());
        return r;
    }
};

} // namespace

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
        reabrir();
        prepararPaso2(3, 100);
        seleccionar(c().lista2, k.seleccion);
        c().Text3->setText(k.salto);
        c().btSeries->click();
        EXPECT_EQ(rangos(), k.esperado);
        EXPECT_EQ(c().lista2->ListIcon(0), 1);
        EXPECT_EQ(c().lista2->List(0),
                  ExpandTabs(QStringLiteral("Campo1\t (001 | 100) "))); // the list shows the TAB as spaces
        EXPECT_TRUE(c().ct->btSiguienteEnabled());
        EXPECT_FALSE(c().ct->btAnteriorEnabled());
        EXPECT_FALSE(c().imgListo->isHidden());
    }
}

TEST_F(CabezasAsignacion, SeriesStartingAtZeroRangeDoesNothing) {
    abrir();
    prepararPaso2(2, 10);
    c().upMin->setText("0");
    c().upTope->setText("0");
    ASSERT_TRUE(c().btSeries->isEnabled()); // the handler itself turns the empty range away
    c().btSeries->click();
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
    EXPECT_TRUE(guion->mostrados().empty());
}

TEST_F(CabezasAsignacion, SeriesOverAssignedHeadsAsksFirst) {
    abrir();
    prepararPaso2(2, 10);
    c().btSeries->click();
    const QStringList antes = textos(c().lista2);
    clicCabeza(0); // the start box takes a value while a head is chosen
    c().upMin->setText("50");
    EXPECT_EQ(c().upTope->Text(), "59");
    seleccionar(c().lista2, {});
    guion->responder(vbNo);
    c().btSeries->click();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbYesNo | vbExclamation);
    EXPECT_EQ(rangos(), (Pares{{1, 10}, {1, 10}}));
    EXPECT_EQ(textos(c().lista2), antes);
    guion->responder(vbYes);
    c().btSeries->click();
    EXPECT_EQ(rangos(), (Pares{{50, 59}, {50, 59}}));
}

TEST_F(CabezasAsignacion, SeriesGapThatIsNoNumberIsRefusedWithAMessage) {
    abrir();
    prepararPaso2(2, 10);
    seleccionar(c().lista2, {0});
    c().Text3->setText("x");
    c().btSeries->click();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
}

TEST_F(CabezasAsignacion, BlocksWithAutoDigitsShowTheLongestCount) {
    abrir();
    prepararPaso2(3, 50);
    c().chCifras->setChecked(true);
    seleccionar(c().lista2, {0});
    c().btSeries->click();
    EXPECT_EQ(c().upcifras->Text(), QStringLiteral("3"));
    EXPECT_EQ(c().lista2->List(0),
              ExpandTabs(QStringLiteral("Campo1\t (001 | 050) "))); // the list shows the TAB as spaces
    EXPECT_EQ(e().mCabezas[2]->cifras(), 3);
}

TEST_F(CabezasAsignacion, SeriesWithCopiesHeadLeavesItsLineAndWaitsForTheCopies) {
    abrir();
    prepararPaso2(2, 10, true);
    c().btSeries->click();
    EXPECT_EQ(c().lista2->List(2), E);
    EXPECT_EQ(c().lista2->ListIcon(2), 0);
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    EXPECT_TRUE(c().ct->btAnteriorEnabled());
    EXPECT_TRUE(c().imgListo->isHidden());
    EXPECT_TRUE(c().btLimpiar->isEnabled());
}

TEST_F(CabezasAsignacion, ManualApplyWithStepThree) {
    abrir();
    prepararPaso2(3, 10);
    c().TabStrip1->setCurrentIndex(1);
    c().Text3->setText("3");
    c().upTope->setText("28");
    c().upcifras->setText("2");
    c().txPosX->setText("5");
    c().lista2->setListIndex(0);
    seleccionar(c().lista2, {0, 1, 2});
    e().mCabezas[1]->setTexAntes("OLD");
    c().txAntes->setText("N");
    c().btAplicar->click();
    for (const auto& h : e().mCabezas) {
        EXPECT_EQ(h->min(), 1);
        EXPECT_EQ(h->max(), 28);
        EXPECT_EQ(h->salto(), 3);
        EXPECT_EQ(h->posX(), 0);
    }
    EXPECT_EQ(e().mCabezas[1]->texAntes(), QStringLiteral("OLD"));
    EXPECT_EQ(c().lista2->List(1),
              ExpandTabs(QStringLiteral("Campo2\t (N01 | N28) "))); // the list shows the TAB as spaces
    // Stepped ranges are complete: the job can go on.
    EXPECT_TRUE(c().ct->btSiguienteEnabled());
    EXPECT_FALSE(c().btAplicar->isEnabled());
    EXPECT_TRUE(conFoco(c().lista2));
}

TEST_F(CabezasAsignacion, ManualApplyToTheCurrentHeadOnly) {
    abrir();
    prepararPaso2(2, 10);
    c().TabStrip1->setCurrentIndex(1);
    e().mCabezas[0]->setPosY(9);
    clicCabeza(0);
    c().Text3->setText("3");
    c().upMin->setText("1");
    EXPECT_EQ(c().upTope->Text(), "28");
    c().txPosX->setText("5");
    c().txPosY->setText("");
    c().btAplicar->click();
    EXPECT_EQ(e().mCabezas[0]->max(), 28);
    EXPECT_EQ(e().mCabezas[0]->posX(), 5);
    EXPECT_EQ(e().mCabezas[0]->posY(), 9);
    EXPECT_EQ(e().mCabezas[1]->max(), 0);
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    EXPECT_TRUE(c().ct->btAnteriorEnabled());
}

TEST_F(CabezasAsignacion, ManualApplyDoesNothingWithoutAHeadOrARange) {
    abrir();
    prepararPaso2(2, 10);
    c().TabStrip1->setCurrentIndex(1);
    e().mUltimasCifras = "7";
    clicCabeza(0);
    c().upMin->setText("1");
    c().upMin->setText("0");
    c().upTope->setText("0");
    // The button is on: the handler itself turns each case away.
    ASSERT_TRUE(c().btAplicar->isEnabled());
    c().btAplicar->click(); // no range
    c().upMin->setText("1");
    c().upTope->setText("10");
    c().lista2->Clear();
    ASSERT_TRUE(c().btAplicar->isEnabled());
    c().btAplicar->click(); // no current line, no selection, list visible
    EXPECT_TRUE(guion->mostrados().empty());
    EXPECT_EQ(rangos(), (Pares{{0, 0}, {0, 0}}));
}

TEST_F(CabezasAsignacion, DigitCountWarningOnManualApply) {
    abrir();
    prepararPaso2(1, 10);
    c().TabStrip1->setCurrentIndex(1);
    c().chCifras->setChecked(false); // digits typed by hand
    clicCabeza(0);
    c().upMin->setText("1");
    c().upcifras->setText("4");
    c().btAplicar->click();
    EXPECT_TRUE(guion->mostrados().empty());
    EXPECT_EQ(e().mCabezas[0]->cifras(), 4);
    c().upcifras->setText("5");
    c().btAplicar->click();
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
    EXPECT_EQ(e().mUltimasCifras, QStringLiteral("5"));
    // Apply again with the same count: a new start turns the button on.
    c().upMin->setText("2");
    c().upMin->setText("1");
    ASSERT_TRUE(c().btAplicar->isEnabled());
    c().btAplicar->click();
    EXPECT_EQ(guion->mostrados().size(), 1u);
}

TEST_F(CabezasAsignacion, TabChangeRefusedWhileFullRangesAreAssigned) {
    abrir();
    prepararPaso2(2, 10);
    c().btSeries->click();
    c().TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(c().TabStrip1->currentIndex(), 0);
    EXPECT_TRUE(e().mCambioRechazado);
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbInformation);
    soltarPestanas();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Serie"));

    // After clearing every change works again.
    guion->responder(vbYes);
    c().btLimpiar->click();
    c().TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(c().TabStrip1->currentIndex(), 1);
    EXPECT_FALSE(e().mCambioRechazado);
    soltarPestanas();
    EXPECT_EQ(LeerINI("Asignar", "Tipo", RutaConfig()), QStringLiteral("Secuencial"));
}

TEST_F(CabezasAsignacion, SteppedRangesDoNotBlockTheTabChange) {
    abrir();
    prepararPaso2(1, 10);
    e().mCabezas[0]->setMin(1);
    e().mCabezas[0]->setMax(28);
    e().mCabezas[0]->setSalto(3);
    c().TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(c().TabStrip1->currentIndex(), 1);
    EXPECT_TRUE(guion->mostrados().empty());
}

TEST_F(CabezasAsignacion, TabsMoveTheSharedEditors) {
    abrir();
    prepararPaso2(2, 10);
    c().TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(c().txAntes->parentWidget(), c().Frame9);
    EXPECT_EQ(c().upMin->parentWidget(), c().Frame9);
    EXPECT_EQ(c().Frame11->parentWidget(), c().Frame9);
    EXPECT_EQ(c().Frame11->geometry(), QRect(8, 192, 263, 65));
    EXPECT_TRUE(c().txIncX->isHidden());
    EXPECT_FALSE(c().Frame9->isHidden());
    EXPECT_TRUE(c().Frame12->isHidden());
    EXPECT_EQ(c().btMas->text(), QStringLiteral("&Ocultar más Opciones"));

    c().TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(c().txAntes->parentWidget(), c().Frame12);
    EXPECT_EQ(c().txAntes->pos(), QPoint(184, 265));
    EXPECT_EQ(c().Frame11->parentWidget(), c().Frame17);
    EXPECT_TRUE(c().Frame17->isHidden());
    EXPECT_FALSE(c().txIncX->isHidden());
    EXPECT_EQ(c().lista2->ListIndex(), 0);
    EXPECT_EQ(c().btMas->text(), QStringLiteral("&Mostrar más Opciones"));

    c().btMas->click();
    EXPECT_FALSE(c().Frame17->isHidden());
    EXPECT_EQ(c().btMas->text(), QStringLiteral("&Ocultar más Opciones"));
    moverRaton(c().btMas);
    EXPECT_EQ(c().lbEstado->text(), QStringLiteral("Ocultar mas Opciones"));
    c().btMas->click();
    EXPECT_TRUE(c().Frame17->isHidden());
}

TEST_F(CabezasAsignacion, ClearingAsksAndResetsEveryHead) {
    abrir();
    prepararPaso2(2, 10, true);
    c().btSeries->click();
    setTagControl(c().lista2, "ASIGNADO");
    guion->responder(vbNo);
    c().btLimpiar->click();
    EXPECT_EQ(rangos()[0], std::make_pair(1, 10));
    EXPECT_EQ(guion->mostrados().back().titulo, QStringLiteral("Atención!"));
    EXPECT_EQ(guion->mostrados().back().estilo, vbYesNo | vbCritical);

    guion->responder(vbYes);
    c().btLimpiar->click();
    EXPECT_EQ(textos(c().lista2), (QStringList{"Campo1", "Campo2", E}));
    for (int i = 0; i < c().lista2->ListCount(); ++i)
        EXPECT_EQ(c().lista2->ListIcon(i), 0);
    EXPECT_TRUE(TagControl(c().lista2).isEmpty());
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    EXPECT_TRUE(c().ct->btAnteriorEnabled());
    EXPECT_FALSE(c().btLimpiar->isEnabled());
    EXPECT_TRUE(c().Option1[0]->isChecked());
}

TEST_F(CabezasAsignacion, ClearingWithOnePageGivesTheHeadsTheirNames) {
    abrir();
    prepararPaso2(3, 1);
    c().btSeries->click();
    guion->responder(vbYes);
    c().btLimpiar->click();
    ASSERT_EQ(e().mCabezas.size(), 3u);
    for (const auto& h : e().mCabezas)
        EXPECT_FALSE(h->nombre().isEmpty());
    EXPECT_EQ(e().mCabezas[2]->nombre(), QStringLiteral("Campo3"));
    EXPECT_EQ(c().lista2->ListCount(), 3);
}
