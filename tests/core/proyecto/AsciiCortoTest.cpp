/*
 * Checks AngostarAscii and EnsancharAscii against the Windows-1252 codec for every length from 0
 * to 40. Each must return true exactly when the input has at least four units and all are plain,
 * give the codec's output and leave the slot past n untouched. One odd unit at any position must
 * make it return false.
 */
#include "core/proyecto/AsciiCorto.h"
#include "core/base/Windows1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every length up to 40, with each odd character at each position: the blocks must see every one,
// including the ones only the last (overlapping) block covers.
TEST(AsciiCorto, NarrowsExactlyThePlainTextsAsTheCodePageDoes) {
    // CR and LF are refused along with units past 0x7F, a lone high surrogate among them.
    const char16_t raros[] = {u'\r', u'\n', 0x80, 0xE9, 0x20AC, 0xD83D, 0x100, 0xFF80};
    for (qsizetype n = 0; n <= 40; ++n) {
        QString base;
        for (qsizetype i = 0; i < n; ++i) {
            base += QChar(char16_t(u' ' + (i * 7) % 95)); // every printable ASCII character, and 0x7F
        }
        if (n > 0) {
            base[n - 1] = QChar(char16_t(0x7F));
        }
        std::vector<char> d(size_t(n) + 1, 'x');
        // Under four characters even plain text returns false, so short values always take the
        // general path.
        ASSERT_EQ(AngostarAscii(base, d.data()), n >= 4) << n;
        if (n >= 4) {
            EXPECT_EQ(QByteArray(d.data(), n), codificarWindows1252(base)) << n;
            EXPECT_EQ(d[size_t(n)], 'x') << "wrote past the end, " << n;
        }
        for (qsizetype i = 0; i < n; ++i) {
            for (const char16_t raro : raros) {
                QString t = base;
                t[i] = QChar(raro);
                EXPECT_FALSE(AngostarAscii(t, d.data())) << n << " " << i << " " << int(raro);
                EXPECT_EQ(d[size_t(n)], 'x');
            }
        }
    }
}

TEST(AsciiCorto, WidensExactlyThePlainBytesAsTheCodePageDoes) {
    // Every byte from 0x80 up is refused, the range where Windows-1252 differs from plain ASCII.
    const char raros[] = {'\x80', '\x9F', '\xE9', '\xFF'};
    for (qsizetype n = 0; n <= 40; ++n) {
        QByteArray base;
        for (qsizetype i = 0; i < n; ++i) {
            // (i * 11) % 128 stays below 0x80 and starts at byte 0, so control bytes count as
            // plain here.
            base += char((i * 11) % 128);
        }
        std::vector<char16_t> d(size_t(n) + 1, u'x');
        ASSERT_EQ(EnsancharAscii(base, d.data()), n >= 4) << n;
        if (n >= 4) {
            EXPECT_EQ(QStringView(d.data(), n), decodificarWindows1252(base)) << n;
            EXPECT_EQ(d[size_t(n)], u'x') << "wrote past the end, " << n;
        }
        for (qsizetype i = 0; i < n; ++i) {
            for (const char raro : raros) {
                QByteArray t = base;
                t[i] = raro;
                EXPECT_FALSE(EnsancharAscii(t, d.data())) << n << " " << i << " " << int(raro);
                EXPECT_EQ(d[size_t(n)], u'x');
            }
        }
    }
}

} // namespace
