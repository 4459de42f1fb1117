/*
 * Covers McListBox's drive and tree modes. Mode 1 lists drives with "/" first, the same as
 * ListDrives. In mode 4, a double-click on a folder opens it and a second one closes it. CheckItem
 * turns a path into its last component, indented one row height per folder level.
 */
#include "ListaPrueba.h"

#include "widgets/McListBox/ArchivosLista.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(McListBoxArchivos, DrivesModeListsTheRootFolderFirst) {
    McListBox l;
    l.setMode(1);
    ASSERT_GE(l.ListCount(), 1);
    EXPECT_EQ(l.List(0), QStringLiteral("/"));
    EXPECT_EQ(ListDrives().first(), QStringLiteral("/"));
}

TEST(McListBoxArchivos, DoubleClickOpensAndClosesATreeBranch) {
    ListaPrueba p;
    p->setMode(4);
    p.procesar();
    const int raices = p->ListCount();
    p->setListIndex(0);
    // Double-clicks the middle of row 0, the first root, after it has been made current.
    QTest::mouseDClick(p.superficie(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 11));
    p.procesar();
    ASSERT_GT(p->ListCount(), raices);
    // An opened branch is drawn bold, and its children follow it.
    EXPECT_TRUE(p->ListBold(0));
    EXPECT_TRUE(p->List(1).startsWith(QLatin1Char('/')));
    // Each child is a full path with a single slash, so it sits directly under "/".
    EXPECT_EQ(p->List(1).count(QLatin1Char('/')), 1);
    EXPECT_TRUE(p.eventos.contains(QStringLiteral("DbClick")));
    p->setListIndex(0);
    QTest::mouseDClick(p.superficie(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 11));
    p.procesar();
    // The second double-click removes the children again and clears the bold.
    EXPECT_EQ(p->ListCount(), raices);
    EXPECT_FALSE(p->ListBold(0));
}

TEST(McListBoxArchivos, CheckItemIndentsOneRowHeightPerFolderLevel) {
    McListBox l;
    l.setMode(4);
    QString texto = QStringLiteral("/usr/share");
    int x = 0;
    l.CheckItem(texto, x, -1);
    EXPECT_EQ(texto, QStringLiteral("share"));
    // "/usr/share" is two levels deep: the text becomes "share" and the indent 2 × RowHeight.
    EXPECT_EQ(x, 2 * l.RowHeight());
    texto = QStringLiteral("/");
    x = 0;
    l.CheckItem(texto, x, -1);
    // The root keeps its text and gets no indent.
    EXPECT_EQ(texto, QStringLiteral("/"));
    EXPECT_EQ(x, 0);
}
