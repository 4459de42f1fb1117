#include "support/PasoDosPrueba.h"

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

// The step 2 range, text and series editors of the main window, with a new job of two heads over 10 pages.
class EditoresPaso2 : public PasoDosPrueba {
protected:
    void SetUp() override {
        PasoDosPrueba::SetUp();
        setLocaleNumeros(QLocale::c());
        abrir();
        // The focus moves of these editors are seen in the active window.
        QApplication::setActiveWindow(ventana.get());
        nuevoTrabajo(2, 10);
        entrarPaso2();
        ASSERT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Campo2"}));
    }

    void TearDown() override {
        PasoDosPrueba::TearDown();
        restaurarLocaleNumeros();
    }

    void manual() { c<QTabBar>("TabStrip1")->setCurrentIndex(1); }
    // A change of a text around the number: the editors check the range again.
    void cambiarTextoAntes() {
        c<QLineEdit>("txAntes")->setText(c<QLineEdit>("txAntes")->text() + QStringLiteral("a"));
    }

    QString errorLog(const QString& clave) { return LeerINI("frmMain", clave, RutaErrorLog()); }
};

TEST_F(EditoresPaso2, WithNoHeadChosenTheStartGoesBackToZero) {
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

TEST_F(EditoresPaso2, EndByTabAndStep) {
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

TEST_F(EditoresPaso2, AutocompletarCifras) {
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

TEST_F(EditoresPaso2, AutoCompleteOptionIsSaved) {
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

TEST_F(EditoresPaso2, ApplyIsEnabledByARange) {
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

TEST_F(EditoresPaso2, StatusLineCountsTheNumbers) {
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

TEST_F(EditoresPaso2, OverflowIsLoggedAndApplyStaysOff) {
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

TEST_F(EditoresPaso2, ADeletedStartLogsOneErrorAndGoesBackToZero) {
    clicCabeza(0);
    c<upDown>("upMin")->setText("5");
    c<upDown>("upMin")->setText("");
    EXPECT_EQ(errorLog("upMin_Change"), "13- Type mismatch");
    EXPECT_EQ(c<upDown>("upMin")->Text(), "0");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "9");
}

TEST_F(EditoresPaso2, PreviewLine) {
    clicCabeza(0);
    c<QCheckBox>("chCifras")->setChecked(false);
    c<upDown>("upcifras")->setText("3");
    c<QLineEdit>("txAntes")->setText("N-");
    c<QLineEdit>("txDespues")->setText("-A");
    c<upDown>("upMin")->setText("7");
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-007-A");
    c<QLineEdit>("txReemplazo")->setText("ab");
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-ab7-A");
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    c<QLineEdit>("txSerie1")->setText("[");
    c<QLineEdit>("txSerie2")->setText("]");
    EXPECT_EQ(c<QLabel>("lbEjemplo")->text(), "Vista previa: N-[A]ab7-A");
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
    EXPECT_EQ(c<McListBox>("lista2")->List(0), ExpandTabs(QStringLiteral("Campo1\t (N-ab7-A | N-b16-A) ")));
}

TEST_F(EditoresPaso2, SeriesKind) {
    e().mContadorAntes = 5;
    c<QComboBox>("cboTipo")->setCurrentIndex(3);
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "9");
    EXPECT_EQ(e().mContadorAntes, 0);
    EXPECT_TRUE(c<QLineEdit>("txSerie1")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("btMas")->isHidden());
    c<QLineEdit>("txSerie1")->setText("x");
    c<QComboBox>("cboTipo")->setCurrentIndex(4);
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "");
    EXPECT_EQ(c<QLineEdit>("txSerie1")->text(), "");
    EXPECT_FALSE(c<QLineEdit>("txInic")->isEnabled());
    EXPECT_FALSE(c<QLineEdit>("txSalto")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("btMas")->isHidden());
    EXPECT_EQ(c<QLineEdit>("txInic")->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
}

// The series gives each head the next text of its kind, in the head list's order.
TEST_F(EditoresPaso2, SeriesOfTheHeads) {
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
    EXPECT_EQ(s.first(), "A");
    EXPECT_EQ(s.at(25), "Z");
    EXPECT_EQ(s.at(26), "A");
    EXPECT_EQ(s.at(27), "B");
    c<QComboBox>("cboTipo")->setCurrentIndex(3);
    guion->responder(vbYes); // over the heads already assigned
    aplicarSerie();
    EXPECT_EQ(series().at(0), "9");
    EXPECT_EQ(series().at(1), "8");
}

TEST_F(EditoresPaso2, KeyFilters) {
    clicCabeza(0);
    c<QComboBox>("cboTipo")->setCurrentIndex(2); // digits
    c<QLineEdit>("txInic")->clear();
    QTest::keyClicks(c<QLineEdit>("txInic"), "a1b2");
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "12");
    c<QComboBox>("cboTipo")->setCurrentIndex(0); // letters
    c<QLineEdit>("txInic")->clear();
    QTest::keyClicks(c<QLineEdit>("txInic"), "a1");
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(c<QLineEdit>("txInic"), &enie);
    QTest::keyClicks(c<QLineEdit>("txInic"), "2");
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), QStringLiteral("añ"));
    QTest::keyClicks(c<QLineEdit>("txAntes"), "a,b/c");
    EXPECT_EQ(c<QLineEdit>("txAntes")->text(), "abc");
    QTest::keyClicks(c<QLineEdit>("txReemplazo"), ",/");
    EXPECT_EQ(c<QLineEdit>("txReemplazo")->text(), "0,");
    QTest::keyClicks(c<QLineEdit>("Text3"), "/5");
    EXPECT_EQ(c<QLineEdit>("Text3")->text(), "05");
}

TEST_F(EditoresPaso2, EnterMovesTheFocus) {
    clicCabeza(0);
    c<QComboBox>("cboTipo")->setCurrentIndex(0);
    struct Paso {
        QWidget* desde;
        QWidget* hasta;
    };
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
    QTest::keyClick(c<upDown>("upMin")->tx(), Qt::Key_Return);
    EXPECT_TRUE(c<QLineEdit>("txReemplazo")->hasFocus());
}

} // namespace
