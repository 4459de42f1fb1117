/*
 * Checks the list text helpers: tab expansion both as a returning call and in place, the overflow
 * limit on a run of text, which characters count as word separators, and line wrapping against a
 * width measured by a function the caller supplies.
 */
#include "widgets/McListBox/TextoLista.h"
#include "core/base/ErrorEjecucion.h"

#include <gtest/gtest.h>

// As the cases show, each run since the previous tab is padded out to seven characters ("ab" gets
// 5 spaces, "a" gets 6), while a run that is empty or already seven or longer gets a single space.
TEST(TextoLista, ExpandTabsReplacesEachTabUpToTheNextColumnOfSeven) {
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"ab\tc", "ab     c"},
        {"\tx", " x"},
        {"abcdefgh\tx", "abcdefgh x"},
        {"abcdefg\tx", "abcdefg x"},
        {"abcdef\tx", "abcdef x"},
        {"a\tb\tc", "a      b      c"},
        {"\t\t", "  "},
        {"sin tabuladores", "sin tabuladores"},
        {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ExpandTabs(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.esperado)) << c.entrada;
        // In place: the same text, and a copy sharing it keeps the original.
        const QString original = QString::fromLatin1(c.entrada);
        QString texto = original;
        ExpandirTabs(texto);
        EXPECT_EQ(texto, QString::fromLatin1(c.esperado)) << c.entrada;
        EXPECT_EQ(original, QString::fromLatin1(c.entrada));
    }
}

TEST(TextoLista, ExpandTabsRunLongerThan32767CharactersWithoutTabIsOverflow) {
    // The limit applies to one run, not the whole text: 32767 characters pass even when a tab and
    // 100 more follow, but 32768 without a tab raise ErrorEjecucion number 6.
    EXPECT_NO_THROW(ExpandTabs(QString(32767, QLatin1Char('a'))));
    EXPECT_NO_THROW(ExpandTabs(QString(32767, QLatin1Char('a')) + QLatin1Char('\t') + QString(100, 'b')));
    try {
        ExpandTabs(QString(32768, QLatin1Char('a')));
        FAIL() << "no error";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 6);
    }
    // In place, a failing text is left as it was.
    const QString larga = QStringLiteral("a\tb") + QString(32768, QLatin1Char('c'));
    QString texto = larga;
    EXPECT_THROW(ExpandirTabs(texto), ErrorEjecucion);
    EXPECT_EQ(texto, larga);
}

TEST(TextoLista, IsSeparatorCharOnlyAsciiLettersAndUnderscoreJoinWords) {
    for (QChar c : QStringLiteral("AZaz_")) {
        EXPECT_FALSE(IsSeparatorChar(c)) << int(c.unicode());
    }
    // Digits, blanks, punctuation, accented letters and the tab all separate words; only the ASCII
    // letters and the underscore join them.
    for (QChar c : QStringLiteral("09 .,-\u00e1\u00d1\t")) {
        EXPECT_TRUE(IsSeparatorChar(c)) << int(c.unicode());
    }
}

TEST(TextoLista, WrapLinesLinesStayNarrowerThanTheWidthAndKeepEveryWord) {
    // Every character measures 10, so a line must stay strictly under 120, that is at most 11
    // characters.
    const auto medir = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    const QString texto = QStringLiteral("el nombre del campo es demasiado largo para la pantalla");
    const QStringList lineas = WrapLines(texto, 120, true, medir);
    ASSERT_GT(lineas.size(), 1);
    for (const QString& l : lineas) {
        EXPECT_LT(medir(l), 120) << l.toStdString();
        EXPECT_EQ(l, l.trimmed());
    }
    // Joining with single spaces gives back the text, so each break takes exactly one space and no
    // word is lost or split.
    EXPECT_EQ(lineas.join(QLatin1Char(' ')), texto);
}

TEST(TextoLista, WrapLinesBreaksAtAccentedLettersAndCutsLongWords) {
    const auto medir = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    // An accented letter counts as a separator, so the break falls right before it.
    const QStringList acentos = WrapLines(QStringLiteral("abc\u00f3defghij"), 100, true, medir);
    EXPECT_EQ(acentos, (QStringList{QStringLiteral("abc"), QStringLiteral("\u00f3defghij")}));
    // Twenty-five letters with no separator must be cut; under 100 means at most 9 per line, so at
    // least three pieces.
    const QStringList largas = WrapLines(QString(25, QLatin1Char('x')), 100, true, medir);
    EXPECT_EQ(largas.join(QString()), QString(25, QLatin1Char('x')));
    for (const QString& l : largas) {
        EXPECT_LT(medir(l), 100);
    }
}

TEST(TextoLista, WrapLinesDropsLineBreaksWhenAsked) {
    const auto medir = [](const QString& s) { return static_cast<int>(s.size()); };
    // With the third argument true the CR LF pair is dropped and the parts join with nothing
    // between them.
    EXPECT_EQ(WrapLines(QStringLiteral("ab\r\ncd"), 100, true, medir), QStringList{QStringLiteral("abcd")});
}
