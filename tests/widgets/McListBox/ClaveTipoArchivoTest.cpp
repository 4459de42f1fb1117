/*
 * ClaveTipoArchivo gives the lower-cased extension of a path's last component. A dot in a parent
 * folder does not count and yields an empty key, and an existing folder yields "default" even when
 * its own name has a dot.
 */
#include "support/CarpetaTemporal.h"
#include "widgets/McListBox/ArchivosLista.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ClaveTipoArchivo, ExtensionOfTheLastComponentOrFolder) {
    CarpetaTemporal dir;
    QDir(dir.ruta()).mkdir(QStringLiteral("datos.2024"));
    EXPECT_EQ(ClaveTipoArchivo(QStringLiteral("/x/informe.TXT")), QStringLiteral("txt"));
    EXPECT_EQ(ClaveTipoArchivo(QStringLiteral("/x.d/leeme")), QString());
    EXPECT_EQ(ClaveTipoArchivo(dir.ruta(QStringLiteral("datos.2024"))), QStringLiteral("default"));
}

} // namespace
