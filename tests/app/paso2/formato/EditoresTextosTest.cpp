/*
 * Drives the text, fill and series editors of step 2 through their widgets, on a window and job
 * the EditoresPaso2Prueba fixture sets up. The tests check the preview label built from the count,
 * fill, fixed texts and series settings. They also check how the series kind changes the start box
 * and the controls around it, and which series texts the Series button writes into the heads. The
 * remaining tests cover the keys each box refuses and the chain that Return moves the focus along,
 * which changes with the tab, the placement panel and whether an Apply button is on.
 */
#include "support/EditoresPaso2Prueba.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Numeros.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The text, fill and series editors.
class EditoresTextos : public EditoresPaso2Prueba {};

TEST_F(EditoresTextos, PreviewLine) {
    clicCabeza(0);
    // With automatic digits off, the count box's 3 holds instead of following the end.
    c<QCheckBox>("chCifras")->setChecked(false);
    c<upDown>("upcifras")->setText("3");
    c<QLineEdit>("txAntes")->setText("N-");
    c<QLineEdit>("txDespues")->setText("-A");
    c<upDown>("upMin")->setText("7");
    // 7 at 3 digits with the fill 0 previews as 007 between the fixed texts.
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-007-A");
    c<QLineEdit>("txReemplazo")->setText("ab");
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-ab7-A");
    // Kind 0 is letters, whose first text A is wrapped by the series' [ and ].
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    c<QLineEdit>("txSerie1")->setText("[");
    c<QLineEdit>("txSerie2")->setText("]");
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-[A]ab7-A");
    // Option3 index 1 puts the series after the number and index 2 on both sides of it.
    c<QRadioButton>("Option3", 1)->setChecked(true);
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-ab7[A]-A");
    c<QRadioButton>("Option3", 2)->setChecked(true);
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-[A]ab7[A]-A");
    // A manual apply gives the head the same texts and fill around both ends of its range.
    manual();
    c<upDown>("upMin")->setText("8");
    c<upDown>("upMin")->setText("7");
    ASSERT_EQ(c<upDown>("upTope")->Text(), "16");
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    c<QPushButton>("btAplicar")->click();
    // Both ends take the same fill and texts: 7 becomes ab7 and 16 becomes b16, the padded text
    // being cut to 3 characters.
    EXPECT_EQ(c<McListBox>("lista2")->List(0), ExpandTabs(QStringLiteral("Campo1\t (N-ab7-A | N-b16-A) ")));
}

TEST_F(EditoresTextos, SeriesKind) {
    e().mContadorAntes = 5;
    // Kind 3 starts its series at 9 and resets the job's mContadorAntes to 0.
    c<QComboBox>("cboTipo")->setCurrentIndex(3);
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "9");
    EXPECT_EQ(e().mContadorAntes, 0);
    EXPECT_TRUE(c<QLineEdit>("txSerie1")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("btMas")->isHidden());
    c<QLineEdit>("txSerie1")->setText("x");
    // Kind 4 empties and turns off the start and gap boxes, clears the series text, hides btMas
    // and greys the start box.
    c<QComboBox>("cboTipo")->setCurrentIndex(4);
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "");
    EXPECT_EQ(c<QLineEdit>("txSerie1")->text(), "");
    EXPECT_FALSE(c<QLineEdit>("txInic")->isEnabled());
    EXPECT_FALSE(c<QLineEdit>("txSalto")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("btMas")->isHidden());
    EXPECT_EQ(c<QLineEdit>("txInic")->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
}

