/*
 * Checks McListBox's drawing pixel by pixel through imagen(), the list's own drawn buffer. It
 * covers selection shades with and without focus, the plain selection style, the icon column, grid
 * lines, the focus frame, the background gradient, the horizontal bar, ampersands, the full-text
 * popup, image-list pictures and redrawing after being hidden. ListaPrueba makes every row 22
 * pixels tall, so row r spans y 22r to 22r + 21, and 22r + 11 is its middle. Unselected rows keep
 * the white background, 0xFFFFFF.
 */
#include "ListaPrueba.h"
#include "platform/ColorQt.h"

#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/Degradado.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ColorWin pixel(const McListBox& l, int x, int y) {
    return desdeQColor(QColor(l.imagen().pixel(x, y)));
}

} // namespace

TEST(McListBoxDibujo, SelectedRowsUseTheShadesOfTheSelectionColour) {
    ListaPrueba p;
    p.llenar(4);
    // Multi-select lets row 3 be selected alongside the current row 1.
    p->setMultiSelect(true);
    p->setSelColor(RGBWin(0, 0, 200));
    p->setListIndex(1);
    p->setSelected(3, true);
    p->setFocus();
    p->DrawList();
    // With focus the current row is shaded apart from the other selected ones.
    EXPECT_EQ(pixel(p.lista(), 100, 22 + 11), BlendColor(RGBWin(0, 0, 200), 0xFFFFFF, 150));
    EXPECT_EQ(pixel(p.lista(), 100, 66 + 11), BlendColor(RGBWin(0, 0, 200), 0xFFFFFF, 100));
    p->clearFocus();
    p->DrawList();
    // Without focus both selected rows share one shade; unselected rows keep the background.
    const ColorWin sinFoco = BlendColor(RGBWin(0, 0, 200), 0xFFFFFF, 75);
    EXPECT_EQ(pixel(p.lista(), 100, 22 + 11), sinFoco);
    EXPECT_EQ(pixel(p.lista(), 100, 66 + 11), sinFoco);
    EXPECT_EQ(pixel(p.lista(), 100, 11), 0xFFFFFFu);
    EXPECT_EQ(pixel(p.lista(), 100, 44 + 11), 0xFFFFFFu);
    // The outline is the selection colour darkened.
    EXPECT_EQ(pixel(p.lista(), 100, 23), BlendColor(RGBWin(0, 0, 200), 0, 250));
}

TEST(McListBoxDibujo, PlainSelectionStyleUsesTheColourItself) {
    ListaPrueba p;
    p.llenar(2);
    p->setSelectionStyle(0);
    p->setSelColor(RGBWin(10, 20, 30));
    p->setListIndex(0);
    p->DrawList();
    // Selection style 0 fills the current row with the selection colour itself.
    EXPECT_EQ(pixel(p.lista(), 100, 11), RGBWin(10, 20, 30));
}

TEST(McListBoxDibujo, WithoutFullRowSelectTheIconColumnIsNotHighlighted) {
    ListaPrueba p;
    p.llenar(2);
    p->setShowIcon(true);
    p->setSelectionStyle(0);
    p->setSelColor(RGBWin(0, 0, 200));
    p->setListIndex(0);
    p->DrawList();
    // Row pitch 22: the text starts at 25; the highlight one pixel after it.
    EXPECT_EQ(pixel(p.lista(), 10, 11), 0xFFFFFFu);
    EXPECT_EQ(pixel(p.lista(), 30, 11), RGBWin(0, 0, 200));
    p->setFullRowSelect(true);
    p->DrawList();
    // Full-row select extends the highlight over the icon column at x 10.
    EXPECT_EQ(pixel(p.lista(), 10, 11), RGBWin(0, 0, 200));
}

