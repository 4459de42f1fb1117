/*
 * Checks the vertical and horizontal scrolling of McListBox inside ListaPrueba, built with ten
 * visible rows and in some tests a narrow width. It covers scroll ranges, hiding a bar the list
 * does not need, wheel steps, page clicks, repainting, and the deferred refresh after many adds.
 * It also covers the popup that shows a clipped text under the pointer. The wheel helper sends a
 * QWheelEvent straight to the drawing surface, so results can be checked without running the event
 * loop.
 */
#include "ListaPrueba.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Sends one wheel message with the given vertical delta and modifiers at point 10,10 of the
// surface.
void rueda(QWidget* s, int delta, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QWheelEvent e(QPointF(10, 10), s->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton, teclas,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(s, &e);
}

} // namespace

TEST(McListBoxScroll, TwentyItemsInTenRowsScrollFromZeroToTen) {
    ListaPrueba p(10);
    p.llenar(20);
    EXPECT_EQ(p->VisibleRows(), 10);
    QScrollBar* v = p->verticalScrollBar();
    EXPECT_TRUE(p->barraVisible(Qt::Vertical));
    EXPECT_EQ(v->minimum(), 0);
    // The range runs from 0 to 20 - 10 = 10, the last top row at which item 19 is still shown.
    EXPECT_EQ(v->maximum(), 10);
    EXPECT_EQ(v->pageStep(), 5);
    v->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(p->TopIndex(), 10);
}

TEST(McListBoxScroll, ShortListHidesOrDisablesTheBar) {
    ListaPrueba p(10);
    p.llenar(5);
    EXPECT_FALSE(p->barraVisible(Qt::Vertical)); // auto-hide on in the fixture
    EXPECT_EQ(p->TopIndex(), 0);
    p->setAutoHideScrollBars(false);
    p.procesar();
    EXPECT_TRUE(p->barraVisible(Qt::Vertical));
    EXPECT_FALSE(p->verticalScrollBar()->isEnabled());
}

TEST(McListBoxScroll, WheelMovesOneLinePerMessageWithinTheRange) {
    ListaPrueba p(10);
    p.llenar(20);
    rueda(p.superficie(), -120);
    EXPECT_EQ(p->TopIndex(), 1);
    // The size of the delta does not matter: -120 and -1 each move one line.
    rueda(p.superficie(), -1);
    EXPECT_EQ(p->TopIndex(), 2);
    rueda(p.superficie(), 120);
    rueda(p.superficie(), 120);
    rueda(p.superficie(), 120);
    // Three lines up from row 2 stop at 0.
    EXPECT_EQ(p->TopIndex(), 0);
    p->verticalScrollBar()->setValue(10);
    rueda(p.superficie(), -120);
    // At the maximum of 10, a further step down is dropped.
    EXPECT_EQ(p->TopIndex(), 10);
}

TEST(McListBoxScroll, WheelOnAShortListDoesNothing) {
    ListaPrueba p(10);
    p.llenar(5);
    rueda(p.superficie(), -120);
    EXPECT_EQ(p->TopIndex(), 0);
}

TEST(McListBoxScroll, CtrlWheelScrollsTheHorizontalBarFivePixels) {
    ListaPrueba p(10, 120);
    p.llenar(20, QStringLiteral("A rather long item text that does not fit "));
    ASSERT_TRUE(p->barraVisible(Qt::Horizontal));
    rueda(p.superficie(), -120, Qt::ControlModifier);
    // With Ctrl held, the wheel moves the horizontal bar 5 pixels and leaves the top row alone.
    EXPECT_EQ(p->horizontalScrollBar()->value(), 5);
    EXPECT_EQ(p->TopIndex(), 0);
}

TEST(McListBoxScroll, PageClickFromTwoEndsAtZero) {
    ListaPrueba p(10);
    p.llenar(30);
    p->verticalScrollBar()->setValue(2);
    p->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    // One page of 5 from 2 would give -3, so the value is held at 0.
    EXPECT_EQ(p->TopIndex(), 0);
}

TEST(McListBoxScroll, ScrollingRepaintsThePage) {
    ListaPrueba p(10);
    p.llenar(30);
    const QImage antes = p->imagen();
    p->verticalScrollBar()->setValue(1);
    p.procesar();
    EXPECT_NE(p->imagen(), antes);
    p->verticalScrollBar()->setValue(0);
    p.procesar();
    // Scrolling back paints the same image as before.
    EXPECT_EQ(p->imagen(), antes);
}

TEST(McListBoxScroll, BulkAddRefreshesOnceShortlyAfterwards) {
    ListaPrueba p(10);
    for (int i = 0; i < 10000; ++i) {
        p->AddItem(QStringLiteral("Campo %1").arg(i));
    }
    // Nothing was refreshed while adding: the range is still that of the empty list.
    EXPECT_EQ(p->verticalScrollBar()->maximum(), 0);
    // The refresh comes from a timer, so QTRY_COMPARE waits until the range reaches 10000 - 10.
    QTRY_COMPARE(p->verticalScrollBar()->maximum(), 10000 - 10);
}

TEST(McListBoxScroll, WithoutAutoRefreshTheCallerRefreshes) {
    ListaPrueba p(10);
    p->setAutoRefresh(false);
    for (int i = 0; i < 50; ++i) {
        p->AddItem(QString::number(i));
    }
    p.procesar(30);
    EXPECT_EQ(p->verticalScrollBar()->maximum(), 0);
    p->setAutoRefresh(true);
    // Turning AutoRefresh back on refreshes at once, giving 50 - 10 = 40 with no event processing.
    EXPECT_EQ(p->verticalScrollBar()->maximum(), 40);
}

TEST(McListBoxScroll, PointerEnteringAndLeavingRaisesEachEventOnceAndHidesThePopup) {
    ListaPrueba p(10, 80);
    p.llenar(3, QStringLiteral("A text far too long for this narrow list "));
    QWidget* s = p.superficie();
    p.eventos.clear();
    QTest::mouseMove(s, QPoint(10, 11));
    // Two moves inside the surface raise MouseEnter only once.
    QTest::mouseMove(s, QPoint(12, 13));
    EXPECT_TRUE(p->ventanaTextoCompleto()->isVisible());
    QEvent salir(QEvent::Leave);
    QCoreApplication::sendEvent(s, &salir);
    EXPECT_EQ(p.eventos.count(QStringLiteral("MouseEnter")), 1);
    EXPECT_EQ(p.eventos.count(QStringLiteral("MouseLeave")), 1);
    EXPECT_FALSE(p->ventanaTextoCompleto()->isVisible());
    // After Leave, the popup's row reads -100.
    EXPECT_EQ(p->filaTextoCompleto(), -100);
}
