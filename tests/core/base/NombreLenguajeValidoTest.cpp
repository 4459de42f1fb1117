/*
 * Checks that NombreLenguajeValido keeps a bare file name and replaces "Vacio", an empty name, or
 * any path with slashes or backslashes by vqzEsp.ini.
 */
#include "core/base/Lenguaje.h"

#include <gtest/gtest.h>
#include <utility>

TEST(NombreLenguajeValido, OnlyBareNamesAreUsed) {
    const std::pair<const char*, const char*> casos[] = {
        {"vqzIng.ini", "vqzIng.ini"}, {"Vacio", "vqzEsp.ini"},       {"", "vqzEsp.ini"},
        {"../x.ini", "vqzEsp.ini"},   {"/etc/passwd", "vqzEsp.ini"}, {"..\\x.ini", "vqzEsp.ini"}};
    for (auto [entrada, esperado] : casos) {
        EXPECT_EQ(NombreLenguajeValido(QString::fromLatin1(entrada)), QString::fromLatin1(esperado)) << entrada;
    }
}
