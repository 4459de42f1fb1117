/*
 * Tests the copies panel that step 2 shows for the copies head. Option4 button i shows i+1 of the
 * ten Text1 label boxes and sets estado.mCopias to i. Command1 writes the labels into the head's
 * Especial string, one bar-prefixed field per box, and sets the head's max to the copy count minus
 * one. MostrarOpcionesEspecial reads such a string and max back into the buttons and boxes. Most
 * tests start from trabajoConCopias, which leaves the copies head selected with the ordinary heads
 * already assigned.
 */
#include "CabezasVentanaPrueba.h"
#include "widgets/common/Controles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

const QString E = kNombreEspecial;

// A job of two ordinary heads assigned over 5 pages and the copies head, with the copies head current.
void trabajoConCopias(CabezasVentanaPrueba& v) {
    v.nuevoTrabajo(2, 5, true);
    v.entrarPaso2();
    for (int i = 0; i < 2; ++i) {
        v.estado.mCabezas[size_t(i)]->setMin(1 + 5 * i);
        v.estado.mCabezas[size_t(i)]->setMax(5 + 5 * i);
        v.lista2->setListIcon(i, 1);
    }
    elegir(v.lista2, 2);
    v.ed->lista2_Click();
}

// One flag for each Text1 box, true when the box is not hidden.
std::vector<bool> visibles(const CabezasVentanaPrueba& v) {
    std::vector<bool> r;
    for (QLineEdit* t : v.c.Text1)
        r.push_back(!t->isHidden());
    return r;
}

} // namespace

TEST(CabezasCopiasPanel, ChoosingACountShowsThatManyBoxes) {
    CabezasVentanaPrueba v;
    // Choosing the third option shows three boxes and bolds only that option's label.
    v.c.Option4[2]->setChecked(true);
    EXPECT_EQ(v.estado.mCopias, 2);
    EXPECT_EQ(visibles(v), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
    EXPECT_TRUE(v.c.Option4[2]->font().bold());
    EXPECT_FALSE(v.c.Option4[3]->font().bold());
    // Going back to the first option shows a single box and removes the bold from the others.
    v.c.Option4[0]->setChecked(true);
    EXPECT_EQ(visibles(v), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_FALSE(v.c.Option4[1]->font().bold());
}

TEST(CabezasCopiasPanel, ClickingTheCopiesHeadShowsThePanelInsteadOfTheTabs) {
    CabezasVentanaPrueba v;
    trabajoConCopias(v);
    EXPECT_FALSE(v.c.picEspecial->isHidden());
    // The copies panel takes the place of TabStrip1 instead of being shown beside it.
    EXPECT_TRUE(v.c.TabStrip1->isHidden());
    EXPECT_FALSE(v.estado.mCargando);
    // Never stored: the boxes keep their texts and the chosen count stays.
    EXPECT_FALSE(v.c.Option4[0]->isChecked());
}

TEST(CabezasCopiasPanel, StoringThreeCopies) {
    CabezasVentanaPrueba v;
    trabajoConCopias(v);
    // Three copies labelled A, B and empty. The empty third label is stored as TRIPLICADO, and the
    // seven unused fields are each stored as a single space.
    v.c.Option4[2]->setChecked(true);
    v.c.Text1[0]->setText("A");
    v.c.Text1[1]->setText("B");
    v.c.Text1[2]->setText("");
    v.ed->Text1_LostFocus(2);
    v.ed->Command1_Click();
    const ClsCabezas& h = *v.estado.mCabezas[2];
    EXPECT_EQ(h.Especial(), QStringLiteral("|A|B|TRIPLICADO| | | | | | | "));
    // min is 1 and max is 2, one less than the three copies. mTextosCopias holds 11 entries, with
    // the first label at index 1 (see StoredCopiesComeBackWhenLoaded).
    EXPECT_EQ(h.min(), 1);
    EXPECT_EQ(h.max(), 2);
    EXPECT_EQ(v.estado.mTextosCopias.size(), 11);
    EXPECT_EQ(v.lista2->ListIcon(2), 1);
    EXPECT_EQ(TagControl(v.lista2), QStringLiteral("ASIGNADO"));
    EXPECT_TRUE(v.ct->btSiguienteEnabled());
    EXPECT_FALSE(v.ct->btAnteriorEnabled());
    // After storing, Command1 is disabled, Next is enabled and Previous stays disabled.
    EXPECT_FALSE(v.c.Command1->isEnabled());
}

TEST(CabezasCopiasPanel, OneCopyCompletesTheJobToo) {
    CabezasVentanaPrueba v;
    trabajoConCopias(v);
    // Next is switched off first so the check below proves that Command1 turns it on; a single
    // copy stores max 0.
    v.ct->setBtSiguienteEnabled(false);
    v.c.Option4[0]->setChecked(true);
    v.ed->Command1_Click();
    EXPECT_EQ(v.estado.mCabezas[2]->max(), 0);
    EXPECT_TRUE(v.ct->btSiguienteEnabled());
}

TEST(CabezasCopiasPanel, ABarCannotBeTypedIntoALabel) {
    CabezasVentanaPrueba v;
    v.c.Option4[1]->setChecked(true);
    v.c.Text1[0]->clear();
    // The bar separates the fields of Especial, so the box drops it even when it arrives by
    // insert().
    v.c.Text1[0]->insert("CO|PIA");
    EXPECT_FALSE(v.c.Text1[0]->text().contains('|'));
}

TEST(CabezasCopiasPanel, StoredCopiesComeBackWhenLoaded) {
    CabezasVentanaPrueba v;
    trabajoConCopias(v);
    // A max of 3 selects the fourth option. The ten fields W, X, Y, Z and six spaces fill the
    // boxes in order, so box 3 shows Z and box 9 shows a space.
    v.estado.mCabezas[2]->setMax(3);
    v.estado.mCabezas[2]->setEspecial("|W|X|Y|Z| | | | | | ");
    v.ed->MostrarOpcionesEspecial();
    EXPECT_TRUE(v.c.Option4[3]->isChecked());
    EXPECT_EQ(visibles(v)[3], true);
    EXPECT_EQ(v.c.Text1[3]->text(), QStringLiteral("Z"));
    EXPECT_EQ(v.c.Text1[9]->text(), QStringLiteral(" "));
    EXPECT_EQ(v.estado.mTextosCopias.at(1), QStringLiteral("W"));

    // From the head list the chosen count is not touched.
    v.c.Option4[0]->setChecked(true);
    v.ed->lista2_Click();
    EXPECT_TRUE(v.c.Option4[0]->isChecked());
}

TEST(CabezasCopiasPanel, ShortOrOutOfRangeCopiesAreShownWithoutFailing) {
    CabezasVentanaPrueba v;
    trabajoConCopias(v);
    // Box 1 holds "keep" beforehand. A max of 42 has no matching option and the string has only
    // one field, so box 0 takes "only" and box 1 keeps its text.
    v.c.Text1[1]->setText("keep");
    v.estado.mCabezas[2]->setMax(42);
    v.estado.mCabezas[2]->setEspecial("|only");
    v.ed->MostrarOpcionesEspecial();
    EXPECT_EQ(v.c.Text1[0]->text(), QStringLiteral("only"));
    EXPECT_EQ(v.c.Text1[1]->text(), QStringLiteral("keep"));
}
