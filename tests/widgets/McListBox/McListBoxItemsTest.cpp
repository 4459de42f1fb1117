/*
 * Checks the item store of McListBox: adding, inserting, reading and rewriting each item's text,
 * picture number and bold flag, sorting on refresh, removal, and the selection calls. Most tests
 * work on a bare McListBox. Those that count raised events or need a filled list use ListaPrueba,
 * whose llenar fills items read back as "Item n" and whose eventos and seleccion record what the
 * list raised and selected. Out-of-range calls are checked on both sides: some are ignored or read
 * back a quiet value, and others raise error 9, caught by NumeroError.
 */
#include "ListaPrueba.h"

#include "support/NumeroError.h"

#include <gtest/gtest.h>

namespace {

// Collects every item's text in index order, so a whole list can be compared in one EXPECT_EQ.
QStringList textos(McListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) {
        r << l.List(i);
    }
    return r;
}

} // namespace

TEST(McListBoxItems, EmptyListReadsAsNoCurrentItem) {
    McListBox l;
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.Text(), QString());
    EXPECT_EQ(l.SelCount(), 0);
}

TEST(McListBoxItems, AddItemStoresTextPictureAndBoldAndExpandsTabs) {
    McListBox l;
    // The tab is padded out to seven characters: "ab" plus five spaces, then "c".
    l.AddItem(QStringLiteral("ab\tc"));
    // Index -1 appends, and the last two arguments give picture 3 and bold.
    l.AddItem(QStringLiteral("Total"), -1, 3, true);
    EXPECT_EQ(l.List(0), QStringLiteral("ab     c"));
    EXPECT_EQ(l.ListIcon(0), -1);
    EXPECT_FALSE(l.ListBold(0));
    EXPECT_EQ(l.List(1), QStringLiteral("Total"));
    EXPECT_EQ(l.ListIcon(1), 3);
    EXPECT_TRUE(l.ListBold(1));
}

TEST(McListBoxItems, SeparatorLikeTextsStayLiteral) {
    McListBox l;
    // Text shaped like a field separator must be stored as given and not split into text, picture
    // and bold: the picture stays -1 and bold stays false.
    l.AddItem(QStringLiteral("x<%S%>1<%S%>True"));
    EXPECT_EQ(l.List(0), QStringLiteral("x<%S%>1<%S%>True"));
    EXPECT_EQ(l.ListIcon(0), -1);
    EXPECT_FALSE(l.ListBold(0));
}

TEST(McListBoxItems, AddItemAtAnIndexInsertsBeforeIt) {
    McListBox l;
    l.AddItem(QStringLiteral("b"));
    l.AddItem(QStringLiteral("c"));
    // Inserting at 0 puts "a" first, and then inserting at 2 places "b2" just before "c".
    l.AddItem(QStringLiteral("a"), 0);
    l.AddItem(QStringLiteral("b2"), 2);
    EXPECT_EQ(textos(l), (QStringList{"a", "b", "b2", "c"}));
    // With four items, index 4 raises error 9, so only -1 appends. Neither failed call changes the
    // count.
    EXPECT_EQ(NumeroError([&] { l.AddItem(QStringLiteral("x"), 4); }), 9);
    EXPECT_EQ(NumeroError([&] { l.AddItem(QStringLiteral("x"), -2); }), 9);
    EXPECT_EQ(l.ListCount(), 4);
}

TEST(McListBoxItems, ReadsOutsideTheListGiveQuietValuesOrErrors) {
    McListBox l;
    for (const char* t : {"a", "b", "c"}) {
        l.AddItem(QString::fromLatin1(t));
    }
    // List, ListIcon and Selected give an empty text, 0 and false. The bold read and write,
    // SelItem with nothing selected, and removing past the end all raise 9. The 0 from ListIcon
    // differs from the -1 a real item gets by default.
    EXPECT_EQ(l.List(99), QString());
    EXPECT_EQ(l.List(-1), QString());
    EXPECT_EQ(l.ListIcon(99), 0);
    EXPECT_FALSE(l.Selected(99));
    EXPECT_EQ(NumeroError([&] { (void)l.ListBold(99); }), 9);
    EXPECT_EQ(NumeroError([&] { l.setListBold(99, true); }), 9);
    EXPECT_EQ(NumeroError([&] { (void)l.SelItem(0); }), 9);
    EXPECT_EQ(NumeroError([&] { l.Remove(3); }), 9);
}

