// Step 2's head editors keep their values in the job state: what step 1 changes reaches them, an opened
// project's first head shows in them on entry, and the tab drawn as chosen is the one that works.
#include "support/LectorPantalla.h"
#include "support/Usuario.h"

#include "app/paso2/Paso2.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

class EditoresEstado : public Usuario {
protected:
    QString fin() const { return c<upDown>("upTope")->Text(); }
    // A press on a row and a release off the list: the row is selected, but there is no click.
    void resbalarFila(McListBox* lista, int fila) {
        QWidget* superficie = lista->findChild<QAbstractScrollArea*>()->viewport();
        const int alto = lista->RowHeight();
        QTest::mousePress(superficie, Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, (fila - lista->TopIndex()) * alto + alto / 2));
        QTest::mouseRelease(superficie, Qt::LeftButton, Qt::NoModifier, QPoint(20, superficie->height() + 10));
        procesar();
    }
    // The editors' boxes and the job state, side by side.
    void editoresMuestran(const char* inicio, const char* final, const char* cifras, const char* salto,
                          const char* antes) {
        const EditorCabeza& ed = e().mEditor;
        EXPECT_EQ(c<upDown>("upMin")->Text(), inicio);
        EXPECT_EQ(ed.inicio.texto(), inicio);
        EXPECT_EQ(fin(), final);
        EXPECT_EQ(ed.fin.texto(), final);
        EXPECT_EQ(c<upDown>("upcifras")->Text(), cifras);
        EXPECT_EQ(ed.cifras.texto(), cifras);
        EXPECT_EQ(c<QLineEdit>("Text3")->text(), salto);
        EXPECT_EQ(ed.salto.texto(), salto);
        EXPECT_EQ(c<QLineEdit>("txAntes")->text(), antes);
        EXPECT_EQ(ed.textoAntes, antes);
    }
};

// A head click shows that head's own values, its digit count included, whatever head showed before and
// whatever step it had: the state takes the head, then the boxes show the state.
TEST_F(EditoresEstado, AHeadClickShowsThatHeadsOwnValues) {
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(3, 5));
    pulsarPestana(1);
    McListBox* lista = c<McListBox>("lista2");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, 0));
    escribir(c<upDown>("upMin"), "7");
    escribir(c<QLineEdit>("txAntes"), "A-");
    // Four digits, kept by the head after the automatic count is on again.
    pulsar(c<QCheckBox>("chCifras"));
    escribir(c<upDown>("upcifras"), "4");
    pulsar(c<QPushButton>("btAplicar"));
    pulsar(c<QCheckBox>("chCifras"));
    ASSERT_EQ(e().mCabezas[0]->cifras(), 4);

    ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, 1));
    editoresMuestran("0", "0", "1", "0", "A-");
    escribir(c<QLineEdit>("Text3"), "2");
    escribir(c<upDown>("upMin"), "20");
    escribir(c<QLineEdit>("txAntes"), "B-");
    pulsar(c<QPushButton>("btAplicar"));
    ASSERT_EQ(e().mCabezas[1]->min(), 20);

    ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, 0));
    editoresMuestran("7", "11", "4", "0", "A-");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, 1));
    editoresMuestran("20", "28", "2", "2", "B-");
}

// Whatever way the user selects heads (clicks, Ctrl+clicks, a press that slips off the list, Todos,
// Ninguno, Invertir), the job state holds the selection the list shows, and Aplicar gives the range to it.
TEST_F(EditoresEstado, ApplyTakesTheSelectionTheListShows) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<char, int>> pasos; // c click, k Ctrl+click, r slip, T Todos, N Ninguno, I Invertir
        std::vector<bool> aplicadas;
    };
    const Caso casos[] = {
        {"one click", {{'c', 1}}, {false, true, false, false}},
        {"all", {{'c', 0}, {'T', 0}}, {true, true, true, true}},
        {"all inverted, then Ctrl", {{'c', 0}, {'T', 0}, {'I', 0}, {'k', 1}, {'k', 3}}, {false, true, false, true}},
        {"none, then Ctrl", {{'c', 0}, {'N', 0}, {'k', 2}, {'k', 3}}, {false, false, true, true}},
        {"a slip, inverted", {{'c', 0}, {'T', 0}, {'r', 1}, {'I', 0}}, {true, false, true, true}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        reiniciar();
        ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(4, 5));
        pulsarPestana(1);
        McListBox* lista = c<McListBox>("lista2");
        for (const auto& [paso, fila] : caso.pasos) {
            switch (paso) {
            case 'c':
                ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, fila));
                break;
            case 'k':
                ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, fila, Qt::ControlModifier));
                break;
            case 'r':
                resbalarFila(lista, fila);
                break;
            default:
                pulsar(c<QPushButton>(paso == 'T' ? "btSel" : paso == 'N' ? "btDes" : "btInv"));
            }
        }
        EXPECT_EQ(e().mSeleccionCabezas, caso.aplicadas);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lista->Selected(i), caso.aplicadas[size_t(i)]) << i;
        }
        escribir(c<upDown>("upMin"), "3");
        ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
        pulsar(c<QPushButton>("btAplicar"));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(e().mCabezas[i]->min() == 3, caso.aplicadas[i]) << i;
        }
    }
}

