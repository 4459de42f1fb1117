#include "support/Usuario.h"

#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The record tools under the preview, pressed on a job of one head and four pages.
class HerramientasPrevia : public Usuario {
protected:
    void SetUp() override {
        Usuario::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
        ASSERT_EQ(c().LWPrevia->cantidad(), 4);
    }
    // The records' marks, first to last (the list counts its records from 1).
    std::vector<bool> marcas(const ListaReporte* lista) {
        std::vector<bool> m;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            m.push_back(lista->marcado(i));
        }
        return m;
    }
};

TEST_F(HerramientasPrevia, MarksParityAndDirection) {
    pulsar(c().btSelImpar);
    EXPECT_EQ(marcas(c().LWPrevia), (std::vector<bool>{true, false, true, false}));
    pulsar(c().btInv1);
    EXPECT_EQ(marcas(c().LWPrevia), (std::vector<bool>{false, true, false, true}));
    pulsar(c().btDes1);
    pulsar(c().btSel1);
    EXPECT_EQ(marcas(c().LWPrevia), (std::vector<bool>(4, true)));

    // The reversed view is a second list; the tools then work on it alone.
    pulsar(c().btVol);
    EXPECT_TRUE(e().mSentido);
    EXPECT_FALSE(e().mPreviaPrincipal);
    ASSERT_FALSE(c().LWPrevia1->isHidden());
    EXPECT_EQ(c().LWPrevia1->subItem(1, 1), c().LWPrevia->subItem(4, 1));
    escribir(c().txCada, "");
    pulsar(c().btSelCada);
    EXPECT_EQ(c().txCada->text(), "1");
    pulsar(c().btSelPar);
    EXPECT_EQ(marcas(c().LWPrevia1), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(marcas(c().LWPrevia), (std::vector<bool>(4, true)));
    pulsar(c().btVol);
    EXPECT_FALSE(e().mSentido);
    EXPECT_TRUE(e().mPreviaPrincipal);
}

TEST_F(HerramientasPrevia, ClearAllDisablesNext) {
    for (int i = 1; i <= 4; ++i) {
        c().LWPrevia->setSeleccionado(i, true);
    }
    guion->responder(vbYes);
    pulsar(c().btDel);
    EXPECT_EQ(c().LWPrevia->cantidad(), 0);
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
}

} // namespace