TEST(McListBoxItems, SettersRewriteOneFieldAndIgnoreBadIndices) {
    McListBox l;
    l.AddItem(QStringLiteral("uno"), -1, 2);
    l.AddItem(QStringLiteral("dos"));
    l.setList(0, QStringLiteral("a\tb"));
    l.setListIcon(1, 7);
    l.setListBold(1, true);
    // Unlike setListBold, setList and setListIcon with an index past the end do nothing and raise
    // no error.
    l.setList(5, QStringLiteral("nada"));
    l.setListIcon(5, 1);
    EXPECT_EQ(textos(l), (QStringList{"a      b", "dos"}));
    EXPECT_EQ(l.ListIcon(0), 2);
    EXPECT_EQ(l.ListIcon(1), 7);
    EXPECT_TRUE(l.ListBold(1));
}

TEST(McListBoxItems, RefreshSortsByTheWholeItemWithoutRegardToCase) {
    const struct {
        int orden;
        QStringList esperado;
    } casos[] = {
        {-1, {"A", "b", "c"}},
        {1, {"c", "b", "A"}},
        {0, {"b", "A", "c"}},
    };
    // Each case starts from b, A, c in insertion order. -1 sorts ascending and 1 descending, both
    // ignoring case, and 0 leaves the order the items already have.
    for (const auto& c : casos) {
        McListBox l;
        for (const char* t : {"b", "A", "c"}) {
            l.AddItem(QString::fromLatin1(t));
        }
        l.setSortOrder(0);
        l.Refresh();
        l.setSortOrder(c.orden);
        l.Refresh();
        EXPECT_EQ(textos(l), c.esperado) << c.orden;
    }
}

TEST(McListBoxItems, EqualItemsKeepTheirOrderWhenSorted) {
    McListBox l;
    l.AddItem(QStringLiteral("x"), -1, 1);
    l.AddItem(QStringLiteral("X"), -1, 1);
    l.AddItem(QStringLiteral("a"));
    // With AutoRefresh on by default, setting the order sorts at once. "x" and "X" compare equal
    // (same text ignoring case, same picture 1), so they keep the order they were added in.
    l.setSortOrder(-1);
    EXPECT_EQ(textos(l), (QStringList{"a", "x", "X"}));
    // The picture number is part of the key.
    l.setListIcon(2, 0);
    // "X" now has picture 0 and "x" picture 1, so the two differ and "X" moves to index 1, ahead
    // of "x".
    l.Refresh();
    EXPECT_EQ(l.ListIcon(1), 0);
    EXPECT_EQ(l.List(1), QStringLiteral("X"));
}

TEST(McListBoxItems, RemoveAndClear) {
    ListaPrueba p;
    p.llenar(5);
    p->setListIndex(3);
    // Removing index 1 drops "Item 1", so index 1 now reads "Item 2".
    p->Remove(1);
    EXPECT_EQ(p->ListCount(), 4);
    EXPECT_EQ(p->List(1), QStringLiteral("Item 2"));
    // The selection is not remapped: index 3 now stands for what was item 4.
    ASSERT_EQ(p->SelCount(), 1);
    EXPECT_EQ(p->SelItem(0), 3);
    p->Remove(); // the current item, index 3: what was item 4
    EXPECT_EQ(p->ListCount(), 3);
    // Item 0, Item 2 and Item 3 are left.
    EXPECT_EQ(p->List(2), QStringLiteral("Item 3"));
    p->Clear();
    EXPECT_EQ(p->ListCount(), 0);
    EXPECT_EQ(p->SelCount(), 0);
    // Clear also resets the current item to -1.
    EXPECT_EQ(p->ListIndex(), -1);
}

