#include "support/EditoresPaso2Prueba.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The range and digit editors.
class EditoresRango : public EditoresPaso2Prueba {};

TEST_F(EditoresRango, WithNoHeadChosenTheStartGoesBackToZero) {
    // A head chosen and let go again: the series button is off and no head is selected.
    clicCabeza(0);
    c<QPushButton>("btDes")->click();
    ASSERT_TRUE(seleccion(c<McListBox>("lista2")).empty());
    ASSERT_FALSE(c<QPushButton>("btSeries")->isEnabled());
    c<upDown>("upMin")->setText("5");
    EXPECT_EQ(c<upDown>("upMin")->Text(), "0");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "0");
    EXPECT_FALSE(c<QPushButton>("btSeries")->isEnabled());
}

TEST_F(EditoresRango, EndByTabAndStep) {
    clicCabeza(0);
    struct Caso {
        bool manual;
        const char* salto;
        const char* fin;
    } casos[] = {{true, "3", "28"}, {false, "3", "10"}, {true, "1", "10"}, {true, "0", "10"}, {false, "0", "10"}};
    for (const auto& k : casos) {
        c<QTabBar>("TabStrip1")->setCurrentIndex(k.manual ? 1 : 0);
        c<QLineEdit>("Text3")->setText(k.salto);
        c<upDown>("upMin")->setText("2");
        c<upDown>("upMin")->setText("1");
        EXPECT_EQ(c<upDown>("upTope")->Text(), k.fin) << k.manual << " " << k.salto;
    }
    // The step box recomputes the end by itself, without a change of the start.
    manual();
    c<QLineEdit>("Text3")->setText("2");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "19");
    // While the step is being typed (no number yet) one number per page; leaving the box puts "1" back.
    c<QLineEdit>("Text3")->setText("");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "10");
    c<QLineEdit>("Text3")->setFocus();
    c<upDown>("upMin")->setFocus();
    EXPECT_EQ(c<QLineEdit>("Text3")->text(), "1");
}

TEST_F(EditoresRango, AutocompletarCifras) {
    clicCabeza(0);
    c<upDown>("upMin")->setText("995");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "1004");
    EXPECT_EQ(c<upDown>("upcifras")->Value(), 4);
    c<upDown>("upMin")->setText("5");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "14");
    EXPECT_EQ(c<upDown>("upcifras")->Value(), 2);
    // Off: the count stays as the user sets it, below the end's length too.
    c<QCheckBox>("chCifras")->setChecked(false);
    EXPECT_TRUE(c<upDown>("upcifras")->Enabled());
    c<upDown>("upcifras")->setText("1");
    c<upDown>("upMin")->setText("995");
    EXPECT_EQ(c<upDown>("upcifras")->Value(), 1);
}

TEST_F(EditoresRango, AutoCompleteOptionIsSaved) {
    clicCabeza(0);
    c<upDown>("upMin")->setText("995");
    c<QCheckBox>("chCifras")->setChecked(false);
    EXPECT_EQ(LeerINI("AutocompletarCifras", "Automatico", RutaConfig()), "0");
    EXPECT_TRUE(c<upDown>("upcifras")->Enabled());
    EXPECT_TRUE(c<upDown>("upcifras")->hasFocus() || c<upDown>("upcifras")->tx()->hasFocus());
    c<upDown>("upcifras")->setText("2");
    c<QCheckBox>("chCifras")->setChecked(true);
    EXPECT_EQ(LeerINI("AutocompletarCifras", "Automatico", RutaConfig()), "1");
    EXPECT_EQ(c<upDown>("upcifras")->Value(), 4);
    EXPECT_FALSE(c<upDown>("upcifras")->Enabled());
}

TEST_F(EditoresRango, ApplyIsEnabledByARange) {
    clicCabeza(0);
    cambiarTextoAntes(); // start and end both 0
    EXPECT_FALSE(c<QPushButton>("btSeries")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    c<upDown>("upTope")->setText("9");
    cambiarTextoAntes();
    EXPECT_TRUE(c<QPushButton>("btSeries")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    EXPECT_TRUE(c<QLabel>("imgListo")->isHidden());
    manual();
    cambiarTextoAntes();
    EXPECT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    // A mouse release on the head list turns Apply off until the range is checked again.
    int boton = 1, mayus = 0;
    float x = 0, y = 0;
    emit c<McListBox>("lista2")->MouseUp(boton, mayus, x, y);
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
}

TEST_F(EditoresRango, StatusLineCountsTheNumbers) {
    clicCabeza(0);
    c<QLabel>("lbEstado")->setText("antes");
    c<upDown>("upPag")->setText("1");
    c<upDown>("upMin")->setText("5");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "5");
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "antes");
    c<upDown>("upPag")->setText("10");
    c<upDown>("upMin")->setText("1");
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Total de números a imprimir para cabezal seleccionado: 10");
    // Manual tab with step 3: 1, 4, ..., 28 are ten numbers.
    manual();
    c<QLineEdit>("Text3")->setText("3");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "28");
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Total de números a imprimir para cabezal seleccionado: 10");
}

TEST_F(EditoresRango, OverflowIsLoggedAndApplyStaysOff) {
    clicCabeza(0);
    manual();
    c<upDown>("upPag")->setText("99999");
    c<upDown>("upMin")->setText("1");
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    const QString fin = c<upDown>("upTope")->Text();
    c<QLineEdit>("Text3")->setText("30000");
    EXPECT_EQ(c<upDown>("upTope")->Text(), fin);
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    c<upDown>("upMin")->setText("2");
    EXPECT_EQ(c<upDown>("upTope")->Text(), fin);
    EXPECT_EQ(errorLog("upMin_Change"), "6- Overflow");
    // A text change elsewhere does not bring Apply back while the end is stale.
    c<QLineEdit>("txAntes")->setText("N-");
    EXPECT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    // A valid range again.
    c<QLineEdit>("Text3")->setText("3");
    c<upDown>("upMin")->setText("1");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "299995");
    EXPECT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
}

TEST_F(EditoresRango, ADeletedStartLogsOneErrorAndGoesBackToZero) {
    clicCabeza(0);
    c<upDown>("upMin")->setText("5");
    c<upDown>("upMin")->setText("");
    EXPECT_EQ(errorLog("upMin_Change"), "13- Type mismatch");
    EXPECT_EQ(c<upDown>("upMin")->Text(), "0");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "9");
}

} // namespace
