/*
 * Walks a new numeric job through steps 1 to 3 using the real head editors, pressing only buttons
 * that are enabled. After each move it checks the step number, the single visible panel, the Back
 * and Next states and the window title.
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

    // Returns the index of the one panel shown among fr(1) to fr(4). It returns 0 when none is
    // shown and -1 when more than one is.
    int panelVisible() {
        int visible = 0;
        for (int i = 1; i <= 4; ++i) {
            if (!c<PictureBox>("fr", i)->isHidden())
                visible = visible == 0 ? i : -1;
        }
        return visible;
    }

    void comprobar(const Esperado& e, const char* momento) {
        SCOPED_TRACE(momento);
        EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), e.paso);
        EXPECT_EQ(panelVisible(), e.panel);
        EXPECT_EQ(c<ctAsitente>("ct")->btAnteriorEnabled(), e.atras);
        EXPECT_EQ(c<ctAsitente>("ct")->btSiguienteEnabled(), e.siguiente);
        EXPECT_EQ(ventana->windowTitle(), e.titulo);
    }

    // A disabled button is not pressed and false comes back, so the ASSERT_TRUE around it fails
    // the test when the editors left the button closed.
    static bool pulsar(QPushButton* b) {
        if (!b->isEnabled())
            return false;
        b->click();
        return true;
    }
};

const QString kSinTitulo = QStringLiteral("Sin título.vqz - Orvelle");

} // namespace

TEST_F(AsistenteCabezas, NewNumericJobFromCountsToPreview) {
    abrir();
    // The window opens at step 0 with panel 1 shown and both buttons closed.
    comprobar({0, 1, false, false, QStringLiteral("Orvelle")}, "opened");

    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<upDown>("upPag")->setText(QStringLiteral("10"));
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    EXPECT_EQ(c<McListBox>("lista")->ListCount(), 3);
    comprobar({0, 1, false, true, QStringLiteral("Orvelle")}, "counts set");

    ASSERT_TRUE(pulsar(c<ctAsitente>("ct")->btSiguiente()));
    comprobar({2, 2, true, false, kSinTitulo}, "step 2 entered");
    EXPECT_EQ(c<McListBox>("lista2")->ListCount(), 3);
    EXPECT_EQ(e().mCabezas.size(), 3u);

    // One head chosen, a start value typed: consecutive blocks for the three heads.
    c<McListBox>("lista2")->setListIndex(0);
    emit c<McListBox>("lista2")->Click();
    c<upDown>("upMin")->setText(QStringLiteral("1"));
    // With 10 pages and a start of 1, upTope reads 10.
    EXPECT_EQ(c<upDown>("upTope")->Text(), QStringLiteral("10"));
    ASSERT_TRUE(pulsar(c<QPushButton>("btSeries")));
    // The series gives each of the three heads a block of 10 consecutive values: 1–10, 11–20, and
    // 21–30 for the third.
    EXPECT_EQ(e().mCabezas[2]->min(), 21);
    EXPECT_EQ(e().mCabezas[2]->max(), 30);
    comprobar({2, 2, false, true, kSinTitulo}, "series applied");

    ASSERT_TRUE(pulsar(c<ctAsitente>("ct")->btSiguiente()));
    comprobar({3, 3, true, true, kSinTitulo}, "preview");

    ASSERT_TRUE(pulsar(c<ctAsitente>("ct")->btAnterior()));
    // Returning from the preview to a numeric step 2 leaves Back disabled.
    comprobar({2, 2, false, true, kSinTitulo}, "back from the preview");
}

// Dropping the head count from 2 to 0 empties the head list and closes Next again.
TEST_F(AsistenteCabezas, ZeroHeadsKeepNextClosed) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<upDown>("upCabezas")->setText(QStringLiteral("2"));
    c<upDown>("upCabezas")->setText(QStringLiteral("0"));
    EXPECT_EQ(c<McListBox>("lista")->ListCount(), 0);
    comprobar({0, 1, false, false, QStringLiteral("Orvelle")}, "no heads");
}