// The series gives each head the next text of its kind, in the head list's order.
TEST_F(EditoresTextos, SeriesOfTheHeads) {
    // Twenty-eight heads, more than the letters A to Z.
    nuevoTrabajo(28, 1);
    entrarPaso2();
    auto aplicarSerie = [this] {
        clicCabeza(0);
        c<upDown>("upMin")->setText("1");
        seleccionar(c<McListBox>("lista2"), {}); // the same range for every head
        ASSERT_TRUE(c<QPushButton>("btSeries")->isEnabled());
        c<QPushButton>("btSeries")->click();
    };
    auto series = [this] {
        QStringList s;
        for (const auto& h : e().mCabezas)
            s << h->texMacro();
        return s;
    };
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    aplicarSerie();
    const QStringList s = series();
    ASSERT_EQ(s.size(), 28);
    // Letters run from A to Z and then start again, so heads 27 and 28 get A and B.
    EXPECT_EQ(s.first(), "A");
    EXPECT_EQ(s.at(25), "Z");
    EXPECT_EQ(s.at(26), "A");
    EXPECT_EQ(s.at(27), "B");
    c<QComboBox>("cboTipo")->setCurrentIndex(3);
    // Queues a yes for the question the second apply asks.
    guion->responder(vbYes); // over the heads already assigned
    aplicarSerie();
    // Kind 3 counts down from its start of 9.
    EXPECT_EQ(series().at(0), "9");
    EXPECT_EQ(series().at(1), "8");
}

TEST_F(EditoresTextos, KeyFilters) {
    clicCabeza(0);
    c<QComboBox>("cboTipo")->setCurrentIndex(2); // digits
    c<QLineEdit>("txInic")->clear();
    // In the digits kind letters are dropped.
    QTest::keyClicks(c<QLineEdit>("txInic"), "a1b2");
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "12");
    c<QComboBox>("cboTipo")->setCurrentIndex(0); // letters
    c<QLineEdit>("txInic")->clear();
    QTest::keyClicks(c<QLineEdit>("txInic"), "a1");
    // The ñ is sent as a key event carrying its text; the letters kind keeps it and drops the
    // digits.
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(c<QLineEdit>("txInic"), &enie);
    QTest::keyClicks(c<QLineEdit>("txInic"), "2");
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), QStringLiteral("añ"));
    // The fixed texts refuse commas and slashes.
    QTest::keyClicks(c<QLineEdit>("txAntes"), "a,b/c");
    EXPECT_EQ(c<QLineEdit>("txAntes")->text(), "abc");
    // The fill box, holding 0, takes the comma but refuses the slash.
    QTest::keyClicks(c<QLineEdit>("txReemplazo"), ",/");
    EXPECT_EQ(c<QLineEdit>("txReemplazo")->text(), "0,");
    // Text3, holding 0, refuses the slash.
    QTest::keyClicks(c<QLineEdit>("Text3"), "/5");
    EXPECT_EQ(c<QLineEdit>("Text3")->text(), "05");
}

TEST_F(EditoresTextos, EnterMovesTheFocus) {
    clicCabeza(0);
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    struct Paso {
        QWidget* desde;
        QWidget* hasta;
    };
    // Each pair puts the focus on the first widget, presses Return there and expects the second to
    // hold the focus.
    auto recorrer = [](std::initializer_list<Paso> pasos) {
        for (const auto& p : pasos) {
            p.desde->setFocus();
            ASSERT_TRUE(p.desde->hasFocus()) << p.desde->objectName().toStdString();
            QTest::keyClick(p.desde, Qt::Key_Return);
            EXPECT_TRUE(p.hasta->hasFocus())
                << p.desde->objectName().toStdString() << " -> "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        }
    };
    // btMas is turned on so that Return in the text after can land on it.
    c<QPushButton>("btMas")->setEnabled(true);
    recorrer({
        {c<QLineEdit>("txInic"), c<QLineEdit>("txSerie1")},
        {c<QLineEdit>("txSerie1"), c<QLineEdit>("txSerie2")},
        {c<QLineEdit>("txSerie2"), c<QLineEdit>("txSalto")},
        {c<QLineEdit>("txSalto"), c<QLineEdit>("txAntes")},
        {c<QLineEdit>("txAntes"), c<QLineEdit>("txDespues")},
        {c<QLineEdit>("txDespues"), c<QPushButton>("btMas")},
        {c<QLineEdit>("txReemplazo"), c<QLineEdit>("Text3")},
        {c<QLineEdit>("Text3"), c<QCheckBox>("chCifras")},
        {c<QCheckBox>("chCifras"), c<QComboBox>("cboTipo")},
    });
    // The position boxes, with the placement panel shown.
    c<QPushButton>("btMas")->click();
    ASSERT_FALSE(c<PictureBox>("Frame17")->isHidden());
    recorrer({
        {c<QLineEdit>("txPosX"), c<QLineEdit>("txPosY")},
        {c<QLineEdit>("txPosY"), c<QLineEdit>("txIncX")},
        {c<QLineEdit>("txIncX"), c<QLineEdit>("txIncY")},
    });
    // Enter in the start box goes on to the fill box.
    c<upDown>("upMin")->setFocus();
    // The key goes to the upDown's inner edit, where the focus sits.
    QTest::keyClick(c<upDown>("upMin")->tx(), Qt::Key_Return);
    EXPECT_TRUE(c<QLineEdit>("txReemplazo")->hasFocus());
}

