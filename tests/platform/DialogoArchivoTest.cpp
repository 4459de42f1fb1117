/*
 * Tests the file-dialog layer without showing any window. FiltrosQt turns a pipe-separated string
 * of description and pattern pairs into Qt name filters. DialogoArchivoGuion queues answers that
 * MostrarDialogoArchivo hands back in order, and it records every request. AperturaGrabada keeps
 * the paths that AbrirConEscritorio is asked to open. Each recorder is created before the calls it
 * captures.
 */
#include "platform/DialogoArchivo.h"
#include "platform/Escritorio.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

TEST(DialogoArchivo, FiltersBecomeQtNameFilters) {
    // The doubled space in the description collapses to one, and the semicolons between patterns
    // become spaces, giving "(*.wqz *.vqz)".
    const auto f = FiltrosQt(QStringLiteral("Archivos de fusi\u00F3n  (*.wqz;*.vqz)|*.wqz;*.vqz"));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], QStringLiteral("Archivos de fusi\u00F3n (*.wqz *.vqz)"));
    // "Comma" has no patterns in parentheses, so its pattern is appended as "(*.csv)"; "Text
    // (*.txt)" is not given a second pair.
    const auto dos = FiltrosQt(QStringLiteral("Text (*.txt)|*.txt|Comma|*.csv"));
    ASSERT_EQ(dos.size(), 2u);
    EXPECT_EQ(dos[1], QStringLiteral("Comma (*.csv)"));
    EXPECT_TRUE(FiltrosQt(QString()).empty());
}

TEST(DialogoArchivo, ScriptRecordsRequestsAndAnswers) {
    CarpetaTemporal dir;
    const QString existe = dir.escribir(QStringLiteral("a.vqz"), "x");
    DialogoArchivoGuion guion;
    guion.elegir(existe);
    guion.cancelar();
    guion.elegir(dir.ruta(QStringLiteral("falta.vqz")));
    guion.elegir(dir.ruta(QStringLiteral("nuevo.txt")));
    PeticionDialogo abrir;
    abrir.titulo = QStringLiteral("t");
    // Four answers are queued: an existing file, a cancel, a missing file and a new file.
    EXPECT_EQ(MostrarDialogoArchivo(nullptr, abrir), existe);
    EXPECT_FALSE(MostrarDialogoArchivo(nullptr, abrir));
    EXPECT_FALSE(MostrarDialogoArchivo(nullptr, abrir)); // an open dialog returns only an existing file
    PeticionDialogo guardar;
    guardar.tipo = PeticionDialogo::Guardar;
    EXPECT_EQ(MostrarDialogoArchivo(nullptr, guardar), dir.ruta(QStringLiteral("nuevo.txt")));
    EXPECT_FALSE(MostrarDialogoArchivo(nullptr, guardar)); // nothing queued: cancelled
    // Four answers cover five calls; the refused and the empty ones are recorded too.
    ASSERT_EQ(guion.mostrados().size(), 5u);
    EXPECT_EQ(guion.mostrados()[0].titulo, QStringLiteral("t"));
}

TEST(DialogoArchivo, EscritorioRecorderKeepsThePathsInsteadOfOpening) {
    AperturaGrabada grabada;
    EXPECT_TRUE(AbrirConEscritorio(QStringLiteral("/tmp/x.txt")));
    EXPECT_EQ(grabada.abiertos(), QStringList{QStringLiteral("/tmp/x.txt")});
}
