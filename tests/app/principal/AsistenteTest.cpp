/*
 * Checks how the main window's wizard moves between its four panels. It looks at which panel
 * shows, which of Back, Next and Finish are enabled, the window title, and the job's name and
 * extension. Most tests either force a button enabled and click it, or call ct_CambioPanel with
 * the step entered and the step left. That runs each step's entry logic without the editors that
 * normally open the buttons.
 */
#include "support/VentanaPrueba.h"

#include "core/base/ErrorEjecucion.h"
#include "core/trabajo/factory.h"
#include "platform/QuillEditHost.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
class Asistente : public VentanaPrueba {
protected:
    // Presses Next the way the user does (the button enabled first, as the editors would).
    void siguiente() {
        // Next is forced enabled before the click, so the editors' own checks are bypassed.
        c<ctAsitente>("ct")->setBtSiguienteEnabled(true);
        c<ctAsitente>("ct")->btSiguiente()->click();
    }
    void anterior() {
        c<ctAsitente>("ct")->setBtAnteriorEnabled(true);
        c<ctAsitente>("ct")->btAnterior()->click();
    }
    // Checks panels fr(1) to fr(4), fails the test if a second one is shown, and returns the one
    // found, or 0.
    int panelVisible() {
        int visible = 0;
        for (int i = 1; i <= 4; ++i) {
            if (!c<PictureBox>("fr", i)->isHidden()) {
                EXPECT_EQ(visible, 0) << "two panels shown";
                visible = i;
            }
        }
        return visible;
    }
};
} // namespace

// From step 0 the first Next enters step 2 and moves the ESTADO picture into panel 2. A new
// numeric job gets the untitled name, the vqz extension and a hidden Frame19.
TEST_F(Asistente, FirstNextGoesStraightToStepTwo) {
    frmMain& f = abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    siguiente();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    EXPECT_EQ(panelVisible(), 2);
    EXPECT_EQ(c<PictureBox>("ESTADO")->parentWidget(), c<PictureBox>("fr", 2));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sin título.vqz - Orvelle"));
    EXPECT_EQ(e().mNombreProyecto, QStringLiteral("Sin título"));
    EXPECT_EQ(e().mExtension, QStringLiteral("vqz"));
    EXPECT_TRUE(c<PictureBox>("Frame19")->isHidden());
}

// A new job ignores any leftover name and takes the untitled one, while an opened file keeps its
// name. Choosing the text kind turns the extension to wqz, and the title shows it.
TEST_F(Asistente, TitleFollowsKindSourceAndName) {
    struct Caso {
        bool existente;
        bool texto;
        QString nombre;
        QString titulo;
        QString nombreFinal;
    };
    const Caso casos[] = {
        {false, false, QString(), QStringLiteral("Sin título.vqz - Orvelle"), QStringLiteral("Sin título")},
        {true, false, QStringLiteral("lista"), QStringLiteral("lista.vqz - Orvelle"), QStringLiteral("lista")},
        {false, false, QStringLiteral("viejo"), QStringLiteral("Sin título.vqz - Orvelle"),
         QStringLiteral("Sin título")},
        {false, true, QStringLiteral("viejo"), QStringLiteral("Sin título.wqz - Orvelle"),
         QStringLiteral("Sin título")},
        {true, true, QStringLiteral("tabla"), QStringLiteral("tabla.wqz - Orvelle"), QStringLiteral("tabla")},
    };
    for (const Caso& caso : casos) {
        frmMain& f = abrir();
        c<QRadioButton>("Option1", caso.existente ? 1 : 0)->setChecked(true);
        if (caso.texto) {
            // The kind of an opened file is set by the file itself.
            c<QRadioButton>("Option2", 1)->setEnabled(true);
            c<QRadioButton>("Option2", 1)->setChecked(true);
        }
        e().mNombreProyecto = caso.nombre;
        int16_t actual = 2;
        int16_t anterior = 2;
        // Entering step 2 with step 2 as the step left runs its entry logic directly.
        f.ct_CambioPanel(actual, anterior);
        EXPECT_EQ(f.windowTitle(), caso.titulo) << caso.nombre.toStdString();
        EXPECT_EQ(e().mNombreProyecto, caso.nombreFinal);
        EXPECT_EQ(e().mExtension, caso.texto ? QStringLiteral("wqz") : QStringLiteral("vqz"));
    }
}

// Two Nexts go 0 → 2 → 3. The preview fills LWPrevia and reports Terminado with both buttons open.
TEST_F(Asistente, PreviewStepFillsAndEnablesBothButtons) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    siguiente();
    siguiente();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 3);
    EXPECT_EQ(panelVisible(), 3);
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), QStringLiteral("Terminado"));
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_FALSE(c<ListaReporte>("LWPrevia")->isHidden());
    // Back from the preview to a numeric step 2 disables Back.
    anterior();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

