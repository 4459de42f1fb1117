/*
 * Walks a numeric job and a text table through the wizard in each of four language files, calling
 * medir at labelled points and estadoNombrado after a control is hovered or pressed. The fixture
 * runs the base setup and then abrirEn with the test's language file, so every test starts in that
 * language. A third test hovers paired controls and compares their status-line hints against words
 * kept per language. It also compares the two destination buttons' accessible names with those
 * hints.
 */
#include "MedidorTextos.h"
#include "support/LectorPantalla.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Every visible text of every step, in each of the four languages, at the stored layout.
class TextosVentana : public MedidorTextos, public ::testing::WithParamInterface<const char*> {
protected:
    LectorPantalla lector;

    // The base setup must come first so that abrirEn, given the parameter, opens the window in
    // that language.
    void SetUp() override {
        MedidorTextos::SetUp();
        abrirEn(GetParam());
    }
};

TEST_P(TextosVentana, EveryStepOfANumericJobShowsItsTextsWholeAndInTheLanguage) {
    pulsar(c<QRadioButton>("Option1", 0));
    medir("step 1");
    escribir(c<upDown>("upCabezas"), "2");
    pulsar(c<QCheckBox>("chEspecial"));
    escribir(c<upDown>("upPag"), "4");
    medir("step 1 filled");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    medir("step 2");
    pulsarPestana(0);
    medir("step 2 automatic");
    pulsar(c<QPushButton>("btMas"));
    medir("step 2 automatic, more options");
    // The hover comes before estadoNombrado so the name is taken while btMas is under the mouse.
    // The button is then pressed a second time before the manual tab is measured.
    moverRaton(c<QPushButton>("btMas"));
    estadoNombrado("btMas");
    pulsar(c<QPushButton>("btMas"));
    pulsarPestana(1);
    medir("step 2 manual");
    // chEspecial was checked in step 1, so the last row of lista2 is the one measured as "step 2
    // copies".
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), c<McListBox>("lista2")->ListCount() - 1));
    medir("step 2 copies");
    pulsar(c<QRadioButton>("Option4", 1));
    pulsar(c<QPushButton>("Command1"));
    pulsarPestana(0);
    // Copies were applied on the manual tab. The first row then gets its numbers from the series
    // on the automatic tab, so Next is accepted and step 3 is reached.
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    estadoNombrado("upMin");
    pulsar(c<QPushButton>("btSeries"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    medir("step 3");
    // Each tool is pressed, named by its object name as Latin-1, and measured in turn.
    for (QPushButton* herramienta : {c<QPushButton>("btSel1"), c<QPushButton>("btDes1"), c<QPushButton>("btSelPar"),
                                     c<QPushButton>("btSelImpar"), c<QPushButton>("btSelCada")}) {
        pulsar(herramienta);
        estadoNombrado(herramienta->objectName().toLatin1().constData());
        medir("step 3 after a record tool");
    }
    moverRaton(c<PictureBox>("fr", 3));
    estadoNombrado("the step panel");
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    medir("step 4");
}

TEST_P(TextosVentana, TheTextTableStepShowsItsTextsWholeAndInTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    medir("step 2 text table");
    pulsarCelda(1, 1);
    estadoNombrado("a cell");
}

TEST_P(TextosVentana, HintsOfTheDestinationButtonsAndIntervalBoxesDescribeTheirOwnControl) {
    // Words that tell the two destination buttons apart (choosing the file, opening its folder) and the
    // two interval boxes (records checked, records left out between runs).
    const struct {
        const char* archivo;
        const char* eligeArchivo;
        const char* abreCarpeta;
        const char* marcados;
        const char* sinMarcar;
    } palabras[] = {
        {"vqzEsp.ini", "archivo", "carpeta", "a marcar", "sin marcar"},
        {"vqzIng.ini", "file", "folder", "to check", "unchecked"},
        {"vqzAle.ini", "Zieldatei", "Zielordner", "zu markierenden", "nicht markiert"},
        {"vqzPor.ini", "arquivo", "pasta", "a marcar", "sem marcar"},
    };
    // archivo must match one row of the table. ASSERT_NE stops the test when a language file has
    // no entry, before p is used.
    const auto p = std::find_if(std::begin(palabras), std::end(palabras),
                                [&](const auto& x) { return archivo == QLatin1String(x.archivo); });
    ASSERT_NE(p, std::end(palabras));
    hastaPreviaNumerica(1, 2);
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    // Reading the status line right after the hover ties each hint to the control just hovered.
    const auto pista = [&](QWidget* control) {
        moverRaton(control);
        return c<QLabel>("lbEstado")->text();
    };
    const QString cada = pista(c<QLineEdit>("txCada"));
    const QString cada1 = pista(c<QLineEdit>("txCada1"));
    // The two interval boxes are told apart in both directions: txCada names checked records and
    // not unchecked ones, while txCada1 names unchecked ones.
    EXPECT_TRUE(cada.contains(QString::fromUtf8(p->marcados))) << cada.toStdString();
    EXPECT_FALSE(cada.contains(QString::fromUtf8(p->sinMarcar))) << cada.toStdString();
    EXPECT_TRUE(cada1.contains(QString::fromUtf8(p->sinMarcar))) << cada1.toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString examinar = pista(c<QPushButton>("btExaminar"));
    const QString carpetaPista = pista(c<QPushButton>("btCarpeta"));
    EXPECT_TRUE(examinar.contains(QString::fromUtf8(p->eligeArchivo))) << examinar.toStdString();
    EXPECT_FALSE(examinar.contains(QString::fromUtf8(p->abreCarpeta))) << examinar.toStdString();
    EXPECT_TRUE(carpetaPista.contains(QString::fromUtf8(p->abreCarpeta))) << carpetaPista.toStdString();
    // A screen reader names the buttons by what they do, as the status line does.
    for (QWidget* boton :
         {static_cast<QWidget*>(c<QPushButton>("btExaminar")), static_cast<QWidget*>(c<QPushButton>("btCarpeta"))}) {
        const QString nombre = boton->accessibleName();
        // An empty accessible name passes; any other name must equal the status-line hint.
        EXPECT_TRUE(nombre.isEmpty() || nombre == pista(boton)) << nombre.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextosVentana,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The suffix comes from three characters starting at index 3, e.g.
                             // "vqzEsp.ini" gives "Esp".
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
