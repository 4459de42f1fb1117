#include "aceptacion/Teclado.h"

#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST_F(Teclado, AtStartTheFocusIsOnTheFirstControlOfStepOne) {
    EXPECT_EQ(foco(), c<QRadioButton>("Option1", 0)) << nombre(foco()).toStdString();
    // A Space right after start-up chooses the first option; it does not end the program.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Space));
    EXPECT_FALSE(fin->terminado());
    EXPECT_TRUE(c<QRadioButton>("Option1", 0)->isChecked());
}

TEST_F(Teclado, EnterPressesTheFocusedButton) {
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    c<ctAsitente>("ct")->btSiguiente()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_EQ(paso(), 2) << mensajes().toStdString();

    // The keypad's Enter too, on a button of the step.
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    c<QPushButton>("btDes")->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(c<McListBox>("lista2")->SelCount(), 0);
}

TEST_F(Teclado, AltWithALetterTypesNothingInABox) {
    // "Siguiente" is disabled at start: its Alt+S and Alt+N answer nothing and type nothing.
    ASSERT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    pulsar(c<QRadioButton>("Option1", 1));
    auto* ruta = c<QuillEditHost>("txFolder")->findChild<QLineEdit*>();
    ASSERT_TRUE(ruta);
    ruta->setFocus();
    procesar();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_N, Qt::AltModifier));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_S, Qt::AltModifier));
    EXPECT_EQ(ruta->text(), "");
    // Plain letters still type.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_N));
    EXPECT_EQ(ruta->text(), "n");
}

TEST_F(Teclado, TabStopsOnlyOnVisibleAndEnabledControls) {
    ASSERT_NO_FATAL_FAILURE(recorrerConTab(30));
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_NO_FATAL_FAILURE(recorrerConTab(60));
    pulsarPestana(1);
    ASSERT_NO_FATAL_FAILURE(recorrerConTab(60));
    // Back through the same round.
    for (int i = 0; i < 60; ++i) {
        ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Backtab, Qt::ShiftModifier));
        EXPECT_TRUE(aLaVista(foco())) << nombre(foco()).toStdString();
    }
}

TEST_F(Teclado, TabWalksEachStepInTheOrderOfItsControls) {
    // Each round starts on the control that holds the focus and ends back on it.
    const QStringList cancelar = {QStringLiteral("ct:&Cancelar")};
    // The wizard bar from the left, as it is seen.
    const QStringList atras = {QStringLiteral("ct:<&Anterior"), QStringLiteral("ct:&Cancelar")};
    const QStringList cabezas = {"btSel", "btDes", "btInv", "btLimpiar", "TabStrip1"};
    QStringList paradas;

    // Step 1 at start, from Option1(0).
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"btFolder", "Option2(0)"}) + cancelar);
    // Step 1 with the counts and field names open.
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    c<QRadioButton>("Option1", 0)->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"Option2(0)", "upCabezas", "upPag", "lista", "chPred", "chEspecial", "Command2",
                                    "btEdit", "ct:&Siguiente>", "ct:&Cancelar"}));

    // Step 2 of a numeric job, from the head list: the manual tab, then the automatic one.
    siguiente();
    ASSERT_EQ(paso(), 2);
    c<McListBox>("lista2")->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, cabezas +
                           QStringList({"Text3", "chCifras", "txReemplazo", "txAntes", "txDespues", "txPosX", "txPosY",
                                        "btAplicar"}) +
                           atras);
    pulsarPestana(0);
    c<McListBox>("lista2")->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, cabezas +
                           QStringList({"upMin", "Text3", "chCifras", "txReemplazo", "txAntes", "txDespues", "cboTipo",
                                        "btMas"}) +
                           atras);

    // Step 1 choosing an existing project, from Option1(1).
    reiniciar();
    pulsar(c<QRadioButton>("Option1", 1));
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"txFolder", "btFolder"}) + cancelar);

    // Step 2 of a dynamic-text job, from the table's first button: in the table Tab walks its six cells in
    // the cell editor, as in a spreadsheet, and leaves it past the last.
    reiniciar();
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    c<QPushButton>("cmdCut")->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"cmdCopy", "cmdPaste", "cmdDelete", "cmdExcel", "Grid1"}) +
                           QStringList(6, QStringLiteral("txtEdit")) +
                           QStringList({"ct:<&Anterior", "ct:&Siguiente>", "ct:&Cancelar"}))
        << paradas.join(u' ').toStdString();
}

