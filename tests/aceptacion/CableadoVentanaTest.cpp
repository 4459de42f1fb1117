// The handlers and start state of the assembled main window: each control answers as the user meets it.
#include "support/Usuario.h"

#include "app/paso4/OpcionesDestino.h"
#include "core/proyecto/Recientes.h"
#include "platform/Portapapeles.h"
#include "platform/QuillEditHost.h"
#include "platform/Registro.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

// Adds three helpers on top of Usuario: a mouse entry into a text box, the inner QLineEdit of a
// QuillEditHost, and the check marks of a report list.
class CableadoVentana : public Usuario {
protected:
    // A click inside a text box, away from its text, as the user moves into it with the mouse.
    static void pulsarCaja(QLineEdit* caja) {
        // The point is 4 pixels in from the right edge and halfway down. `procesar()` then lets
        // the focus-in handling run before the caller checks the selection.
        QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, QPoint(caja->width() - 4, caja->height() / 2));
        procesar();
    }
    // Returns the first QLineEdit child of the host, or null if it has none.
    static QLineEdit* cajaDe(QuillEditHost* host) { return host->findChild<QLineEdit*>(); }
    std::vector<bool> marcas(const ListaReporte* lista) {
        std::vector<bool> m;
        // Rows are read from 1 to `cantidad()` inclusive, so element 0 of the result is row 1.
        for (int i = 1; i <= lista->cantidad(); ++i) {
            m.push_back(lista->marcado(i));
        }
        return m;
    }
};

