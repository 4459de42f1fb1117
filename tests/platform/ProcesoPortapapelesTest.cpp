/*
 * Tests program launching and the clipboard. PartesLineaComando splits a command line on spaces
 * and keeps double-quoted parts whole. ProcesoGrabado records start requests and answers with a
 * result it is given. PortapapelesPrueba keeps the clipboard text in memory and counts the writes.
 */
#include "platform/Portapapeles.h"
#include "platform/Proceso.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcesoPortapapeles, ProcesoCommandLineWithoutAShell) {
    EXPECT_EQ(PartesLineaComando("libreoffice --calc"), (QStringList{"libreoffice", "--calc"}));
    // The quotes are removed, and the space inside them stays part of the path.
    EXPECT_EQ(PartesLineaComando("\"/opt/mi hoja/calc\" -n"), (QStringList{"/opt/mi hoja/calc", "-n"}));
    // Shell syntax is just text: no second command can ride along.
    EXPECT_EQ(PartesLineaComando("calc; rm -rf x"), (QStringList{"calc;", "rm", "-rf", "x"}));
    EXPECT_TRUE(PartesLineaComando("").isEmpty());
}

TEST(ProcesoPortapapeles, ProcesoRecordingLogsAndAnswers) {
    ProcesoGrabado grabado;
    EXPECT_TRUE(IniciarProceso("calc", {"-a"}));
    grabado.setResultado(false);
    EXPECT_FALSE(IniciarProceso("otro"));
    ASSERT_EQ(grabado.pedidos().size(), 2u);
    EXPECT_EQ(grabado.pedidos()[0].programa, "calc");
    EXPECT_EQ(grabado.pedidos()[0].argumentos, QStringList{"-a"});
}

TEST(ProcesoPortapapeles, ProcesoAMissingProgramDoesNotStart) {
    // With no recording active, IniciarProceso returns false both for a program that does not
    // exist and for an empty name.
    EXPECT_FALSE(IniciarProceso("/nonexistent/orvelle-no-such-program"));
    EXPECT_FALSE(IniciarProceso(""));
}

TEST(ProcesoPortapapeles, PortapapelesTestKeepsTheText) {
    PortapapelesPrueba p("inicial");
    EXPECT_EQ(TextoPortapapeles(), "inicial");
    PonerTextoPortapapeles("a\tb\r\n");
    EXPECT_EQ(TextoPortapapeles(), "a\tb\r\n");
    // Only the PonerTextoPortapapeles call counts; the starting text given to the constructor is
    // not a write.
    EXPECT_EQ(p.escrituras(), 1);
}

} // namespace