// The moves the first walk leaves out: the digit count, the series type and placement, and the manual tab's
// own chain, which ends on the wizard bar while its Apply is off.
TEST_F(EditoresTextos, EnterFollowsTheChainOfEachTab) {
    auto foco = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("none");
    };
    // Return is pressed in tecla, which can be an upDown's inner edit, and the target or any child
    // of it may end up with the focus.
    auto enter = [&foco](QWidget* desde, QWidget* tecla, QWidget* hasta) {
        desde->setFocus();
        ASSERT_TRUE(desde->hasFocus()) << desde->objectName().toStdString();
        QTest::keyClick(tecla, Qt::Key_Return);
        // The wizard bar hands the focus on to one of its buttons.
        QWidget* w = QApplication::focusWidget();
        EXPECT_TRUE(w == hasta || hasta->isAncestorOf(w)) << desde->objectName().toStdString() << " -> " << foco();
    };
    auto desde = [&enter](QWidget* w, QWidget* hasta) { enter(w, w, hasta); };
    clicCabeza(0);
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    c<QCheckBox>("chCifras")->setChecked(false);
    // With automatic digits off, the count box sits in the chain between Text3 and the digits
    // check.
    desde(c<QLineEdit>("Text3"), c<upDown>("upcifras"));
    enter(c<upDown>("upcifras"), c<upDown>("upcifras")->tx(), c<QCheckBox>("chCifras"));
    desde(c<QComboBox>("cboTipo"), c<QLineEdit>("txInic"));
    // A range enables the series' Apply: the fixed texts and the placement options go on to it.
    c<upDown>("upMin")->setText("1");
    ASSERT_TRUE(c<QPushButton>("btSeries")->isEnabled());
    // While Series is on, Return in the text after goes to it instead of to btMas.
    desde(c<QLineEdit>("txDespues"), c<QPushButton>("btSeries"));
    c<QPushButton>("btMas")->click();
    ASSERT_FALSE(c<PictureBox>("Frame17")->isHidden());
    // With the placement panel shown, the digits check leads to the position boxes, and the last
    // increment box leads to the placement options.
    desde(c<QCheckBox>("chCifras"), c<QLineEdit>("txPosX"));
    desde(c<QLineEdit>("txIncY"), c<QRadioButton>("Option3", 0));
    desde(c<QRadioButton>("Option3", 2), c<QPushButton>("btSeries"));

    manual();
    clicCabeza(1);
    // On the manual tab the digits check leads to the text before, and the text after leads to the
    // position boxes.
    desde(c<QCheckBox>("chCifras"), c<QLineEdit>("txAntes"));
    desde(c<QLineEdit>("txDespues"), c<QLineEdit>("txPosX"));
    ASSERT_FALSE(c<QPushButton>("btAplicar")->isEnabled());
    desde(c<QLineEdit>("txPosY"), c<ctAsitente>("ct"));
    c<upDown>("upMin")->setText("3");
    ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    // Once a start turns Apply on, Return in the Y box goes to Apply instead of to the wizard bar.
    desde(c<QLineEdit>("txPosY"), c<QPushButton>("btAplicar"));
}

} // namespace