TEST(McListBoxItems, SelectionMethods) {
    ListaPrueba p;
    p.llenar(3);
    p->SelectAll();
    EXPECT_EQ(p.seleccion(), (std::vector<int>{0, 1, 2}));
    p->DesSelectAll();
    EXPECT_EQ(p->SelCount(), 0);
    p->setListIndex(2);
    p->setSelected(0, true);
    p->setSelected(0, true);
    // seleccion lists items in the order they were selected: current item 2 first, then 0.
    // Selecting 0 a second time adds no duplicate.
    EXPECT_EQ(p.seleccion(), (std::vector<int>{2, 0}));
    p->ClearSelection();
    // ClearSelection keeps only the current item selected.
    EXPECT_EQ(p.seleccion(), (std::vector<int>{2}));
    p->setSelected(2, false);
    EXPECT_EQ(p->SelCount(), 0);
    EXPECT_EQ(p.eventos.count(QStringLiteral("SelChange")), 4); // SelectAll, DesSelectAll, ListIndex, Clear...
}

TEST(McListBoxItems, SelectedOutsideTheItemsIsIgnored) {
    McListBox l;
    for (const char* t : {"a", "b", "c"}) {
        l.AddItem(QString::fromLatin1(t));
    }
    l.setSelected(10, true);
    l.setSelected(-1, true);
    EXPECT_EQ(l.SelCount(), 0);
}

TEST(McListBoxItems, OnAnEmptyListResettingTheSelectionSelectsNothing) {
    ListaPrueba p;
    p->setMultiSelect(true);
    EXPECT_EQ(p->SelCount(), 0);
    // With no items there is no current item for ClearSelection to keep, so the count stays 0.
    p->ClearSelection();
    EXPECT_EQ(p->SelCount(), 0);
}

TEST(McListBoxItems, ListIndexSetterSelectsOneAndIgnoresOutOfRange) {
    ListaPrueba p;
    p.llenar(5);
    p->setListIndex(4);
    EXPECT_EQ(p->ListIndex(), 4);
    EXPECT_EQ(p->Text(), QStringLiteral("Item 4"));
    EXPECT_EQ(p.seleccion(), (std::vector<int>{4}));
    EXPECT_EQ(p.eventos, QStringList{QStringLiteral("SelChange")});
    // Both indices lie outside 0..4, so ListIndex stays 4 and no second SelChange is raised.
    p->setListIndex(5);
    p->setListIndex(-1);
    EXPECT_EQ(p->ListIndex(), 4);
    EXPECT_EQ(p.eventos.size(), 1);
}

TEST(McListBoxItems, MultiSelectSetterLeavesTheCurrentItemAloneAndRaisesNothing) {
    ListaPrueba p;
    p.llenar(6);
    p->setListIndex(4);
    p->setSelected(1, true);
    p.eventos.clear();
    // Switching to multi-selection drops the extra selection of item 1 and keeps the current item
    // 4 selected, without raising SelChange.
    p->setMultiSelect(true);
    EXPECT_EQ(p.seleccion(), (std::vector<int>{4}));
    EXPECT_TRUE(p.eventos.isEmpty());
}

TEST(McListBoxItems, SelectingAndInvertingManyItemsStaysLinear) {
    McListBox l;
    // Turning AutoRefresh off keeps the 9999 adds from refreshing the list.
    l.setAutoRefresh(false);
    for (int i = 0; i < 9999; ++i) {
        l.AddItem(QString::number(i));
    }
    l.setMultiSelect(true);
    l.DesSelectAll();
    for (int i = 0; i < 9999; ++i) {
        l.setSelected(i, true);
    }
    for (int i = 0; i < 9999; ++i) {
        // Inverting each item through Selected clears all 9999 again.
        l.setSelected(i, !l.Selected(i));
    }
    EXPECT_EQ(l.SelCount(), 0);
    for (int i = 0; i < 9999; i += 2) {
        l.setSelected(i, true);
    }
    // The even indices from 0 to 9998 make 5000 items, and the last of them, SelItem(4999), is
    // 9998.
    EXPECT_EQ(l.SelCount(), 5000);
    EXPECT_EQ(l.SelItem(4999), 9998);
}
