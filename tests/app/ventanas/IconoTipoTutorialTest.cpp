/*
 * Tutorial kind names map to icon codes 0, 1, 3 and 4 when matched exactly. A name that differs
 * only in letter case, or any unknown name, gets 2.
 */
#include "app/ventanas/ListaTutoriales.h"

#include <gtest/gtest.h>

namespace {

TEST(IconoTipoTutorial, KindCodesAreExact) {
    EXPECT_EQ(IconoTipoTutorial(QStringLiteral("Numerico")), 0);
    EXPECT_EQ(IconoTipoTutorial(QStringLiteral("Texto")), 1);
    EXPECT_EQ(IconoTipoTutorial(kTipoEtiquetas), 3);
    EXPECT_EQ(IconoTipoTutorial(kTipoTarjetas), 4);
    // Matching is case-sensitive: lower-case "numerico" is not "Numerico".
    EXPECT_EQ(IconoTipoTutorial(QStringLiteral("numerico")), 2);
    EXPECT_EQ(IconoTipoTutorial(QStringLiteral("Vacio")), 2);
}

} // namespace
