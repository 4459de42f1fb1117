/*
 * CapitalizarPalabras upper-cases the first letter of each word and lower-cases the rest.
 * DriveLabel gives an empty label for a path that does not exist and a non-empty one for "/".
 */
#include "widgets/McListBox/ArchivosLista.h"

#include <gtest/gtest.h>

namespace {

TEST(DriveLabel, VolumeNamesAreCapitalisedWordByWord) {
    EXPECT_EQ(CapitalizarPalabras(QStringLiteral("DATOS DEL CLIENTE")), QStringLiteral("Datos Del Cliente"));
    EXPECT_EQ(CapitalizarPalabras(QStringLiteral("backup")), QStringLiteral("Backup"));
    EXPECT_EQ(DriveLabel(QStringLiteral("/no/such/root")), QString());
    EXPECT_FALSE(DriveLabel(QStringLiteral("/")).isEmpty());
}

} // namespace