TEST_F(CableadoVentana, WithoutAProjectFileOnlyTheCommentIsDisabled) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    siguiente();
    ASSERT_EQ(paso(), 4);
    // Check3 is first forced on, so the click that follows always turns it off and runs the off
    // branch, whatever the starting state.
    if (!c<QCheckBox>("Check3")->isChecked()) {
        pulsar(c<QCheckBox>("Check3"));
    }
    pulsar(c<QCheckBox>("Check3"));
    EXPECT_FALSE(c<PictureBox>("Picture1")->isEnabled());
    EXPECT_FALSE(c<QPlainTextEdit>("Text2")->isEnabled());
    // Back at the preview, the record tools still work.
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 3);
    // All records are unmarked first, so marking them all afterwards is a change the test can see.
    pulsar(c<QPushButton>("btDes1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), std::vector<bool>(4, false));
    pulsar(c<QPushButton>("btSel1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), std::vector<bool>(4, true));
}

TEST_F(CableadoVentana, EachClickOnARecentsColumnReversesTheOrderOnce) {
    // The recents are added as b, c, a. A single click sorts column 1 descending, so any second
    // flip caused by that click would show up as ascending.
    for (const char* nombre : {"b.txt", "c.txt", "a.txt"}) {
        ASSERT_TRUE(AgregarReciente({QString::fromLatin1(nombre), QStringLiteral("01/02/2026"), QString(),
                                     carpeta->ruta(QString()) + QStringLiteral("/")}));
    }
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    siguiente();
    ASSERT_EQ(paso(), 4);
    ListaReporte* lista = c<ListaReporte>("ListView1");
    ASSERT_EQ(lista->cantidad(), 3);
    QHeaderView* cabecera = lista->horizontalHeader();
    auto nombres = [lista] {
        QStringList n;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            n << lista->subItem(i, 1);
        }
        return n;
    };
    auto pulsarColumna = [cabecera](int columna) {
        // The click goes to the middle of column 1's header section, in viewport coordinates.
        const int x = cabecera->sectionViewportPosition(columna) + cabecera->sectionSize(columna) / 2;
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, cabecera->height() / 2));
        procesar();
    };
    pulsarColumna(1);
    EXPECT_EQ(nombres(), (QStringList{"c.txt", "b.txt", "a.txt"}));
    pulsarColumna(1);
    EXPECT_EQ(nombres(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    pulsarColumna(1);
    EXPECT_EQ(nombres(), (QStringList{"c.txt", "b.txt", "a.txt"}));
}

TEST_F(CableadoVentana, TheIntervalBoxesStartAtOneAndMediosIsNotShown) {
    // Both interval boxes start at "1". The medios button is hidden at start and still hidden at
    // the preview.
    EXPECT_EQ(c<QLineEdit>("txCada")->text(), "1");
    EXPECT_EQ(c<QLineEdit>("txCada1")->text(), "1");
    EXPECT_TRUE(c<QPushButton>("btMed")->isHidden());
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    EXPECT_TRUE(c<QPushButton>("btMed")->isHidden());
    EXPECT_EQ(c<QLineEdit>("txCada")->text(), "1");
    // With the start values, the interval tool checks one record in two.
    pulsar(c<QPushButton>("btSelCada"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{true, false, true, false}));
}

TEST_F(CableadoVentana, TheIntervalBoxesSelectOnEntryAndTakeNoEnter) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    for (QLineEdit* caja : {c<QLineEdit>("txCada"), c<QLineEdit>("txCada1")}) {
        // The click lands to the right of the text. If entry did not select the text, typing "3"
        // would give "13", not "3".
        pulsarCaja(caja);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(caja->selectedText(), "1") << caja->objectName().toStdString();
        QTest::keyClicks(caja, "3");
        // Return must not move focus or change the text, so the box still holds "3" and keeps
        // focus.
        QTest::keyClick(caja, Qt::Key_Return);
        procesar();
        EXPECT_EQ(caja->text(), "3");
        EXPECT_EQ(QApplication::focusWidget(), caja);
    }
}

TEST_F(CableadoVentana, TheCommentTakesNoEnterOrTabAndTheDestinationMovesOnEnter) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    siguiente();
    ASSERT_EQ(paso(), 4);
    if (!c<QCheckBox>("Check3")->isChecked()) {
        pulsar(c<QCheckBox>("Check3"));
    }
    QPlainTextEdit* comentario = c<QPlainTextEdit>("Text2");
    comentario->setFocus();
    // The comment is cleared before typing, so the expected "ab" does not depend on what it held
    // before.
    comentario->clear();
    QTest::keyClicks(comentario, "ab");
    QTest::keyClick(comentario, Qt::Key_Return);
    QTest::keyClick(comentario, Qt::Key_Tab);
    // The key goes to whichever widget has focus after Tab. Since Tab moved focus, it must not
    // reach the comment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    procesar();
    // Tab moved on to the next control, so the "c" went there.
    EXPECT_EQ(comentario->toPlainText(), "ab");
    EXPECT_NE(QApplication::focusWidget(), comentario);

    c<QLineEdit>("txPath")->setFocus();
    procesar();
    // The path is read before Return, so the test can show that Enter only moves focus and leaves
    // the text as it was.
    const QString destino = c<QLineEdit>("txPath")->text();
    QTest::keyClick(c<QLineEdit>("txPath"), Qt::Key_Return);
    procesar();
    EXPECT_NE(QApplication::focusWidget(), c<QLineEdit>("txPath"));
    EXPECT_EQ(c<QLineEdit>("txPath")->text(), destino);
}

TEST_F(CableadoVentana, PrefixAndRenameSelectTheirTextWhenEnteredByMouse) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "2");
    // The prefix box is edited while its switch is off.
    pulsar(c<QCheckBox>("chPred"));
    pulsar(c<QCheckBox>("chPred"));
    ASSERT_TRUE(c<QuillEditHost>("txPred")->Enabled());
    // Focus is put on another control first, so the click below is a real entry into the box.
    c<upDown>("upPag")->setFocus();
    procesar();
    pulsarCaja(cajaDe(c<QuillEditHost>("txPred")));
    EXPECT_EQ(c<QuillEditHost>("txPred")->SelText(), "#");

    // Row 1 is chosen and btEdit enables the rename box. A mouse entry then selects its whole
    // text, which is row 1's name.
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista"), 1));
    pulsar(c<QPushButton>("btEdit"));
    ASSERT_TRUE(c<QuillEditHost>("txEdit")->Enabled());
    c<upDown>("upPag")->setFocus();
    procesar();
    pulsarCaja(cajaDe(c<QuillEditHost>("txEdit")));
    EXPECT_EQ(c<QuillEditHost>("txEdit")->SelText(), c<McListBox>("lista")->List(1));
}

