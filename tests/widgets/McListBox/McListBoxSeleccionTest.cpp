/*
 * Checks how McListBox selects in response to mouse presses, drags and keys, through ListaPrueba.
 * Its pulsarFila presses a row with the given modifiers and button, tecla sends a key, and eventos
 * records the raised events in order. Rows are 22 pixels high at the default RowHeight, so presses
 * are made at y = row * 22 + 11. In a multi-selection list, Shift extends from an anchor and Ctrl
 * toggles one row; a single-selection list ignores both.
 */
#include "ListaPrueba.h"

#include <QTest>
#include <gtest/gtest.h>

using Sel = std::vector<int>;

TEST(McListBoxSeleccion, PlainShiftAndCtrlPressesInAMultiSelectionList) {
    ListaPrueba p;
    p.llenar(8);
    p->setMultiSelect(true);
    const struct {
        int fila;
        Qt::KeyboardModifiers teclas;
        Sel esperado;
        int actual;
    } pasos[] = {
        {5, Qt::NoModifier, {5}, 5},
        {2, Qt::ShiftModifier, {2, 3, 4, 5}, 2},
        {3, Qt::ControlModifier, {2, 4, 5}, 3},       // toggles off, anchor 3
        {6, Qt::ShiftModifier, {3, 4, 5, 6}, 6},      // range from the new anchor
        {0, Qt::ControlModifier, {0, 3, 4, 5, 6}, 0}, // added and kept ascending
        {7, Qt::NoModifier, {7}, 7},
    };
    // All steps run on one list, and each starts from the selection the previous step left.
    for (const auto& paso : pasos) {
        p.pulsarFila(paso.fila, paso.teclas);
        EXPECT_EQ(p.seleccion(), paso.esperado) << "row " << paso.fila;
        EXPECT_EQ(p->ListIndex(), paso.actual);
    }
}

TEST(McListBoxSeleccion, SingleSelectionIgnoresShiftAndCtrl) {
    ListaPrueba p;
    p.llenar(8);
    p.pulsarFila(5);
    p.pulsarFila(2, Qt::ShiftModifier);
    // Without MultiSelect, Shift only moves the single selection to row 2.
    EXPECT_EQ(p.seleccion(), Sel{2});
    p.pulsarFila(4, Qt::ControlModifier);
    EXPECT_EQ(p.seleccion(), Sel{4});
    // The right button selects as well.
    p.pulsarFila(1, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(p.seleccion(), Sel{1});
}

TEST(McListBoxSeleccion, ClickRaisesItsEventsInOrder) {
    ListaPrueba p;
    p.llenar(5);
    p.pulsarFila(2);
    // SelChange comes before MouseDown. The last two numbers, 10 and 55, are the press point,
    // where 55 is 2 * 22 + 11.
    EXPECT_EQ(p.eventos, (QStringList{"SelChange", "MouseDown(1,0,10,55)", "MouseUp(1,0,10,55)", "Click"}));
    p.eventos.clear();
    p->setMultiSelect(true);
    p.pulsarFila(1, Qt::ShiftModifier);
    EXPECT_EQ(p.eventos,
              (QStringList{"SelChange", "MouseDown(1,1,10,33)", "SelChange", "MouseUp(1,1,10,33)", "Click"}));
}

TEST(McListBoxSeleccion, PressBelowTheLastItemOrOnAnEmptyListRaisesNothing) {
    ListaPrueba p;
    // On a list with no items, a press raises nothing.
    p.pulsarFila(0);
    EXPECT_TRUE(p.eventos.isEmpty());
    p.llenar(3);
    p->setListIndex(1);
    p.eventos.clear();
    // y = 3 * 22 + 11 is the middle of row 3, below the last item, row 2. Selection and current
    // item stay put.
    QTest::mousePress(p.superficie(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 3 * 22 + 11));
    EXPECT_TRUE(p.eventos.isEmpty());
    EXPECT_EQ(p->ListIndex(), 1);
    EXPECT_EQ(p.seleccion(), Sel{1});
}

TEST(McListBoxSeleccion, KeyMoveRaisesKeyDownSelChangeMouseDownAndKeyUp) {
    ListaPrueba p;
    p.llenar(5);
    p->setListIndex(1);
    p.eventos.clear();
    p.tecla(Qt::Key_Down);
    // A key move raises a MouseDown too, between SelChange and KeyUp.
    EXPECT_EQ(p.eventos, (QStringList{"KeyDown(40,0)", "SelChange", "MouseDown(999,0,2,0)", "KeyUp(40,0)"}));
    EXPECT_EQ(p->ListIndex(), 2);
}

TEST(McListBoxSeleccion, KeyTargetsAndLimits) {
    // Each case starts a 100-item list at desde. The top row follows the moved item: End goes to
    // 99 with the top at 100 - 10 = 90, PageDown from 0 goes to 10 with the top at 10 - 9 = 1, and
    // PageDown from 95 stops at 99.
    const struct {
        Qt::Key tecla;
        int desde;
        int hasta;
        int arriba; // top row after the move
    } casos[] = {
        {Qt::Key_Down, 0, 1, 0},        {Qt::Key_Up, 0, 0, 0},        {Qt::Key_End, 0, 99, 90},
        {Qt::Key_Home, 50, 0, 0},       {Qt::Key_PageDown, 0, 10, 1}, {Qt::Key_PageUp, 5, 0, 0},
        {Qt::Key_PageDown, 95, 99, 90}, {Qt::Key_Down, 99, 99, 90},
    };
    for (const auto& c : casos) {
        ListaPrueba p;
        p.llenar(100);
        p->setListIndex(c.desde);
        p.procesar();
        p.tecla(c.tecla);
        EXPECT_EQ(p->ListIndex(), c.hasta) << c.tecla << " from " << c.desde;
        EXPECT_EQ(p->TopIndex(), c.arriba) << c.tecla << " from " << c.desde;
    }
}

TEST(McListBoxSeleccion, DownOnTheLastItemRaisesOnlyTheKeyEvents) {
    ListaPrueba p;
    p.llenar(3);
    p->setListIndex(2);
    p.eventos.clear();
    p.tecla(Qt::Key_Down);
    // The item does not move, so neither SelChange nor MouseDown is raised.
    EXPECT_EQ(p.eventos, (QStringList{"KeyDown(40,0)", "KeyUp(40,0)"}));
}

TEST(McListBoxSeleccion, ShiftKeyMovesExtendFromTheAnchor) {
    ListaPrueba p;
    p.llenar(10);
    p->setMultiSelect(true);
    p.pulsarFila(3);
    p.tecla(Qt::Key_Down, Qt::ShiftModifier);
    p.tecla(Qt::Key_Down, Qt::ShiftModifier);
    // Two Shift+Down presses from anchor 3 select 3, 4 and 5.
    EXPECT_EQ(p.seleccion(), (Sel{3, 4, 5}));
    p.tecla(Qt::Key_Down, Qt::ControlModifier); // Ctrl with keys moves plainly
    EXPECT_EQ(p.seleccion(), Sel{6});
}

TEST(McListBoxSeleccion, KeyDownHandlerCanChangeTheKey) {
    ListaPrueba p;
    p.llenar(10);
    p->setListIndex(5);
    QObject::connect(
        &p.lista(), &McListBox::KeyDown, &p.lista(), [](int& k, int&) { k = 36; }, Qt::DirectConnection);
    p.tecla(Qt::Key_Down);
    EXPECT_EQ(p->ListIndex(), 0);
}

TEST(McListBoxSeleccion, CharacterKeysRaiseKeyPress) {
    ListaPrueba p;
    p.llenar(3);
    p.eventos.clear();
    p.tecla(Qt::Key_A);
    // KeyDown carries 65, the value of Key_A, while KeyPress carries the typed character,
    // lowercase 'a', 97.
    EXPECT_EQ(p.eventos, (QStringList{"KeyDown(65,0)", "KeyPress(97)", "KeyUp(65,0)"}));
}

TEST(McListBoxSeleccion, DraggingInAMultiSelectionListSelectsARange) {
    ListaPrueba p;
    p.llenar(10);
    p->setMultiSelect(true);
    QWidget* s = p.superficie();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2 * 22 + 11));
    QMouseEvent mover(QEvent::MouseMove, QPointF(10, 5 * 22 + 11), s->mapToGlobal(QPointF(10, 5 * 22 + 11)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Moving with the left button held, from row 2 to the middle of row 5, selects the range and
    // makes row 5 current.
    QCoreApplication::sendEvent(s, &mover);
    EXPECT_EQ(p.seleccion(), (Sel{2, 3, 4, 5}));
    EXPECT_EQ(p->ListIndex(), 5);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5 * 22 + 11));
}