TEST(McListBoxDibujo, GridLinesMarkEveryRowTopAndOneBelowTheLast) {
    ListaPrueba p;
    p.llenar(2);
    p->setGridLines(true);
    p->setGridColor(RGBWin(255, 0, 0));
    // Nothing is selected, so no highlight covers the lines.
    p->DesSelectAll();
    // Without the focus, whose mark would lie over the first line.
    p->clearFocus();
    p->DrawList();
    // The first two lines sit at the tops of rows 0 and 1, and the last at y 44, just below row 1.
    // Nothing is drawn at y 66.
    for (int y : {0, 22, 44}) {
        EXPECT_EQ(pixel(p.lista(), 150, y), RGBWin(255, 0, 0)) << y;
    }
    EXPECT_EQ(pixel(p.lista(), 150, 66), 0xFFFFFFu);
}

TEST(McListBoxDibujo, TheFocusMarksTheCurrentRowOrTheWholeEmptyList) {
    ListaPrueba p;
    p.llenar(3);
    p->setListIndex(1);
    p->clearFocus();
    p->DrawList();
    const QImage sinFoco = p->imagen();
    p->setFocus();
    p->DrawList();
    // A dotted frame round row 1 (22 .. 44), the other rows as they were.
    EXPECT_NE(p->imagen().copy(0, 22, sinFoco.width(), 23), sinFoco.copy(0, 22, sinFoco.width(), 23));
    // The compared strips stop short of the frame: y 0–20 above it and y 46–65 below.
    EXPECT_EQ(p->imagen().copy(0, 0, sinFoco.width(), 21), sinFoco.copy(0, 0, sinFoco.width(), 21));
    EXPECT_EQ(p->imagen().copy(0, 46, sinFoco.width(), 20), sinFoco.copy(0, 46, sinFoco.width(), 20));
    ListaPrueba vacia;
    vacia->clearFocus();
    vacia->DrawList();
    const QImage vaciaSinFoco = vacia->imagen();
    vacia->setFocus();
    vacia->DrawList();
    // An empty list with focus still differs from the same list without it.
    EXPECT_NE(vacia->imagen(), vaciaSinFoco);
}

TEST(McListBoxDibujo, EmptyListWithGridLinesDrawsOneLineAtTheRowHeight) {
    ListaPrueba p;
    p->setGridLines(true);
    p->setGridColor(RGBWin(255, 0, 0));
    p->DrawList();
    // With no rows, one grid line is drawn at y 22 and none at the top.
    EXPECT_EQ(pixel(p.lista(), 50, 22), RGBWin(255, 0, 0));
    EXPECT_EQ(pixel(p.lista(), 50, 0), 0xFFFFFFu);
    EXPECT_FALSE(p->barraVisible(Qt::Horizontal));
}

TEST(McListBoxDibujo, BackGradientRunsFromTheGradientColourToTheBackColour) {
    ListaPrueba p;
    p->setBackColor(RGBWin(255, 255, 255));
    p->setBackGradientCol(RGBWin(0, 0, 0));
    p->setBackGradient(1);
    // Without the focus, which an empty list marks along its edges.
    p->clearFocus();
    p->DrawList();
    const int w = p->imagen().width();
    // Style 1 starts at the gradient colour (black) on the left and ends at the back colour
    // (white) on the right.
    EXPECT_EQ(pixel(p.lista(), 0, 5), 0u);
    EXPECT_EQ(pixel(p.lista(), w - 1, 5), 0xFFFFFFu);
    p->setBackGradient(7);
    p->DrawList();
    // Style 7 gives black in the middle.
    EXPECT_EQ(pixel(p.lista(), w / 2, 5), 0u);
}

TEST(McListBoxDibujo, WideTextsShowTheHorizontalBar) {
    ListaPrueba p(10, 100);
    p.llenar(1, QStringLiteral("A text that is clearly wider than one hundred pixels"));
    EXPECT_TRUE(p->barraVisible(Qt::Horizontal));
    // One text wider than the 100-pixel list shows the bar with a range past 50. Clear hides it
    // again and puts it back at 0.
    EXPECT_GT(p->horizontalScrollBar()->maximum(), 50);
    p->Clear();
    p.procesar();
    EXPECT_FALSE(p->barraVisible(Qt::Horizontal));
    EXPECT_EQ(p->horizontalScrollBar()->value(), 0);
}

