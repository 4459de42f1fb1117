#include "aceptacion/Usuario.h"

#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The keyboard alone, as a user who never touches the mouse drives the window.
class Teclado : public Usuario {
protected:
    static QWidget* foco() { return QApplication::focusWidget(); }

    // A key to whatever holds the focus, as the keyboard delivers it.
    void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = foco();
        ASSERT_TRUE(w) << "no control holds the focus";
        QTest::keyClick(w, k, mods);
        procesar();
    }

    static QString nombre(const QWidget* w) {
        if (!w) {
            return QStringLiteral("(none)");
        }
        QString n;
        for (const QWidget* p = w; p && n.isEmpty(); p = p->parentWidget()) {
            n = p->objectName();
        }
        return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ") + n;
    }

    // Seen by the user: the topmost widget at its centre, or for the tab strip at its current tab.
    static bool aLaVista(QWidget* w) {
        auto* pestanas = qobject_cast<QTabBar*>(w);
        const QPoint p = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
        const QWidget* arriba = w->window()->childAt(w->mapTo(w->window(), p));
        return arriba && (arriba == w || w->isAncestorOf(arriba));
    }

    // Tab walks through one whole round of the window's controls; every stop must be a control the
    // user sees and can use.
    void recorrerConTab(int vueltas) {
        for (int i = 0; i < vueltas; ++i) {
            ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
            QWidget* w = foco();
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible()) << nombre(w).toStdString();
            EXPECT_TRUE(w->isEnabled()) << nombre(w).toStdString();
            EXPECT_TRUE(aLaVista(w)) << nombre(w).toStdString() << " is covered";
        }
    }

    // The controls Tab stops at, from the focus round to it again, by their names ("Option1(0)").
    // A Tab landing under a panel moves on by a queued Tab, one control at a time: on a slow run one pass
    // of the event loop may end halfway, so the queue is emptied until the focus stays put.
    void asentarFoco() {
        for (int i = 0; i < 200; ++i) {
            const QWidget* antes = foco();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (foco() == antes) {
                return;
            }
        }
    }

    void vueltaConTab(QStringList& paradas) {
        paradas.clear();
        QWidget* inicio = foco();
        ASSERT_TRUE(inicio);
        for (int i = 0; i < 100; ++i) {
            ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
            asentarFoco();
            if (foco() == inicio) {
                return;
            }
            const QWidget* control = foco();
            while (control && !esControlConNombre(control)) {
                control = control->parentWidget();
            }
            QString parada = control ? claveControl(control) : nombre(foco());
            // The wizard bar's buttons go by their captions.
            if (const auto* boton = qobject_cast<const QAbstractButton*>(foco()); boton && control == c().ct) {
                parada += QStringLiteral(":") + boton->text();
            }
            paradas << parada;
        }
        FAIL() << "Tab never came back to " << nombre(inicio).toStdString();
    }

    // Step 1 of a new numeric job with one head and one page, typed only.
    void pasoUnoNumerico() {
        pulsar(c().Option1[0]);
        pulsar(c().Option2[0]);
        escribir(c().upCabezas, "1");
        escribir(c().upPag, "1");
    }
};

TEST_F(Teclado, AlEmpezarElFocoEstaEnElPrimerControlDelPasoUno) {
    EXPECT_EQ(foco(), c().Option1[0]) << nombre(foco()).toStdString();
    // A Space right after start-up chooses the first option; it does not end the program.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Space));
    EXPECT_FALSE(fin->terminado());
    EXPECT_TRUE(c().Option1[0]->isChecked());
}

TEST_F(Teclado, EnterPulsaElBotonConFoco) {
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    ASSERT_TRUE(c().ct->btSiguienteEnabled());
    c().ct->btSiguiente()->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_EQ(paso(), 2) << mensajes().toStdString();

    // The keypad's Enter too, on a button of the step.
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c().lista2, 0));
    c().btDes->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(c().lista2->SelCount(), 0);
}

