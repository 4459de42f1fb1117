/*
 * Tests how the updater reads its command line. `LineaComando` joins the arguments after the
 * program name, and `InterpretarLineaComando` maps that line to download, exit or invalid.
 */
#include "updater/LineaComando.h"

#include <gtest/gtest.h>

namespace {

// Only a leading "/U" or "/G" in either case decides the order, whatever follows. An empty line
// means exit. A missing slash, a bare slash, a leading space or a dash is invalid.
TEST(LineaComando, OnlyTheFirstTwoCharactersCountInAnyCase) {
    const struct {
        const char* linea;
        OrdenRenovar orden;
    } casos[] = {
        {"/U", OrdenRenovar::Descargar},   {"/u", OrdenRenovar::Descargar}, {"/Update", OrdenRenovar::Descargar},
        {"/U x", OrdenRenovar::Descargar}, {"", OrdenRenovar::Salir},       {"/G", OrdenRenovar::Salir},
        {"/g", OrdenRenovar::Salir},       {"/go", OrdenRenovar::Salir},    {"U", OrdenRenovar::Invalido},
        {"/", OrdenRenovar::Invalido},     {" /U", OrdenRenovar::Invalido}, {"-U", OrdenRenovar::Invalido},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(InterpretarLineaComando(QString::fromLatin1(c.linea)), c.orden) << c.linea;
    }
}

TEST(LineaComando, TheArgumentsAfterTheProgramMakeTheLine) {
    // A program name with no arguments gives an empty line, and more arguments are joined by
    // single spaces.
    EXPECT_EQ(LineaComando({QStringLiteral("orvrenew")}), QString());
    EXPECT_EQ(LineaComando({QStringLiteral("orvrenew"), QStringLiteral("/U"), QStringLiteral("x")}),
              QStringLiteral("/U x"));
}

} // namespace
