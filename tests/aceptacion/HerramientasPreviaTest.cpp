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
        ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 4);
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
    pulsar(c<QPushButton>("btSelImpar"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{true, false, true, false}));
    pulsar(c<QPushButton>("btInv1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false, true}));
    pulsar(c<QPushButton>("btDes1"));
    pulsar(c<QPushButton>("btSel1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>(4, true)));

    // The reversed view is a second list; the tools then work on it alone.
    pulsar(c<QPushButton>("btVol"));
    EXPECT_TRUE(e().mSentido);
    EXPECT_FALSE(e().mPreviaPrincipal);
    ASSERT_FALSE(c<ListaReporte>("LWPrevia1")->isHidden());
    EXPECT_EQ(c<ListaReporte>("LWPrevia1")->subItem(1, 1), c<ListaReporte>("LWPrevia")->subItem(4, 1));
    escribir(c<QLineEdit>("txCada"), "");
    pulsar(c<QPushButton>("btSelCada"));
    EXPECT_EQ(c<QLineEdit>("txCada")->text(), "1");
    pulsar(c<QPushButton>("btSelPar"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia1")), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>(4, true)));
    pulsar(c<QPushButton>("btVol"));
    EXPECT_FALSE(e().mSentido);
    EXPECT_TRUE(e().mPreviaPrincipal);
}

TEST_F(HerramientasPrevia, ClearAllDisablesNext) {
    for (int i = 1; i <= 4; ++i) {
        c<ListaReporte>("LWPrevia")->setSeleccionado(i, true);
    }
    guion->responder(vbYes);
    pulsar(c<QPushButton>("btDel"));
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 0);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

} // namespace