TEST_F(CableadoVentana, ThePrefixStartsOffWithAHash) {
    EXPECT_EQ(c<QuillEditHost>("txPred")->Text(), "#");
    EXPECT_FALSE(c<QuillEditHost>("txPred")->Enabled());
    EXPECT_FALSE(c<QuillEditHost>("txEdit")->Enabled());
    // Choosing the first job option alone does not enable the prefix box.
    pulsar(c<QRadioButton>("Option1", 0));
    EXPECT_FALSE(c<QuillEditHost>("txPred")->Enabled());
    // With the switch on, the names take the prefix.
    pulsar(c<QCheckBox>("chPred"));
    escribir(c<upDown>("upCabezas"), "3");
    // With the prefix on, three heads are named #1, #2 and #3.
    ASSERT_EQ(c<McListBox>("lista")->ListCount(), 3);
    EXPECT_EQ(c<McListBox>("lista")->List(0), "#1");
    EXPECT_EQ(c<McListBox>("lista")->List(2), "#3");
}

TEST_F(CableadoVentana, TheCommentIsDisabledUnlessTheProjectIsSaved) {
    // The stored save option, as step 4 finds it: nothing stored yet, off, on.
    const struct {
        const char* guardar;
        bool comentario;
    } casos[] = {{"", false}, {"no", false}, {"si", true}};
    for (const auto& caso : casos) {
        // Each case calls `reiniciar()` and then stores its value before step 4 is reached, so
        // step 4 reads this case's setting.
        reiniciar();
        SaveSetting(AppFabricante(), SeccionPrograma(), QStringLiteral("Guardar"), QString::fromLatin1(caso.guardar));
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
        siguiente();
        ASSERT_EQ(paso(), 4);
        EXPECT_EQ(c<QCheckBox>("Check3")->isChecked(), caso.comentario) << caso.guardar;
        EXPECT_EQ(c<PictureBox>("Picture1")->isEnabled(), caso.comentario) << caso.guardar;
        EXPECT_EQ(c<QPlainTextEdit>("Text2")->isEnabled(), caso.comentario) << caso.guardar;
        // Entering the step stores nothing by itself.
        EXPECT_EQ(GetSetting(AppFabricante(), SeccionPrograma(), QStringLiteral("Guardar")),
                  QString::fromLatin1(caso.guardar));
        // The box still switches the panel.
        pulsar(c<QCheckBox>("Check3"));
        // One click flips the comment panel to the opposite of the state it had when step 4 was
        // entered.
        EXPECT_EQ(c<QPlainTextEdit>("Text2")->isEnabled(), !caso.comentario) << caso.guardar;
    }
}

TEST_F(CableadoVentana, ThePlacementOptionsShowAndArePressedWithMoreOptions) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "1");
    siguiente();
    ASSERT_EQ(paso(), 2);
    pulsarPestana(0);
    elegirTipoSerie(0);
    pulsar(c<QPushButton>("btMas"));
    ASSERT_TRUE(c<PictureBox>("Frame17")->isVisible());
    QString vistas;
    // The options are clicked from index 2 down to 0, so each click checks a new option and gives
    // a new example text in `vistas`.
    for (int i = 2; i >= 0; --i) {
        QRadioButton* opcion = c<QRadioButton>("Option3", i);
        ASSERT_TRUE(opcion->isVisible());
        // The click lands on whatever lies on top where the option is drawn.
        const QPoint punto(7, opcion->height() / 2);
        // `childAt` returns the topmost widget at that point, so this assert fails if some other
        // widget covers the option.
        QWidget* arriba = ventana->childAt(opcion->mapTo(ventana.get(), punto));
        ASSERT_EQ(arriba, opcion) << i << " lies under " << (arriba ? arriba->objectName().toStdString() : "");
        QTest::mouseClick(arriba, Qt::LeftButton, Qt::NoModifier, punto);
        procesar();
        EXPECT_TRUE(opcion->isChecked()) << i;
        vistas += c<QLabel>("lbEjemplo")->text() + u'|';
    }
    // Each placement shows the series where it goes: on both sides, after, before the number.
    EXPECT_EQ(vistas, "Vista previa: A0A|Vista previa: 0A|Vista previa: A0|") << vistas.toStdString();
}

TEST_F(CableadoVentana, TheWizardHelpIsNotShown) {
    // The help button is checked at step 1, at the preview and at step 4.
    EXPECT_FALSE(c<ctAsitente>("ct")->btAyudaVisible());
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
    EXPECT_FALSE(c<ctAsitente>("ct")->btAyudaVisible());
    siguiente();
    EXPECT_FALSE(c<ctAsitente>("ct")->btAyudaVisible());
}

