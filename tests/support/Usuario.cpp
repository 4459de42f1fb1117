/*
 * Drives the main window through the wizard as a person would. Each action clicks or types into a
 * real control found by name, then pumps the event loop so that deferred refreshes land before the
 * next check. `SetUp` opens a window with a fresh temporary folder. Higher-level helpers chain
 * these actions to reach step 2, step 3 or the end, asserting the step number after each Next so
 * that a failure prints the messages shown. `MismosBytes` compares a written file with the
 * expected one.
 */
#include "support/Usuario.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

// The folder is made before the window opens, and queued events are run afterwards, so the
// window's startup work is done before the test body starts.
void Usuario::SetUp() {
    VentanaPrueba::SetUp();
    carpeta = std::make_unique<CarpetaTemporal>();
    abrir();
    procesar();
}

// The window is destroyed before the folder, and before `VentanaPrueba::TearDown` resets the
// message, dialog and end scripts.
void Usuario::TearDown() {
    ventana.reset();
    carpeta.reset();
    VentanaPrueba::TearDown();
}

void Usuario::reiniciar() {
    ventana.reset();
    abrir();
    procesar();
}

// At least one pass always runs, even with 0. Each pass handles events for at most 10 ms, so the
// wait can run past the limit by up to about that much.
void Usuario::procesar(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (reloj.elapsed() < milisegundos);
}

void Usuario::pulsar(QAbstractButton* boton) {
    // A failed ASSERT leaves only this helper, so callers that depend on it wrap the call in
    // `ASSERT_NO_FATAL_FAILURE`.
    ASSERT_TRUE(boton);
    ASSERT_TRUE(boton->isVisible()) << boton->objectName().toStdString();
    ASSERT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();
    // Option buttons and check boxes answer a click on their mark, not on the blank beyond the caption.
    const bool marca = qobject_cast<QRadioButton*>(boton) || qobject_cast<QCheckBox*>(boton);
    // The mark is hit 7 px from the left edge, halfway down; other buttons are clicked at their
    // centre.
    const QPoint punto = marca ? QPoint(7, boton->height() / 2) : boton->rect().center();
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, punto);
    procesar();
}

void Usuario::siguiente() {
    pulsar(c<ctAsitente>("ct")->btSiguiente());
}

void Usuario::finalizar() {
    pulsar(c<ctAsitente>("ct")->btFinal());
}

void Usuario::hastaPaso2Numerico(int cabezas, int paginas) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), QString::number(cabezas));
    escribir(c<upDown>("upPag"), QString::number(paginas));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
}

void Usuario::hastaSerieNumerica(int cabezas, int paginas) {
    // This stops here when reaching step 2 failed, because a fatal failure inside the helper only
    // returned from it.
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(cabezas, paginas));
    numerarPrimeraCabeza();
}

void Usuario::numerarPrimeraCabeza() {
    pulsarPestana(0);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));
}

void Usuario::rangoManual(int fila, int desde, int hasta) {
    pulsarPestana(1);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), fila));
    escribir(c<upDown>("upMin"), QString::number(desde));
    escribir(c<upDown>("upTope"), QString::number(hasta));
    pulsar(c<QPushButton>("btAplicar"));
}

void Usuario::hastaPreviaNumerica(int cabezas, int paginas) {
    ASSERT_NO_FATAL_FAILURE(hastaSerieNumerica(cabezas, paginas));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
}

void Usuario::hastaTablaTexto(int campos, int paginas) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 1));
    escribir(c<upDown>("upCabezas"), QString::number(campos));
    escribir(c<upDown>("upPag"), QString::number(paginas));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
}

// A check box is clicked only when its state differs from the one wanted, because a click toggles
// it; this works from either starting state.
void Usuario::elegirSalida(const QString& destino, bool unicode, bool guardarProyecto) {
    escribir(c<QLineEdit>("txPath"), destino);
    if (c<QCheckBox>("Check1")->isChecked() != unicode) {
        pulsar(c<QCheckBox>("Check1"));
    }
    if (c<QCheckBox>("Check3")->isChecked() != guardarProyecto) {
        pulsar(c<QCheckBox>("Check3"));
    }
}

void Usuario::terminar(const QString& destino, bool unicode, bool guardarProyecto) {
    elegirSalida(destino, unicode, guardarProyecto);
    // Clearing first leaves only the messages that Finish raises. The queued `vbNo` answers the
    // closing question, and the count is taken before the final clear.
    guion->limpiar();
    guion->responder(vbNo);
    finalizar();
    mostradosAlTerminar = guion->mostrados().size();
    ASSERT_FALSE(guion->mostrados().empty()) << "no closing question";
    // Masking with `vbYesNo` keeps other style bits from affecting the check.
    EXPECT_EQ(guion->mostrados().back().estilo & vbYesNo, vbYesNo) << mensajes().toStdString();
    guion->limpiar();
}

void Usuario::escribir(QLineEdit* caja, const QString& texto) {
    ASSERT_TRUE(caja);
    caja->setFocus();
    // The selection makes the typed keys replace the whole text. An empty text is sent as Delete
    // on the selection, since typing nothing would leave the old text in place.
    caja->selectAll();
    if (texto.isEmpty()) {
        QTest::keyClick(caja, Qt::Key_Delete);
    } else {
        QTest::keyClicks(caja, texto);
    }
    procesar();
}

