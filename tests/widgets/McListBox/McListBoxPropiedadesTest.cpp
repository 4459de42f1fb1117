/*
 * Checks McListBox properties: the values a new instance starts with, which of them
 * WriteProperties stores in a PropertyBag, and how ReadProperties restores them. It also checks
 * the lower bound on RowHeight, the record of changed property names, and how the file settings
 * and Path treat items already added. One list is written to a bag and a second list reads it
 * back, so each pair checks storing and loading together.
 */
#include "ListaPrueba.h"

#include "core/base/AppFolders.h"
#include "widgets/common/PropertyBag.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(McListBoxPropiedades, NewInstanceValues) {
    McListBox l;
    EXPECT_EQ(l.Mode(), 0);
    // The starting path is the program folder with a trailing separator.
    EXPECT_EQ(l.path(), CarpetaPrograma() + QLatin1Char('/'));
    EXPECT_EQ(l.ForeColor(), 0x80000012u);
    EXPECT_EQ(l.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(l.SelColor(), 0xFF8C1Au);
    EXPECT_EQ(l.SelForeColor(), 0xFFFFFFu);
    EXPECT_EQ(l.Appearance(), 1);
    EXPECT_EQ(l.BorderStyle(), 512);
    EXPECT_EQ(l.RowHeight(), 22);
    EXPECT_TRUE(l.IconFocus());
    EXPECT_TRUE(l.AutoRefresh());
    EXPECT_EQ(l.SelectionStyle(), 1);
    EXPECT_EQ(l.GridColor(), 0x8000000Fu);
    EXPECT_EQ(l.BackGradientCol(), 0xC0C0C0u);
    EXPECT_EQ(l.Filter(), QStringLiteral("*.*"));
    EXPECT_FALSE(l.MultiSelect() || l.ShowIcon() || l.FullRowSelect() || l.AutoHideScrollBars());
    // A new instance reports no property as changed.
    EXPECT_TRUE(l.propiedadesCambiadas().isEmpty());
}

TEST(McListBoxPropiedades, DefaultsAreNotWrittenAndAReadListHasAnEmptyPath) {
    McListBox l;
    PropertyBag bolsa;
    l.WriteProperties(bolsa);
    // The new instance's path is no default: it is the only key written.
    EXPECT_EQ(bolsa.claves(), QStringList{QStringLiteral("Path")});
    McListBox leida;
    // A list read from an empty bag gets an empty path, not the program folder, while RowHeight
    // falls back to 22.
    leida.ReadProperties(PropertyBag());
    EXPECT_EQ(leida.path(), QString());
    EXPECT_EQ(leida.RowHeight(), 22);
}

TEST(McListBoxPropiedades, WrittenPropertiesReadBack) {
    McListBox l;
    QFont tahoma(QStringLiteral("Tahoma"), 11);
    l.setFont(tahoma);
    l.setAutoHideScrollBars(true);
    l.setFullRowSelect(true);
    l.setAppearance(0);
    l.setSelColor(0x8000000F);
    l.setForeColor(0x123456);
    l.setRowHeight(30);
    l.setMultiSelect(true);
    l.setSortOrder(-1);
    l.setGridLines(true);
    l.setBackGradient(3);
    l.setTextAlignment(1);
    l.setFilter(QStringLiteral("*.txt"));
    l.setIconFocus(false);
    l.setPath(QStringLiteral("/tmp"));
    PropertyBag bolsa;
    l.WriteProperties(bolsa);
    McListBox r;
    r.ReadProperties(bolsa);
    EXPECT_EQ(r.Font().family(), l.Font().family());
    EXPECT_EQ(r.Font().pointSize(), 11);
    EXPECT_TRUE(r.AutoHideScrollBars());
    EXPECT_TRUE(r.FullRowSelect());
    EXPECT_EQ(r.Appearance(), 0);
    EXPECT_EQ(r.SelColor(), 0x8000000Fu);
    EXPECT_EQ(r.ForeColor(), 0x123456u);
    EXPECT_EQ(r.RowHeight(), 30);
    EXPECT_TRUE(r.MultiSelect());
    EXPECT_EQ(r.SortOrder(), -1);
    EXPECT_TRUE(r.GridLines());
    EXPECT_EQ(r.BackGradient(), 3);
    EXPECT_EQ(r.TextAlignment(), 1);
    EXPECT_EQ(r.Filter(), QStringLiteral("*.txt"));
    EXPECT_FALSE(r.IconFocus());
    // "/tmp" reads back with its separator added, and the read list has no current item.
    EXPECT_EQ(r.path(), QStringLiteral("/tmp/"));
    EXPECT_EQ(r.ListIndex(), -1);
}