TEST_F(Teclado, EnterInTheTableLeavesTheFocusInTheTable) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    QWidget* editor = foco();
    ASSERT_TRUE(editor && c<QuillEditHost>("txtEdit")->isAncestorOf(editor)) << nombre(editor).toStdString();
    QTest::keyClicks(editor, QStringLiteral("Ana"));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), "Ana");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Row(), 2);
    QWidget* w = foco();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w == c<GrillaTexto>("Grid1") || c<GrillaTexto>("Grid1")->isAncestorOf(w) ||
                c<QuillEditHost>("txtEdit")->isAncestorOf(w))
        << nombre(w).toStdString();
    EXPECT_FALSE(c<ctAsitente>("ct")->isAncestorOf(w)) << nombre(w).toStdString();
    // A Space meant for the table does not move the wizard on.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Space));
    EXPECT_EQ(paso(), 2);
}

TEST_F(Teclado, ArrowsInAListLoadTheRowLikeAClick) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "4");
    // Step 1: the field's name comes up for editing.
    c<McListBox>("lista")->setFocus();
    procesar();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    EXPECT_EQ(c<QuillEditHost>("txEdit")->Text(), "Campo2");

    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_EQ(foco(), c<McListBox>("lista2")) << nombre(foco()).toStdString();
    // Step 2: the head's values come up and its start box opens; the focus stays in the list, so the
    // next arrow still moves there.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Up));
    EXPECT_EQ(c<McListBox>("lista2")->ListIndex(), 0);
    EXPECT_EQ(c<McListBox>("lista2")->SelCount(), 1);
    EXPECT_TRUE(c<upDown>("upMin")->Enabled());
    EXPECT_EQ(foco(), c<McListBox>("lista2")) << nombre(foco()).toStdString();

    escribir(c<QLineEdit>("Text3"), "3");
    escribir(c<upDown>("upMin"), "5");
    pulsar(c<QPushButton>("btAplicar"));
    ASSERT_EQ(foco(), c<McListBox>("lista2")) << nombre(foco()).toStdString();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    EXPECT_EQ(c<upDown>("upMin")->Text(), "0") << "the second head has no values yet";
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Up));
    EXPECT_EQ(c<upDown>("upMin")->Text(), "5");
    EXPECT_EQ(c<McListBox>("lista2")->List(0).left(6), "Campo1");
    EXPECT_EQ(c<McListBox>("lista2")->ListIcon(0), 1);
}

// Where the focus is after a step change: on a control of the step shown that the user sees and can use.
::testing::AssertionResult focoEnPaso(QWidget* panel, QWidget* asistente, int paso) {
    QWidget* w = QApplication::focusWidget();
    if (!w || !panel->isAncestorOf(w) || !w->isVisible() || !w->isEnabled()) {
        QString donde = w ? w->objectName() : QStringLiteral("(none)");
        for (QWidget* p = w; p && donde.isEmpty(); p = p->parentWidget()) {
            donde = p->objectName();
        }
        if (w && asistente->isAncestorOf(w)) {
            donde = QStringLiteral("the wizard bar's ") + static_cast<QAbstractButton*>(w)->text();
        }
        return ::testing::AssertionFailure() << "step " << paso << ": the focus is on " << donde.toStdString();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Teclado, AfterChangingStepTheFocusStaysOnTheStepAndNeverOnCancel) {
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    c<ctAsitente>("ct")->btSiguiente()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    ASSERT_EQ(paso(), 2);
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 2), c<ctAsitente>("ct"), 2));
    ASSERT_NO_FATAL_FAILURE(numerarPrimeraCabeza());
    // Next by the mouse and by the keyboard: the preview is built while Next is disabled.
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 3), c<ctAsitente>("ct"), 3));
    EXPECT_NE(foco(), c<ctAsitente>("ct")->btCancelar());
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_FALSE(fin->terminado());
    EXPECT_EQ(paso(), 3);
    c<ctAsitente>("ct")->btAnterior()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    ASSERT_EQ(paso(), 2);
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 2), c<ctAsitente>("ct"), 2));
    c<ctAsitente>("ct")->btSiguiente()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    ASSERT_EQ(paso(), 3);
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 3), c<ctAsitente>("ct"), 3));
    c<ctAsitente>("ct")->btSiguiente()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    ASSERT_EQ(paso(), 4);
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 4), c<ctAsitente>("ct"), 4));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_FALSE(fin->terminado());
}

