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

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

class EditoresEstado : public Usuario {
protected:
    void nuevoNumerico(int cabezas, int paginas) {
        pulsar(c<QRadioButton>("Option1", 0));
        escribir(c<upDown>("upCabezas"), QString::number(cabezas));
        escribir(c<upDown>("upPag"), QString::number(paginas));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    }
    QString fin() const { return c<upDown>("upTope")->Text(); }
};

// The pages changed at step 1 reach the end the automatic tab applies: the series then covers them.
TEST_F(EditoresEstado, PagesChangedAtStepOneReachTheEndOfTheRange) {
    ASSERT_NO_FATAL_FAILURE(nuevoNumerico(3, 5));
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
    ASSERT_NO_FATAL_FAILURE(nuevoNumerico(3, 5));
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