TEST_F(CableadoVentana, TheAssignmentTabsStayInTheirStrip) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "1");
    siguiente();
    ASSERT_EQ(paso(), 2);
    QTabBar* tira = c<QTabBar>("TabStrip1");
    // Every tab's rectangle must lie wholly inside the bar. On failure the message gives the tab
    // index, its x range and the bar width.
    auto enLaTira = [&tira] {
        for (int i = 0; i < tira->count(); ++i) {
            if (!tira->rect().contains(tira->tabRect(i))) {
                return ::testing::AssertionFailure() << "tab " << i << " at " << tira->tabRect(i).x() << ".."
                                                     << tira->tabRect(i).right() << " of " << tira->width();
            }
        }
        return ::testing::AssertionSuccess();
    };
    // Two rounds of going back and forth show that switching tabs does not push them out of the
    // strip.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        pulsarPestana(0);
        ASSERT_EQ(tira->currentIndex(), 0);
        EXPECT_TRUE(enLaTira());
        pulsarPestana(1);
        ASSERT_EQ(tira->currentIndex(), 1);
        EXPECT_TRUE(enLaTira());
    }
    // The stored mode brings the automatic tab back at the next start, its headers on the strip.
    pulsarPestana(0);
    // Tab 0 is the last one chosen before `reiniciar()`, so the new window must start on it.
    reiniciar();
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "1");
    siguiente();
    ASSERT_EQ(paso(), 2);
    // The lambda captures `tira` by reference, so pointing `tira` at the new window's strip makes
    // `enLaTira` check that strip.
    tira = c<QTabBar>("TabStrip1");
    EXPECT_TRUE(enLaTira());
    pulsarPestana(1);
    EXPECT_EQ(tira->currentIndex(), 1);
}

TEST_F(CableadoVentana, TheMoreOptionsHelpFollowsThePanel) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "1");
    siguiente();
    ASSERT_EQ(paso(), 2);
    pulsarPestana(0);
    moverRaton(c<QPushButton>("btMas"));
    // The status text follows the panel: "Mostrar" while it is closed, "Ocultar" once btMas has
    // opened it.
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Mostrar mas Opciones");
    pulsar(c<QPushButton>("btMas"));
    moverRaton(c<QPushButton>("btMas"));
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Ocultar mas Opciones");
}

TEST_F(CableadoVentana, TheCopyLabelsStartWithTheirTexts) {
    const char* const etiquetas[] = {"ORIGINAL",     "DUPLICADO",    "TRIPLICADO",  "CUADRUPLICADO", "QUINTUPLICADO",
                                     "SEXTUPLICADO", "SEPTUPLICADO", "OCTUPLICADO", "NANOPLICADO",   "DECUPLICADO"};
    // Box Text1(i) must hold the i-th label, for indexes 0 to 9.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(c<QLineEdit>("Text1", i)->text(), QString::fromLatin1(etiquetas[i])) << i;
    }
}

TEST_F(CableadoVentana, ReopeningATextProjectGivesBackItsMarks) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(1, 3));
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\r\nBeto\r\nCarla\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    pulsar(c<QPushButton>("cmdPaste"));
    siguiente();
    ASSERT_EQ(paso(), 3);
    // btSelPar marks only the second of the three records.
    pulsar(c<QPushButton>("btSelPar"));
    ASSERT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false}));
    siguiente();
    ASSERT_EQ(paso(), 4);
    escribir(c<QLineEdit>("txPath"), carpeta->ruta("nombres.txt"));
    // Check3 is forced on, so Finish also writes nombres.wqz, the project file opened again after
    // `reiniciar()`.
    if (!c<QCheckBox>("Check3")->isChecked()) {
        pulsar(c<QCheckBox>("Check3"));
    }
    guion->responder(vbNo);
    finalizar();
    guion->limpiar();

    reiniciar();
    dialogos->elegir(carpeta->ruta("nombres.wqz"));
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    // Here a single Next from where the opened project leaves the wizard must reach step 2.
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 3);
    // The preview of the reopened project must show the same marks that were set before Finish.
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false}));
}

} // namespace
