/*
 * Checks that RegistrarError writes into the log at RutaErrorLog an INI entry keyed by window and
 * procedure, with the value 'number- description'. It also checks that ErrorEjecucion maps classic
 * runtime error numbers to their English descriptions, and that a log which cannot be read is left
 * exactly as it was.
 */
#include "core/base/ErrorLog.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"
#include "support/CarpetaTemporal.h"
#include "support/LecturaNegada.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ErrorLog, WritesNumberDashDescriptionUnderWindowAndProcedure) {
    RegistrarError(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"),
                   ErrorEjecucion(ErrorEjecucion::Desbordamiento));
    // The entry reads back as section frmMain, key LlenarLWPRevia, which shows that Desbordamiento
    // is error 6.
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()),
              QStringLiteral("6- Overflow"));
}

TEST(ErrorLog, ErrorEjecucionClassicDescriptions) {
    const std::pair<int, const char*> casos[] = {{5, "Invalid procedure call or argument"},
                                                 {6, "Overflow"},
                                                 {9, "Subscript out of range"},
                                                 {13, "Type mismatch"},
                                                 {53, "File not found"},
                                                 {75, "Path/File access error"},
                                                 {76, "Path not found"},
                                                 {380, "Invalid property value"}};
    for (const auto& [n, d] : casos) {
        EXPECT_EQ(ErrorEjecucion(n).descripcion(), QString::fromLatin1(d)) << n;
    }
    // textoLog joins the number and descripcion with a dash and one space.
    EXPECT_EQ(ErrorEjecucion(13).textoLog(), QStringLiteral("13- Type mismatch"));
}

TEST(ErrorLog, AnUnreadableLogIsLeftAsItWas) {
    const QString ruta = RutaErrorLog();
    // These bytes are CRLF lines as the log is stored; they must still be there unchanged after
    // the refused write.
    const QByteArray antes("[frmMain]\r\nct_Final=75- Path/File access error\r\n");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antes);
    }
    {
        // The guard is scoped so it ends before leerArchivo compares the bytes. The entry for Otro
        // must not have been added.
        LecturaNegada negada(ruta);
        ASSERT_TRUE(negada.vigente());
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("Otro"),
                       ErrorEjecucion(ErrorEjecucion::Desbordamiento));
    }
    EXPECT_EQ(leerArchivo(ruta), antes);
    // Removed so that later tests reading the log do not find this test's entry.
    QFile::remove(ruta);
}
