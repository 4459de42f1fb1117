#include "core/base/IniLeido.h"
#include "support/CarpetaTemporal.h"

#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString valor(const QString& ruta) {
    return IniLeido::leer(ruta)->valor(QStringLiteral("S"), QStringLiteral("k")).value_or(QStringLiteral("-"));
}

} // namespace

// A file read for lookups is parsed once while it stays as it is, and read again as soon as anything of it
// changes, even with the same size and modification time.
TEST(IniLeido, KeepsAnUnchangedFileAndReadsAChangedOneAgain) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("t.ini"), "[S]\r\nk=uno\r\n");
    EXPECT_EQ(valor(ruta), QStringLiteral("uno")); // changed just now: read afresh
    // Only a file whose times are a few seconds old is kept.
    QThread::msleep(2100);
    const auto primera = IniLeido::leer(ruta);
    EXPECT_EQ(IniLeido::leer(ruta).get(), primera.get());

    struct stat antes {};
    ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &antes), 0);
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("[S]\r\nk=dos\r\n");
    }
    const struct timespec tiempos[2] = {antes.st_atim, antes.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), tiempos, 0), 0);
    // Past the seconds in which any file is read again: only the change time tells.
    QThread::msleep(2100);
    EXPECT_EQ(valor(ruta), QStringLiteral("dos"));

    QFile::remove(ruta);
    EXPECT_EQ(valor(ruta), QStringLiteral("-"));
}