TEST(McListBoxDibujo, AmpersandIsDrawnAsItself) {
    // "&&" would collapse to one "&" if the text went through mnemonic handling; it must not.
    ListaPrueba a;
    // Both lists are deselected before drawing, so only the text tells the two images apart.
    a->setSelectionStyle(0);
    a->AddItem(QStringLiteral("&&"));
    a.procesar(20);
    ListaPrueba b;
    b->AddItem(QStringLiteral("&"));
    b.procesar(20);
    a->DesSelectAll();
    b->DesSelectAll();
    a->DrawList();
    b->DrawList();
    EXPECT_NE(a->imagen(), b->imagen());
}

TEST(McListBoxDibujo, PopupShowsACutOffRowAndHidesForOneThatFits) {
    ListaPrueba p(10, 120);
    p->AddItem(QStringLiteral("Corto"));
    p->AddItem(QStringLiteral("Un nombre de campo muy largo que no cabe en la lista"));
    p.procesar(20);
    // The mouse is over row 1, whose text does not fit in 120 pixels. The full-text window shows,
    // and filaTextoCompleto reports 2.
    QTest::mouseMove(p.superficie(), QPoint(10, 22 + 5));
    EXPECT_TRUE(p->ventanaTextoCompleto()->isVisible());
    EXPECT_EQ(p->filaTextoCompleto(), 2);
    // Over row 0, whose text fits, the window hides and the row resets to −100.
    QTest::mouseMove(p.superficie(), QPoint(10, 5));
    EXPECT_FALSE(p->ventanaTextoCompleto()->isVisible());
    EXPECT_EQ(p->filaTextoCompleto(), -100);
}

TEST(McListBoxDibujo, ItemPicturesComeFromTheImageList) {
    ListaPrueba p;
    McImageList imagenes;
    QPixmap rojo(16, 16);
    rojo.fill(QColor(255, 0, 0));
    imagenes.setAddNewImage(rojo);
    p->setImageList(&imagenes);
    p->setShowIcon(true);
    // The third argument chooses the picture: row 0 takes picture 0, row 1 takes none, and row 2
    // asks for index 7, which the list does not have.
    p->AddItem(QStringLiteral("con imagen"), -1, 0);
    p->AddItem(QStringLiteral("sin imagen"));
    p->AddItem(QStringLiteral("imagen que falta"), -1, 7);
    p.procesar(20);
    p->DesSelectAll();
    p->DrawList();
    // The picture is centred in the 18-pixel cell that starts two pixels into the row.
    EXPECT_EQ(pixel(p.lista(), 11, 11), RGBWin(255, 0, 0));
    EXPECT_EQ(pixel(p.lista(), 11, 22 + 11), 0xFFFFFFu);
    // A missing picture index draws nothing and raises no error.
    EXPECT_EQ(pixel(p.lista(), 11, 44 + 11), 0xFFFFFFu);
    p->setStrechIcon(true);
    p->DrawList();
    // With stretching, the picture fills the cell from (2, 2).
    EXPECT_EQ(pixel(p.lista(), 2, 2), RGBWin(255, 0, 0));
}

// A list on a page left behind draws nothing while hidden, and shows every change made meanwhile once shown.
TEST(McListBoxDibujo, AHiddenListDrawsWhenShownAgain) {
    QWidget ventana;
    ventana.resize(220, 240);
    // The window owns the list and deletes it.
    auto* lista = new McListBox(&ventana);
    lista->setBorderStyle(0);
    lista->resize(200, 10 * 22 + 2);
    lista->AddItem(QStringLiteral("antes"));
    ventana.show();
    ListaPrueba::procesar();
    // copy() keeps a snapshot that later drawing cannot change.
    const QImage antes = lista->imagen().copy();
    lista->hide();
    lista->AddItem(QStringLiteral("luego"));
    lista->setListIndex(1);
    ListaPrueba::procesar();
    // While hidden, the new row and the new current row are not drawn.
    EXPECT_EQ(lista->imagen(), antes);
    lista->show();
    // show() redraws at once, before any event processing.
    const QImage mostrada = lista->imagen().copy();
    EXPECT_NE(mostrada, antes);
    lista->DrawList();
    // A later full draw gives the same image, so the image shown on show() already held every
    // change made while hidden.
    EXPECT_EQ(mostrada, lista->imagen());
}
