/*
 * Checks when Finish may write to a DestinoTrabajo: only when the path is non-empty, differs from
 * the project file, and the state is still Pendiente. Each case also moves a copy to a new path,
 * which must reset the state to Pendiente and make the destination writable again.
 */
#include "core/trabajo/DestinoTrabajo.h"

#include <gtest/gtest.h>

// Finish may write to the destination while it is a path other than the project file and nothing was written
// or declined there; a new path starts afresh.
TEST(DestinoTrabajo, MayBeWrittenWhileAPathOtherThanTheProjectAwaitsItsFiles) {
    struct Caso {
        const char* estado;
        const char* ruta;
        const char* proyecto;
        EscrituraDestino escritura;
        bool puede;
    };
    const Caso casos[] = {
        {"no path", "", "", EscrituraDestino::Pendiente, false},
        {"no path, a project opened", "", "/p/a.vqz", EscrituraDestino::Pendiente, false},
        {"a path", "/p/a.txt", "", EscrituraDestino::Pendiente, true},
        {"a path beside the project", "/p/a.txt", "/p/a.vqz", EscrituraDestino::Pendiente, true},
        {"the project file itself", "/p/a.vqz", "/p/a.vqz", EscrituraDestino::Pendiente, false},
        {"being written", "/p/a.txt", "", EscrituraDestino::Escribiendo, false},
        {"written", "/p/a.txt", "", EscrituraDestino::Escrita, false},
        {"declined", "/p/a.txt", "", EscrituraDestino::Rehusada, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estado);
        // The project path blocks writing only when it equals the destination; a .txt beside the
        // project is allowed.
        const DestinoTrabajo destino{QString::fromLatin1(caso.ruta), caso.escritura};
        EXPECT_EQ(destino.puedeEscribirse(QString::fromLatin1(caso.proyecto)), caso.puede);
        DestinoTrabajo otro = destino;
        // cambiarRuta resets even Escrita or Rehusada to Pendiente; it acts on a copy, so the
        // const original keeps its state.
        otro.cambiarRuta(QStringLiteral("/p/b.txt"));
        EXPECT_EQ(otro.escritura, EscrituraDestino::Pendiente);
        EXPECT_TRUE(otro.puedeEscribirse(QString::fromLatin1(caso.proyecto)));
    }
}