// Finish opens only when txPath differs from mArchivo. Next is closed on this last step and Text2
// starts empty.
TEST_F(Asistente, DestinationStepEnablesFinishByThePath) {
    for (const bool igual : {false, true}) {
        frmMain& f = abrir();
        c<QRadioButton>("Option1", 0)->setChecked(true);
        e().mArchivo = QStringLiteral("/tmp/x.vqz");
        c<QLineEdit>("txPath")->setText(igual ? e().mArchivo : QStringLiteral("/tmp/salida.txt"));
        int16_t actual = 4;
        int16_t anterior = 3;
        f.ct_CambioPanel(actual, anterior);
        EXPECT_EQ(panelVisible(), 4);
        EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
        EXPECT_EQ(c<ctAsitente>("ct")->btFinalEnabled(), !igual);
        EXPECT_TRUE(c<QPlainTextEdit>("Text2")->toPlainText().isEmpty());
    }
}

// For a dynamic text job (Option2 index 1), Back from step 4 skips the preview and lands on step 2
// with Back still enabled and Frame19 shown. Next from there still goes through step 3.
TEST_F(Asistente, BackFromDestinationSkipsThePreviewOfADynamicTextJob) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QRadioButton>("Option2", 1)->setChecked(true);
    siguiente();
    siguiente();
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 4);
    anterior();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    EXPECT_EQ(panelVisible(), 2);
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_FALSE(c<PictureBox>("Frame19")->isHidden());
    siguiente();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 3);
    EXPECT_EQ(panelVisible(), 3);
}

// Back from step 2 reaches step 1, where Back is disabled.
TEST_F(Asistente, BackToStepOneDisablesBack) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    siguiente();
    anterior();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 1);
    EXPECT_EQ(panelVisible(), 1);
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

// A step number with no panel hides all four panels.
TEST_F(Asistente, StepWithoutPanelHidesThemAll) {
    frmMain& f = abrir();
    int16_t actual = 5;
    int16_t anterior = 4;
    f.ct_CambioPanel(actual, anterior);
    EXPECT_EQ(panelVisible(), 0);
}

// Timer1_Timer stops the timer, so the tick acts once: it opens Next and btLimpiar while Back
// stays closed.
TEST_F(Asistente, TimerTickOfAnOpenedProjectEnablesNextOnce) {
    frmMain& f = abrir();
    c<QRadioButton>("Option1", 1)->setChecked(true);
    // The timer runs while step 2 is shown, started as the opened project is loaded into it.
    f.MostrarPanel(2);
    c<QTimer>("Timer1")->start();
    f.Timer1_Timer();
    EXPECT_FALSE(c<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_TRUE(c<QPushButton>("btLimpiar")->isEnabled());
}

// An opened project's counts come from Cabezas and Paginas in [General], else from upCabezas and
// upPag in [Num], else they are 1. The count box is then disabled and Next enabled.
TEST_F(Asistente, StepOneOfAnOpenedProjectReadsTheCountsWithTheirFallbacks) {
    struct Caso {
        QByteArray contenido;
        QString cabezas;
        QString paginas;
    };
    const Caso casos[] = {
        {"[General]\r\nTipo=Numerico\r\nCabezas=4\r\nPaginas=25\r\n", QStringLiteral("4"), QStringLiteral("25")},
        {"[General]\r\nTipo=Numerico\r\n[Num]\r\nupCabezas=2\r\nupPag=9\r\n", QStringLiteral("2"), QStringLiteral("9")},
        {"[General]\r\nTipo=Numerico\r\n", QStringLiteral("1"), QStringLiteral("1")},
    };
    CarpetaTemporal carpeta;
    for (const Caso& caso : casos) {
        frmMain& f = abrir();
        const QString archivo = carpeta.escribir(QStringLiteral("p.vqz"), caso.contenido);
        c<QRadioButton>("Option1", 1)->setChecked(true);
        c<QuillEditHost>("txFolder")->setText(archivo);
        e().mArchivo = archivo;
        int16_t actual = 1;
        int16_t anterior = 2;
        f.ct_CambioPanel(actual, anterior);
        EXPECT_EQ(panelVisible(), 1);
        EXPECT_EQ(c<upDown>("upCabezas")->Text(), caso.cabezas);
        EXPECT_EQ(c<upDown>("upPag")->Text(), caso.paginas);
        EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
        EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
        EXPECT_FALSE(c<upDown>("upCabezas")->Enabled());
    }
}

// A new job ignores the path in txFolder and resets both counts to 1.
TEST_F(Asistente, StepOneOfANewJobWithAPathResetsTheCounts) {
    frmMain& f = abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QuillEditHost>("txFolder")->setText(QStringLiteral("/tmp/algo.vqz"));
    c<upDown>("upCabezas")->setText(QStringLiteral("5"));
    int16_t actual = 1;
    int16_t anterior = 2;
    f.ct_CambioPanel(actual, anterior);
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), QStringLiteral("1"));
    EXPECT_EQ(c<upDown>("upPag")->Text(), QStringLiteral("1"));
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
}