TEST(McListBoxSeleccion, HoldingTheButtonBelowASingleSelectionListScrollsOnATimer) {
    ListaPrueba p;
    p.llenar(30);
    QWidget* s = p.superficie();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8 * 22 + 11));
    QMouseEvent mover(QEvent::MouseMove, QPointF(10, 10 * 22 + 5), s->mapToGlobal(QPointF(10, 10 * 22 + 5)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // y = 10 * 22 + 5 falls in row 10, just below the visible rows 0 to 9, so ListIndex becomes
    // 10.
    QCoreApplication::sendEvent(s, &mover);
    EXPECT_EQ(p->ListIndex(), 10);
    p.procesar(400);
    // While the button is held below the list, a timer keeps moving down. Single selection keeps
    // only the current item, shown on the last visible row.
    EXPECT_GT(p->ListIndex(), 11);
    EXPECT_EQ(p.seleccion(), Sel{p->ListIndex()});
    EXPECT_EQ(p->TopIndex(), p->ListIndex() - 9);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10 * 22 + 5));
    const int alSoltar = p->ListIndex();
    p.procesar(200);
    // After release, the current item no longer moves.
    EXPECT_EQ(p->ListIndex(), alSoltar);
}

TEST(McListBoxSeleccion, DoubleClickInAPlainListResortsBeforeDbClick) {
    ListaPrueba p;
    // With AutoRefresh off, "b" stays ahead of "a", unsorted.
    p->setAutoRefresh(false);
    p->setSortOrder(-1);
    p->AddItem(QStringLiteral("b"));
    p->AddItem(QStringLiteral("a"));
    QString primero;
    QObject::connect(
        &p.lista(), &McListBox::DbClick, &p.lista(), [&] { primero = p->List(0); }, Qt::DirectConnection);
    QTest::mouseDClick(p.superficie(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 11));
    // The handler runs directly during the double click and already sees "a" first.
    EXPECT_EQ(primero, QStringLiteral("a"));
}