void Usuario::escribir(upDown* caja, const QString& texto) {
    ASSERT_TRUE(caja);
    escribir(caja->tx(), texto);
}

void Usuario::escribirCarpeta(const QString& texto) {
    // The typing goes into the `QLineEdit` inside the host control.
    auto* caja = c<QuillEditHost>("txFolder")->findChild<QLineEdit*>();
    ASSERT_TRUE(caja) << "the path box has no text field";
    escribir(caja, texto);
}

void Usuario::pulsarFila(McListBox* lista, int fila, Qt::KeyboardModifiers teclas) {
    ASSERT_TRUE(lista);
    QWidget* superficie = lista->findChild<QAbstractScrollArea*>()->viewport();
    const int alto = lista->RowHeight();
    // The y position is measured from the first visible row, so the row must be on screen.
    // Example: with `RowHeight` 16, `TopIndex` 2 and `fila` 5, the click lands at (20, 56), the
    // middle of the fourth visible row.
    QTest::mouseClick(superficie, Qt::LeftButton, teclas, QPoint(20, (fila - lista->TopIndex()) * alto + alto / 2));
    procesar();
    ASSERT_EQ(lista->ListIndex(), fila) << lista->objectName().toStdString();
}

void Usuario::dobleClicCampo(int fila) {
    McListBox* lista = c<McListBox>("lista");
    QWidget* superficie = lista->findChild<QAbstractScrollArea*>()->viewport();
    const int alto = lista->RowHeight();
    const QPoint punto(20, (fila - lista->TopIndex()) * alto + alto / 2);
    QTest::mouseClick(superficie, Qt::LeftButton, Qt::NoModifier, punto);
    // The row gets a click of its own first, so it is current when the double click arrives.
    QTest::mouseDClick(superficie, Qt::LeftButton, Qt::NoModifier, punto);
    procesar();
    ASSERT_TRUE(c<QuillEditHost>("txEdit")->findChild<QLineEdit*>());
    ASSERT_TRUE(c<QuillEditHost>("txEdit")->Enabled()) << "the double click left the name box closed";
}

void Usuario::renombrar(int fila, const QString& nombre) {
    ASSERT_NO_FATAL_FAILURE(dobleClicCampo(fila));
    auto* caja = c<QuillEditHost>("txEdit")->findChild<QLineEdit*>();
    escribir(caja, nombre);
    // Enter commits the typed name.
    QTest::keyClick(caja, Qt::Key_Return);
    procesar();
}

void Usuario::pulsarPestana(int indice) {
    QTabBar* pestanas = c<QTabBar>("TabStrip1");
    QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(indice).center());
    procesar();
}

void Usuario::pulsarCelda(int fila, int columna) {
    GrillaTexto* grilla = c<GrillaTexto>("Grid1");
    // An invalid rectangle fails the assertion instead of letting the click land at a wrong point.
    const QRect celda = grilla->visualRect(grilla->model()->index(fila, columna));
    ASSERT_TRUE(celda.isValid());
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
    procesar();
}

void Usuario::elegirTipoSerie(int indice) {
    QComboBox* tipo = c<QComboBox>("cboTipo");
    tipo->setFocus();
    // From no choice, each Down key moves one entry on.
    for (int i = tipo->currentIndex(); i < indice; ++i) {
        QTest::keyClick(tipo, Qt::Key_Down);
    }
    procesar();
}

int Usuario::paso() const {
    return c<ctAsitente>("ct")->pasoActual();
}

const PaginaAsistente& Usuario::pagina() const {
    // Steps 0 and 1 both give `paso1`, and any step above 3 gives `paso4`.
    switch (paso()) {
    case 0:
    case 1:
        return ventana->paso1();
    case 2:
        return ventana->paso2();
    case 3:
        return ventana->paso3();
    default:
        return ventana->paso4();
    }
}

QString Usuario::mensajes() {
    QString t;
    // Texts come out as "[a] [b] ". The record is then cleared, so a second call returns only
    // newer messages.
    for (const MensajeMostrado& m : guion->mostrados()) {
        t += QStringLiteral("[") + m.texto + QStringLiteral("] ");
    }
    guion->limpiar();
    return t;
}

::testing::AssertionResult MismosBytes(const QString& esperado, const QString& escrito) {
    const QByteArray a = leerArchivo(rutaDatosPrueba(QStringLiteral("e2e/") + esperado));
    const QByteArray b = leerArchivo(escrito);
    // An empty expected file fails on its own, before any comparison.
    if (a.isEmpty()) {
        return ::testing::AssertionFailure() << "no expected file e2e/" << esperado.toStdString();
    }
    if (a == b) {
        return ::testing::AssertionSuccess();
    }
    // `i` stops at the first differing byte, or at the shorter length when one file is a prefix of
    // the other. Each side is shown from 40 bytes before that point, 120 bytes in all; for
    // example, a difference at byte 10 shows bytes 0 to 119.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return ::testing::AssertionFailure() << esperado.toStdString() << " differs at byte " << i << "\nexpected:\n"
                                         << a.mid(qMax<qsizetype>(0, i - 40), 120).toStdString() << "\nwritten:\n"
                                         << b.mid(qMax<qsizetype>(0, i - 40), 120).toStdString();
}