TEST_F(Teclado, AfterAMenuTheFocusStaysOnStepOne) {
    // From step 2 of a job with no values yet, the focus in the head list that the menu hides.
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_TRUE(focoEnPaso(c<PictureBox>("fr", 2), c<ctAsitente>("ct"), 2));
    // New numeric and new text job: on the heads count.
    for (QAction* nuevo : {c<QAction>("mnuNum"), c<QAction>("mnuTexto")}) {
        nuevo->trigger();
        procesar();
        ASSERT_TRUE(c<PictureBox>("fr", 1)->isVisible());
        EXPECT_TRUE(c<upDown>("upCabezas")->isAncestorOf(foco())) << nombre(foco()).toStdString();
        ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
        EXPECT_FALSE(fin->terminado());
    }
    // Open, its dialog cancelled: the step stays, and so does the focus on a control of it.
    escribir(c<upDown>("upCabezas"), "1");
    siguiente();
    ASSERT_EQ(paso(), 2);
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    EXPECT_EQ(paso(), 2);
    EXPECT_TRUE(focoEnPaso(c<PictureBox>("fr", 2), c<ctAsitente>("ct"), 2));
}

TEST_F(Teclado, TabAndShiftTabLeaveTheRecentsList) {
    ASSERT_NO_FATAL_FAILURE(agregarRecientes(3));
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    siguiente();
    ASSERT_EQ(paso(), 4);
    ListaReporte* lista = c<ListaReporte>("ListView1");
    ASSERT_EQ(lista->cantidad(), 3);
    for (const bool atras : {false, true}) {
        lista->setFocus();
        procesar();
        // The arrows move between the rows and keep the focus in the list.
        ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
        EXPECT_EQ(foco(), lista);
        ASSERT_NO_FATAL_FAILURE(atras ? tecla(Qt::Key_Backtab, Qt::ShiftModifier) : tecla(Qt::Key_Tab));
        asentarFoco();
        ASSERT_TRUE(foco());
        EXPECT_NE(foco(), lista) << (atras ? "Shift+Tab" : "Tab");
        EXPECT_FALSE(lista->isAncestorOf(foco())) << nombre(foco()).toStdString();
    }
}

TEST_F(Teclado, SkinnedButtonsShowTheFocus) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    // A picture button of the preview's tools, then the blue buttons of the recent list.
    auto comprobarBoton = [this](QPushButton* boton, QWidget* otro) {
        otro->setFocus(Qt::TabFocusReason);
        procesar();
        const QImage sinFoco = boton->grab().toImage();
        boton->setFocus(Qt::TabFocusReason);
        procesar();
        ASSERT_TRUE(boton->hasFocus());
        EXPECT_NE(boton->grab().toImage(), sinFoco) << boton->objectName().toStdString() << " looks the same";
        otro->setFocus(Qt::TabFocusReason);
        procesar();
        EXPECT_EQ(boton->grab().toImage(), sinFoco) << boton->objectName().toStdString();
    };
    comprobarBoton(c<QPushButton>("btSel1"), c<ListaReporte>("LWPrevia"));
    comprobarBoton(c<QPushButton>("btVol"), c<ListaReporte>("LWPrevia"));
    siguiente();
    ASSERT_EQ(paso(), 4);
    comprobarBoton(c<QPushButton>("Command4"), c<QLineEdit>("txPath"));
    comprobarBoton(c<QPushButton>("btExaminar"), c<QLineEdit>("txPath"));
}

} // namespace
