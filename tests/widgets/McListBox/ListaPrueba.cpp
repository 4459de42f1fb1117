/*
 * Drives a shown McListBox sized to a whole number of 22-pixel rows. Each event signal is recorded
 * as text in eventos in the order it is emitted. The fill, click and key helpers pump the event
 * loop afterwards, so repaints and deferred refreshes have run before a test checks anything.
 */
#include "ListaPrueba.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

// Formats a mouse event, for example "MouseDown(1,0,10,11)" for button 1, no shift, at x 10, y 11.
QString argumentos(const char* nombre, int b, int s, float x, float y) {
    return QStringLiteral("%1(%2,%3,%4,%5)").arg(QLatin1String(nombre)).arg(b).arg(s).arg(x).arg(y);
}

} // namespace

ListaPrueba::ListaPrueba(int filas, int ancho) : m_lista(std::make_unique<McListBox>()) {
    McListBox& l = *m_lista;
    l.setBorderStyle(0); // one-pixel line: the inner area is two pixels smaller than the control
    l.setAutoHideScrollBars(true);
    // With a one-pixel line on each side, ten rows give a height of 10·22 + 2 = 222.
    l.resize(ancho, filas * 22 + 2);
    l.show();
    // The list is shown and its first layout and paint are processed before any test acts on it.
    procesar();
    // Direct connections run each recorder inside the emit, so eventos is up to date as soon as
    // the triggering call returns. Using the list as context drops the connections with it.
    auto d = Qt::DirectConnection;
    QObject::connect(
        &l, &McListBox::Click, &l, [this] { eventos << QStringLiteral("Click"); }, d);
    QObject::connect(
        &l, &McListBox::SelChange, &l, [this] { eventos << QStringLiteral("SelChange"); }, d);
    QObject::connect(
        &l, &McListBox::DbClick, &l, [this] { eventos << QStringLiteral("DbClick"); }, d);
    QObject::connect(
        &l, &McListBox::MouseEnter, &l, [this] { eventos << QStringLiteral("MouseEnter"); }, d);
    QObject::connect(
        &l, &McListBox::MouseLeave, &l, [this] { eventos << QStringLiteral("MouseLeave"); }, d);
    QObject::connect(
        &l, &McListBox::KeyDown, &l,
        [this](int& k, int& s) { eventos << QStringLiteral("KeyDown(%1,%2)").arg(k).arg(s); }, d);
    QObject::connect(
        &l, &McListBox::KeyUp, &l, [this](int& k, int& s) { eventos << QStringLiteral("KeyUp(%1,%2)").arg(k).arg(s); },
        d);
    QObject::connect(
        &l, &McListBox::KeyPress, &l, [this](int& k) { eventos << QStringLiteral("KeyPress(%1)").arg(k); }, d);
    QObject::connect(
        &l, &McListBox::MouseDown, &l,
        [this](int& b, int& s, float& x, float& y) { eventos << argumentos("MouseDown", b, s, x, y); }, d);
    QObject::connect(
        &l, &McListBox::MouseUp, &l,
        [this](int& b, int& s, float& x, float& y) { eventos << argumentos("MouseUp", b, s, x, y); }, d);
}

QWidget* ListaPrueba::superficie() const {
    // Mouse input goes to the viewport of the list's scroll area, not to the list itself.
    return m_lista->findChild<QAbstractScrollArea*>()->viewport();
}

void ListaPrueba::llenar(int cuenta, const QString& prefijo) {
    for (int i = 0; i < cuenta; ++i) {
        m_lista->AddItem(prefijo + QString::number(i));
    }
    // One refresh after all the adds, then the event loop runs so it is drawn.
    m_lista->Refresh();
    procesar();
}

void ListaPrueba::procesar(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    // The do-while processes events at least once even for 0 ms, each pass taking at most 5 ms,
    // until the requested time has passed.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (reloj.elapsed() < milisegundos);
}

void ListaPrueba::pulsarFila(int fila, Qt::KeyboardModifiers teclas, Qt::MouseButton boton) {
    // Clicks at x 10 in the middle of the row: row 2 is hit at y 2·22 + 11 = 55.
    QTest::mouseClick(superficie(), boton, teclas, QPoint(10, fila * 22 + 11));
    procesar();
}

void ListaPrueba::tecla(Qt::Key t, Qt::KeyboardModifiers teclas) {
    // Keys go to the list widget, not to the viewport.
    QTest::keyClick(m_lista.get(), t, teclas);
    procesar();
}

std::vector<int> ListaPrueba::seleccion() const {
    std::vector<int> r;
    // Gathers the selected rows as SelItem lists them, one index per selection.
    for (int k = 0; k < m_lista->SelCount(); ++k) {
        r.push_back(m_lista->SelItem(k));
    }
    return r;
}