// 2147483647 is the largest 32-bit signed value, so with 3 pages the head gives 2147483646 and
// 2147483647 and the third record would go past it. The preview reports the partial run in
// lbEstado and in the last message box, leaving Next closed and Back open.
TEST_F(Asistente, AnIncompletePreviewIsReportedAndKeepsNextDisabled) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<upDown>("upCabezas")->setText(QStringLiteral("1"));
    c<upDown>("upPag")->setText(QStringLiteral("3"));
    e().mCampos = {{QStringLiteral("Campo1")}};
    CabezaPtr cabeza = NuevaCabezaVacia();
    cabeza->setNombre(QStringLiteral("Campo1"));
    cabeza->setMin(2147483646);
    cabeza->setMax(2147483647);
    siguiente();
    // entering step 2 rebuilds the heads from the field list; the overflowing range goes in after
    e().mCabezas = {cabeza};
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 3);
    const QString inicio = QStringLiteral("No se pudieron generar todos los registros: ");
    EXPECT_TRUE(c<QLabel>("lbEstado")->text().startsWith(inicio)) << c<QLabel>("lbEstado")->text().toStdString();
    EXPECT_GT(c<QLabel>("lbEstado")->text().size(), inicio.size());
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_TRUE(c<ctAsitente>("ct")->btAnteriorEnabled());
    ASSERT_FALSE(guion->mostrados().empty());
    EXPECT_EQ(guion->mostrados().back().texto, c<QLabel>("lbEstado")->text());
}

// The project file marks its three rows N. Only the opened-project case takes those marks, so a
// new job shows all three rows marked. In both cases mArchivo is left unchanged.
TEST_F(Asistente, ANewJobNeverTakesTheCheckMarksOfAnOpenedProject) {
    CarpetaTemporal carpeta;
    const QString proyecto =
        carpeta.escribir(QStringLiteral("viejo.vqz"), "[General]\r\nTipo=Numerico\r\n[Grid]\r\ncheck=|N|N|N\r\n");
    for (const bool existente : {false, true}) {
        abrir();
        c<QRadioButton>("Option1", existente ? 1 : 0)->setChecked(true);
        e().mArchivo = proyecto;
        c<upDown>("upCabezas")->setText(QStringLiteral("1"));
        c<upDown>("upPag")->setText(QStringLiteral("3"));
        e().mCampos = {{QStringLiteral("Campo1")}};
        CabezaPtr cabeza = NuevaCabezaVacia();
        cabeza->setNombre(QStringLiteral("Campo1"));
        cabeza->setMin(1);
        cabeza->setMax(3);
        e().mCabezas = {cabeza};
        int16_t actual = 3;
        int16_t anterior = 2;
        ventana->ct_CambioPanel(actual, anterior);
        ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(c<ListaReporte>("LWPrevia")->marcado(i), !existente) << i;
        }
        EXPECT_EQ(e().mArchivo, proyecto);
    }
}

// The step-1 boxes write through to mConteoCabezas and mConteoPaginas as their text changes.
TEST_F(Asistente, TheCountsLiveInTheJobStateAsTheirBoxesChange) {
    abrir();
    c<upDown>("upCabezas")->setText(QStringLiteral("12"));
    c<upDown>("upPag")->setText(QStringLiteral("250"));
    EXPECT_EQ(e().mConteoCabezas.valor(), 12);
    EXPECT_EQ(e().mConteoPaginas.valor(), 250);
    // Beyond 32 bits the box keeps the text; a reader of the count meets the Overflow reading it gives.
    c<upDown>("upPag")->setText(QStringLiteral("99999999999"));
    ASSERT_EQ(c<upDown>("upPag")->Text(), QStringLiteral("99999999999"));
    EXPECT_TRUE(e().mConteoPaginas.numerico());
    try {
        (void)e().mConteoPaginas.valor();
        ADD_FAILURE() << "no Overflow";
    } catch (const ErrorEjecucion& error) {
        EXPECT_EQ(error.numero(), ErrorEjecucion::Desbordamiento);
    }
    // A new text job's table takes its size from the counts.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QRadioButton>("Option2", 1)->setChecked(true);
    c<upDown>("upPag")->setText(QStringLiteral("7"));
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    siguiente();
    EXPECT_EQ(e().mColumnasTabla, 3);
    EXPECT_EQ(e().mFilasTabla, 7);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 3);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Rows(), 8);
}