TEST(McListBoxPropiedades, SystemColourSavedInItsSignedFormReadsBack) {
    PropertyBag bolsa;
    // The colour is held as signed decimal text, and it must read back as 0x8000000F, the unsigned
    // value of the same 32 bits.
    bolsa.WriteProperty(QStringLiteral("SelColor"), QStringLiteral("-2147483633"), QString());
    McListBox r;
    r.ReadProperties(bolsa);
    EXPECT_EQ(r.SelColor(), 0x8000000Fu);
}

TEST(McListBoxPropiedades, RowHeightNeverFallsBelowTheFontHeight) {
    McListBox l;
    const int alto = qRound(QFontMetricsF(l.Font()).height());
    l.setRowHeight(5);
    // 5 is below the font's rounded height, so RowHeight is raised to that height.
    EXPECT_EQ(l.RowHeight(), alto);
    QFont grande = l.Font();
    grande.setPixelSize(40);
    l.setFont(grande);
    // A 40-pixel font lifts the row height to at least 40.
    EXPECT_GE(l.RowHeight(), 40);
    PropertyBag bolsa;
    bolsa.WriteProperty(QStringLiteral("RowHeight"), 3, 22);
    McListBox r;
    r.ReadProperties(bolsa);
    // The same floor applies on reading: 3 from the bag becomes the font height.
    EXPECT_EQ(r.RowHeight(), qRound(QFontMetricsF(r.Font()).height()));
}

TEST(McListBoxPropiedades, SettersMarkTheirPropertyChanged) {
    McListBox l;
    l.setSelForeColor(0);
    l.setShowIcon(true);
    l.setGridColor(1);
    l.AddItem(QStringLiteral("a"));
    // AddItem marks nothing and setListIndex marks ListIndex, so these four names make up the
    // whole set.
    l.setListIndex(0);
    const QSet<QString> esperado{"SelForeColor", "ShowIcon", "GridColor", "ListIndex"};
    EXPECT_EQ(l.propiedadesCambiadas(), esperado);
}

TEST(McListBoxPropiedades, SettingTheModeToItsValueDoesNothing) {
    ListaPrueba p;
    p.llenar(3);
    // Mode is already 0, so the items stay and Mode is not marked as changed.
    p->setMode(0);
    EXPECT_EQ(p->ListCount(), 3);
    EXPECT_FALSE(p->propiedadesCambiadas().contains(QStringLiteral("Mode")));
}

TEST(McListBoxPropiedades, FileSettingsEmptyAListFilledByCode) {
    const std::function<void(McListBox&)> cambios[] = {
        [](McListBox& l) { l.setPath(QStringLiteral("/tmp")); },
        [](McListBox& l) { l.setFilter(QStringLiteral("*.txt")); },
        [](McListBox& l) { l.setShowHiddenFiles(true); },
        [](McListBox& l) { l.setShowSystemFiles(true); },
    };
    for (const auto& cambio : cambios) {
        McListBox l;
        l.AddItem(QStringLiteral("a"));
        l.setSelected(0, true);
        cambio(l);
        // Each of the four file settings empties both the items added by AddItem and their
        // selection.
        EXPECT_EQ(l.ListCount(), 0);
        EXPECT_EQ(l.SelCount(), 0);
    }
}

TEST(McListBoxPropiedades, PathGetsItsSeparatorExceptWhenEmptyOrInTreeWithFiles) {
    McListBox l;
    l.setPath(QStringLiteral("/tmp/x"));
    EXPECT_EQ(l.path(), QStringLiteral("/tmp/x/"));
    l.setPath(QString());
    EXPECT_EQ(l.path(), QString());
    // In mode 5, any path that is set reads back empty.
    l.setMode(5);
    l.setPath(QStringLiteral("/tmp"));
    EXPECT_EQ(l.path(), QString());
}
