/*
 * Tests the copies head's panel: how many label boxes a chosen count shows, how storing writes the
 * labels into the head's Especial text and the job's copies, and how a stored head fills the panel
 * again. trabajoConCopias builds a two-head job, assigns it by series and clicks the copies head.
 * The panel tests start from that job.
 */
#include "app/paso2/Paso2.h"
#include "support/PasoDosPrueba.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

class CabezasCopiasPanel : public PasoDosPrueba {
protected:
    // A job of two ordinary heads given 1..5 and 6..10 by the series and the copies head, which is current.
    void trabajoConCopias() {
        // Two heads over 5 pages plus the copies head; gap 0 with one head selected chains 1..5
        // and 6..10.
        prepararPaso2(2, 5, true);
        seleccionar(c<McListBox>("lista2"), {0});
        c<QLineEdit>("Text3")->setText(QStringLiteral("0"));
        c<QPushButton>("btSeries")->click();
        // An ASSERT in a void helper returns only from the helper, so the test goes on even if the
        // series failed.
        ASSERT_EQ(e().mCabezas[1]->max(), 10);
        clicCabeza(2);
    }

    // True for each of the ten Text1 boxes that is not hidden, in index order.
    std::vector<bool> visibles() {
        std::vector<bool> r;
        for (QLineEdit* t : arreglo<QLineEdit>("Text1", 10))
            r.push_back(!t->isHidden());
        return r;
    }

    // The focus leaves a label box.
    static void dejarCaja(QLineEdit* caja) {
        // Sends FocusOut straight to the box, so its leave handling runs without moving the real
        // focus.
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(caja, &salida);
    }
};

} // namespace

// Option4(2) shows the first three boxes and makes that option bold. The job's count stays 1 until
// the copies are applied.
TEST_F(CabezasCopiasPanel, ChoosingACountShowsThatManyBoxes) {
    abrir();
    c<QRadioButton>("Option4", 2)->setChecked(true);
    EXPECT_EQ(e().mCopias.cantidad, 1) << "the job's copies change when applied";
    EXPECT_EQ(visibles(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
    EXPECT_TRUE(c<QRadioButton>("Option4", 2)->font().bold());
    EXPECT_FALSE(c<QRadioButton>("Option4", 3)->font().bold());
    c<QRadioButton>("Option4", 0)->setChecked(true);
    EXPECT_EQ(visibles(), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_FALSE(c<QRadioButton>("Option4", 1)->font().bold());
}

// The copies head swaps the tab strip for picEspecial.
TEST_F(CabezasCopiasPanel, ClickingTheCopiesHeadShowsThePanelInsteadOfTheTabs) {
    abrir();
    trabajoConCopias();
    EXPECT_FALSE(c<PictureBox>("picEspecial")->isHidden());
    EXPECT_TRUE(c<QTabBar>("TabStrip1")->isHidden());
    EXPECT_FALSE(e().mCargando);
    // Never stored: the boxes keep their texts and the chosen count stays.
    EXPECT_FALSE(c<QRadioButton>("Option4", 0)->isChecked());
}

// The third box is left blank and gets TRIPLICADO when the focus leaves it. Storing writes ten
// bar-separated labels, with blanks after the third. The head gets max 2, one less than the copy
// count, and the job gets 3 copies. The label list starts with an empty entry, which the leading
// bar gives.
TEST_F(CabezasCopiasPanel, StoringThreeCopies) {
    abrir();
    trabajoConCopias();
    c<QRadioButton>("Option4", 2)->setChecked(true);
    c<QLineEdit>("Text1", 0)->setText("A");
    c<QLineEdit>("Text1", 1)->setText("B");
    c<QLineEdit>("Text1", 2)->setText("");
    dejarCaja(c<QLineEdit>("Text1", 2));
    c<QPushButton>("Command1")->click();
    const ClsCabezas& h = *e().mCabezas[2];
    EXPECT_EQ(h.Especial(), QStringLiteral("|A|B|TRIPLICADO| | | | | | | "));
    EXPECT_EQ(h.min(), 1);
    EXPECT_EQ(h.max(), 2);
    EXPECT_EQ(e().mCopias.cantidad, 3);
    EXPECT_EQ(e().mCopias.etiquetas, (QStringList{"", "A", "B", "TRIPLICADO", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(c<McListBox>("lista2")->ListIcon(2), 1);
    // The job state keeps that the copies were applied; the list keeps its hint.
    EXPECT_TRUE(e().mCopiasAsignadas);
    EXPECT_EQ(TagControl(c<McListBox>("lista2")), QStringLiteral("Lista de cabezales"));
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_FALSE(c<QPushButton>("Command1")->isEnabled());
}

// One copy stores max 0 and still turns Next on.
TEST_F(CabezasCopiasPanel, OneCopyCompletesTheJobToo) {
    abrir();
    trabajoConCopias();
    c<ctAsitente>("ct")->setBtSiguienteEnabled(false);
    c<QRadioButton>("Option4", 0)->setChecked(true);
    c<QPushButton>("Command1")->click();
    EXPECT_EQ(e().mCabezas[2]->max(), 0);
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

// Text inserted by code also loses its bar, so the label text cannot break the bar-separated
// store.
TEST_F(CabezasCopiasPanel, ABarCannotBeTypedIntoALabel) {
    abrir();
    c<QRadioButton>("Option4", 1)->setChecked(true);
    c<QLineEdit>("Text1", 0)->clear();
    c<QLineEdit>("Text1", 0)->insert("CO|PIA");
    EXPECT_FALSE(c<QLineEdit>("Text1", 0)->text().contains('|'));
}

// A stored max of 3 selects Option4(3) and fills the boxes from the stored labels W, X, Y and Z.
TEST_F(CabezasCopiasPanel, StoredCopiesComeBackWhenLoaded) {
    abrir();
    trabajoConCopias();
    e().mCabezas[2]->setMax(3);
    e().mCabezas[2]->setEspecial("|W|X|Y|Z| | | | | | ");
    ventana->paso2().MostrarOpcionesEspecial();
    EXPECT_TRUE(c<QRadioButton>("Option4", 3)->isChecked());
    EXPECT_EQ(visibles()[3], true);
    EXPECT_EQ(c<QLineEdit>("Text1", 3)->text(), QStringLiteral("Z"));
    // A copy beyond the stored count was hidden, so stored blank: it comes back with its default label.
    EXPECT_EQ(c<QLineEdit>("Text1", 9)->text(), QStringLiteral("DECUPLICADO"));

    // From the head list the chosen count is not touched.
    c<QRadioButton>("Option4", 0)->setChecked(true);
    emit c<McListBox>("lista2")->Click();
    EXPECT_TRUE(c<QRadioButton>("Option4", 0)->isChecked());
}

// A max of 42 with a single label fills box 0 and leaves the other boxes with their text, without
// failing.
TEST_F(CabezasCopiasPanel, ShortOrOutOfRangeCopiesAreShownWithoutFailing) {
    abrir();
    trabajoConCopias();
    c<QLineEdit>("Text1", 1)->setText("keep");
    e().mCabezas[2]->setMax(42);
    e().mCabezas[2]->setEspecial("|only");
    ventana->paso2().MostrarOpcionesEspecial();
    EXPECT_EQ(c<QLineEdit>("Text1", 0)->text(), QStringLiteral("only"));
    EXPECT_EQ(c<QLineEdit>("Text1", 1)->text(), QStringLiteral("keep"));
}