TEST_F(Teclado, AltConLetraNoEscribeEnUnaCaja) {
    // "Siguiente" is disabled at start: its Alt+S and Alt+N answer nothing and type nothing.
    ASSERT_FALSE(c().ct->btSiguienteEnabled());
    pulsar(c().Option1[1]);
    auto* ruta = c().txFolder->findChild<QLineEdit*>();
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

TEST_F(Teclado, TabSoloParaEnControlesVisiblesYHabilitados) {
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

TEST_F(Teclado, TabRecorreCadaPasoEnElOrdenDeSusControles) {
    // Each round starts on the control that holds the focus and ends back on it.
    const QStringList cancelar = {QStringLiteral("ct:&Cancelar")};
    const QStringList atras = {QStringLiteral("ct:&Cancelar"), QStringLiteral("ct:<&Anterior")};
    const QStringList cabezas = {"btSel", "btDes", "btInv", "btLimpiar", "TabStrip1"};
    QStringList paradas;

    // Step 1 at start, from Option1(0).
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"btFolder", "Option2(0)"}) + cancelar);
    // Step 1 with the counts and field names open.
    ASSERT_NO_FATAL_FAILURE(pasoUnoNumerico());
    c().Option1[0]->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"Option2(0)", "upCabezas", "upPag", "lista", "chPred", "chEspecial", "Command2",
                                    "btEdit", "ct:&Siguiente>", "ct:&Cancelar"}));

    // Step 2 of a numeric job, from the head list: the manual tab, then the automatic one.
    siguiente();
    ASSERT_EQ(paso(), 2);
    c().lista2->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, cabezas +
                           QStringList({"Text3", "chCifras", "txReemplazo", "txAntes", "txDespues", "txPosX", "txPosY",
                                        "btAplicar"}) +
                           atras);
    pulsarPestana(0);
    c().lista2->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, cabezas +
                           QStringList({"upMin", "Text3", "chCifras", "txReemplazo", "txAntes", "txDespues", "cboTipo",
                                        "btMas"}) +
                           atras);

    // Step 1 choosing an existing project, from Option1(1).
    reiniciar();
    pulsar(c().Option1[1]);
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"txFolder", "btFolder"}) + cancelar);

    // Step 2 of a dynamic-text job, from the table's first button.
    reiniciar();
    pulsar(c().Option1[0]);
    pulsar(c().Option2[1]);
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "3");
    siguiente();
    ASSERT_EQ(paso(), 2);
    c().cmdCut->setFocus();
    ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas));
    EXPECT_EQ(paradas, QStringList({"cmdCopy", "cmdPaste", "cmdDelete", "cmdExcel", "Grid1", "txtEdit",
                                    "ct:&Siguiente>", "ct:&Cancelar", "ct:<&Anterior"}));
}

TEST_F(Teclado, EnterEnLaTablaDejaElFocoEnLaTabla) {
    pulsar(c().Option1[0]);
    pulsar(c().Option2[1]);
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "3");
    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    QWidget* editor = foco();
    ASSERT_TRUE(editor && c().txtEdit->isAncestorOf(editor)) << nombre(editor).toStdString();
    QTest::keyClicks(editor, QStringLiteral("Ana"));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Return));
    EXPECT_EQ(c().Grid1->TextMatrix(1, 0), "Ana");
    EXPECT_EQ(c().Grid1->Row(), 2);
    QWidget* w = foco();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w == c().Grid1 || c().Grid1->isAncestorOf(w) || c().txtEdit->isAncestorOf(w))
        << nombre(w).toStdString();
    EXPECT_FALSE(c().ct->isAncestorOf(w)) << nombre(w).toStdString();
    // A Space meant for the table does not move the wizard on.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Space));
    EXPECT_EQ(paso(), 2);
}

TEST_F(Teclado, LasFlechasEnUnaListaCarganLaFilaComoUnClic) {
    pulsar(c().Option1[0]);
    pulsar(c().Option2[0]);
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "4");
    // Step 1: the field's name comes up for editing.
    c().lista->setFocus();
    procesar();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    EXPECT_EQ(c().txEdit->Text(), "Campo2");

    siguiente();
    ASSERT_EQ(paso(), 2);
    ASSERT_EQ(foco(), c().lista2) << nombre(foco()).toStdString();
    // Step 2: the head's values come up and its start box opens; the focus stays in the list, so the
    // next arrow still moves there.
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Up));
    EXPECT_EQ(c().lista2->ListIndex(), 0);
    EXPECT_EQ(c().lista2->SelCount(), 1);
    EXPECT_TRUE(c().upMin->Enabled());
    EXPECT_EQ(foco(), c().lista2) << nombre(foco()).toStdString();

    escribir(c().Text3, "3");
    escribir(c().upMin, "5");
    pulsar(c().btAplicar);
    ASSERT_EQ(foco(), c().lista2) << nombre(foco()).toStdString();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Down));
    EXPECT_EQ(c().upMin->Text(), "0") << "the second head has no values yet";
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Up));
    EXPECT_EQ(c().upMin->Text(), "5");
    EXPECT_EQ(c().lista2->List(0).left(6), "Campo1");
    EXPECT_EQ(c().lista2->ListIcon(0), 1);
}

} // namespace