// The pages changed at step 1 reach the end the automatic tab applies: the series then covers them.
TEST_F(EditoresEstado, PagesChangedAtStepOneReachTheEndOfTheRange) {
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(3, 5));
    pulsarPestana(0);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "17");
    ASSERT_EQ(fin(), "21");

    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 1) << mensajes().toStdString();
    escribir(c<upDown>("upPag"), "8");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();

    EXPECT_EQ(fin(), "24");
    EXPECT_EQ(e().mEditor.inicio.texto(), "17");
    EXPECT_EQ(e().mEditor.fin.texto(), "24");
    pulsar(c<QPushButton>("btSeries"));
    EXPECT_TRUE(ventana->paso2().isComplete()) << mensajes().toStdString();
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguiente()->isEnabled());
    ASSERT_EQ(e().mCabezas.size(), 3u);
    EXPECT_EQ(e().mCabezas[2]->max() - e().mCabezas[2]->min() + 1, 8);
}

// Entering step 2 of an opened project is the head click on entry: the first head's own values show.
TEST_F(EditoresEstado, AnOpenedProjectShowsItsFirstHeadOnEntry) {
    const QString ruta =
        carpeta->escribir("abierto.vqz", leerArchivo(rutaDatosPrueba(QStringLiteral("e2e/numerico.vqz"))));
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(ruta);
    pulsar(c<QPushButton>("btFolder"));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    procesar(120);

    EXPECT_EQ(c<McListBox>("lista2")->ListIndex(), 0);
    EXPECT_EQ(c<upDown>("upMin")->Text(), "7");
    EXPECT_EQ(fin(), "11");
    EXPECT_EQ(c<upDown>("upcifras")->Text(), "4");
    EXPECT_EQ(c<QLineEdit>("txAntes")->text(), "N");
    const EditorCabeza& ed = e().mEditor;
    EXPECT_EQ(ed.inicio.texto(), "7");
    EXPECT_EQ(ed.fin.texto(), "11");
    EXPECT_EQ(ed.cifras.texto(), "4");
    EXPECT_EQ(ed.textoAntes, "N");
}

// After a job in the automatic tab, a new job's step 2 draws that tab chosen and its editors work at once.
TEST_F(EditoresEstado, TheAutomaticTabDrawnChosenWorksAtOnce) {
    EscribirINI(QStringLiteral("Asignar"), QStringLiteral("Tipo"), QStringLiteral("Serie"), RutaConfig());
    reiniciar();
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(3, 5));
    ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    EXPECT_TRUE(c<upDown>("upMin")->isEnabled());
    escribir(c<upDown>("upMin"), "1");
    EXPECT_EQ(fin(), "5");
    ASSERT_TRUE(c<QPushButton>("btSeries")->isEnabled());
    pulsar(c<QPushButton>("btSeries"));
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguiente()->isEnabled()) << mensajes().toStdString();
    siguiente();
    EXPECT_EQ(paso(), 3) << mensajes().toStdString();
}

// A text job's step 2 shows the table alone: the numeric editors are hidden, not covered, so the keyboard
// never stops on them and a screen reader finds none of them showing, in every language.
class PanelesPaso2 : public EditoresEstado, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EditoresEstado::SetUp();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        reiniciar();
    }
    LectorPantalla lector;
};

TEST_P(PanelesPaso2, ATextJobsStepTwoHoldsNoneOfTheNumericEditors) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    QWidget* numericos = c<PictureBox>("Frame7");
    EXPECT_FALSE(numericos->isVisible());
    for (const char* nombre : {"lista2", "btSel", "btLimpiar", "TabStrip1", "upMin", "btAplicar", "btSeries"}) {
        QWidget* w = c<QWidget>(QString::fromLatin1(nombre));
        EXPECT_FALSE(w->isVisible()) << nombre;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(iface) << nombre;
        EXPECT_TRUE(iface->state().invisible) << nombre;
        EXPECT_FALSE(iface->state().focused) << nombre;
    }
    // The window's Tab chain, as the keyboard walks it: only what is shown and enabled takes a stop.
    QWidget* inicio = c<ctAsitente>("ct")->btCancelar();
    int paradas = 0;
    for (QWidget* w = inicio->nextInFocusChain(); w != inicio; w = w->nextInFocusChain()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        ++paradas;
        EXPECT_FALSE(numericos->isAncestorOf(w)) << w->objectName().toStdString();
    }
    EXPECT_GT(paradas, 0);
    EXPECT_TRUE(c<PictureBox>("Frame19")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelesPaso2,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
