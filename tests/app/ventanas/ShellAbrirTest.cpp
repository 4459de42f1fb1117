/*
 * A missing local file, or an empty path, gives kShellNoEncontrado.
 */
#include "platform/ShellAbrir.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellAbrir, AMissingLocalFileIsNotFound) {
    EXPECT_EQ(ShellAbrir(QStringLiteral("util\\no_existe_en_absoluto.htm")), kShellNoEncontrado);
    EXPECT_EQ(ShellAbrir(QString()), kShellNoEncontrado);
}

} // namespace
