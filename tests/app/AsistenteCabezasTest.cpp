/*
 * Walks the main window's wizard through a new numeric job. At each point, comprobar checks the
 * step, which single panel of fr[1..4] is shown, whether back and next are enabled, and the window
 * title. pulsar clicks a button only when it is enabled, so the test presses only what a user
 * could.
 */
#include "support/VentanaPrueba.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// A new numeric job walked through the wizard with the head editors, pressing only what is enabled.
class AsistenteCabezas : public VentanaPrueba {
protected:
    struct Esperado {
        int paso;
        int panel;
        bool atras;
        bool siguiente;
        QString titulo;
    };

    // Returns the index 1 to 4 of the only panel shown, 0 if none is shown, or -1 if more than one
    // is. Example: with fr[2] and fr[3] both shown, the value goes 2, then -1, and stays -1.
    int panelVisible() {
        int visible = 0;
        for (int i = 1; i <= 4; ++i) {
            if (!c().fr[i]->isHidden())
                visible = visible == 0 ? i : -1;
        }
        return visible;
    }

    void comprobar(const Esperado& e, const char* momento) {
        SCOPED_TRACE(momento);
        EXPECT_EQ(c().ct->pasoActual(), e.paso);
        EXPECT_EQ(panelVisible(), e.panel);
        EXPECT_EQ(c().ct->btAnteriorEnabled(), e.atras);
        EXPECT_EQ(c().ct->btSiguienteEnabled(), e.siguiente);
        EXPECT_EQ(ventana->windowTitle(), e.titulo);
    }

    // Returns false without clicking a disabled button, so ASSERT_TRUE(pulsar(...)) fails when the
    // step keeps that button closed.
    static bool pulsar(QPushButton* b) {
        if (!b->isEnabled())
            return false;
        b->click();
        return true;
    }
};

// The title expected once step 2 has been entered.
const QString kSinTitulo = QStringLiteral("Sin título.vqz - Orvelle");

} // namespace

TEST_F(AsistenteCabezas, NewNumericJobFromCountsToPreview) {
    abrir();
    comprobar({0, 1, false, false, QStringLiteral("Orvelle")}, "opened");

    c().Option1[0]->setChecked(true);
    // With 10 pages and 3 heads, the head list gets 3 rows and next opens.
    c().upPag->setText(QStringLiteral("10"));
    c().upCabezas->setText(QStringLiteral("3"));
    EXPECT_EQ(c().lista->ListCount(), 3);
    comprobar({0, 1, false, true, QStringLiteral("Orvelle")}, "counts set");

    ASSERT_TRUE(pulsar(c().ct->btSiguiente()));
    comprobar({2, 2, true, false, kSinTitulo}, "step 2 entered");
    EXPECT_EQ(c().lista2->ListCount(), 3);
    EXPECT_EQ(e().mCabezas.size(), 3u);

    // One head chosen, a start value typed: consecutive blocks for the three heads.
    c().lista2->setListIndex(0);
    emit c().lista2->Click();
    c().upMin->setText(QStringLiteral("1"));
    EXPECT_EQ(c().upTope->Text(), QStringLiteral("10"));
    // The series gives each head a consecutive block of 10: 1–10, 11–20, 21–30. The third head is
    // checked.
    ASSERT_TRUE(pulsar(c().btSeries));
    EXPECT_EQ(e().mCabezas[2]->min(), 21);
    EXPECT_EQ(e().mCabezas[2]->max(), 30);
    // After the series, back closes and next opens.
    comprobar({2, 2, false, true, kSinTitulo}, "series applied");

    ASSERT_TRUE(pulsar(c().ct->btSiguiente()));
    comprobar({3, 3, true, true, kSinTitulo}, "preview");

    ASSERT_TRUE(pulsar(c().ct->btAnterior()));
    comprobar({2, 2, false, true, kSinTitulo}, "back from the preview");
}

TEST_F(AsistenteCabezas, ZeroHeadsKeepNextClosed) {
    abrir();
    c().Option1[0]->setChecked(true);
    c().upCabezas->setText(QStringLiteral("2"));
    // Lowering the count from 2 to 0 empties the list and closes next again.
    c().upCabezas->setText(QStringLiteral("0"));
    EXPECT_EQ(c().lista->ListCount(), 0);
    comprobar({0, 1, false, false, QStringLiteral("Orvelle")}, "no heads");
}
