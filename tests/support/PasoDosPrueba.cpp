/*
 * Drives the main window's wizard as a user would: it sets step 1 of a new numeric job, clicks
 * Next or Back, and brings step 2's head list and range editors to a known state. Free helpers
 * read and set McListBox items and check where the focus is. SetUp writes the assignment type
 * setting first; each helper expects a window opened by abrir.
 */
#include "support/PasoDosPrueba.h"

#include "core/base/INI.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

void PasoDosPrueba::SetUp() {
    VentanaPrueba::SetUp();
    // Runs after the base SetUp, and before any window opens and reads the setting.
    EscribirINI(QStringLiteral("Asignar"), QStringLiteral("Tipo"), QStringLiteral("Serie"), RutaConfig());
}

frmMain& PasoDosPrueba::reabrir() {
    // The old window is destroyed before abrir builds the new one.
    ventana.reset();
    return abrir();
}

void PasoDosPrueba::nuevoTrabajo(int cabezas, int paginas, bool especial) {
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QRadioButton>("Option2", 0)->setChecked(true);
    c<upDown>("upPag")->setText(QString::number(paginas));
    c<QCheckBox>("chEspecial")->setChecked(especial);
    c<upDown>("upCabezas")->setText(QString::number(cabezas));
}

void PasoDosPrueba::siguiente() {
    // A disabled push button ignores click(), so the button is enabled first.
    c<ctAsitente>("ct")->setBtSiguienteEnabled(true);
    c<ctAsitente>("ct")->btSiguiente()->click();
}

void PasoDosPrueba::anterior() {
    c<ctAsitente>("ct")->setBtAnteriorEnabled(true);
    c<ctAsitente>("ct")->btAnterior()->click();
}

void PasoDosPrueba::entrarPaso2() {
    // When already at step 2, it goes back first, so the step 1 to step 2 transition runs again.
    if (c<ctAsitente>("ct")->pasoActual() == 2) {
        anterior();
    }
    // A new window is at 0 with step 1 shown; Back from step 2 is at 1.
    ASSERT_LE(c<ctAsitente>("ct")->pasoActual(), 1);
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
}

void PasoDosPrueba::prepararPaso2(int cabezas, int paginas, bool especial) {
    nuevoTrabajo(cabezas, paginas, especial);
    entrarPaso2();
    // Choosing the first head makes the range editors compute their values for it, which the
    // asserts below check.
    clicCabeza(0);
    c<upDown>("upMin")->setText(QStringLiteral("1"));
    ASSERT_EQ(c<upDown>("upTope")->Text(), QString::number(paginas));
    // The digit count is the length of the page count: 10 pages gives "2", 100 gives "3".
    ASSERT_EQ(c<upDown>("upcifras")->Text(), QString::number(QString::number(paginas).size()));
    // An empty set clears every selection and still emits SelChange.
    seleccionar(c<McListBox>("lista2"), {});
}

void PasoDosPrueba::clicCabeza(int32_t i) {
    elegir(c<McListBox>("lista2"), i);
    // The index is set first, so handlers of Click see the new current item.
    emit c<McListBox>("lista2")->Click();
}

void PasoDosPrueba::soltarPestanas() {
    QTest::mouseRelease(c<QTabBar>("TabStrip1"), Qt::LeftButton);
}

QStringList textos(const McListBox* lista) {
    QStringList t;
    for (int i = 0; i < lista->ListCount(); ++i)
        t << lista->List(i);
    return t;
}

std::set<int32_t> seleccion(const McListBox* lista) {
    std::set<int32_t> s;
    for (int i = 0; i < lista->ListCount(); ++i)
        if (lista->Selected(i))
            s.insert(i);
    return s;
}

void seleccionar(McListBox* lista, const std::set<int32_t>& items) {
    // Clearing first makes the result exactly items; an index of a missing item is passed on to
    // the list unchecked.
    lista->DesSelectAll();
    for (int32_t i : items)
        lista->setSelected(i, true);
    // As the list reports a selection the user made.
    emit lista->SelChange();
}

void elegir(McListBox* lista, int32_t i) {
    lista->setListIndex(i);
}

bool conFoco(const QWidget* control) {
    const QWidget* foco = control->window()->focusWidget();
    // A window with no focus widget gives false.
    return foco && (foco == control || control->isAncestorOf(foco));
}
