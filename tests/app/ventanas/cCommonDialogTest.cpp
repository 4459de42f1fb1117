/*
 * cCommonDialog wraps the open, save, colour, font, print and page-setup dialogs. Each scripted
 * Guion object queues answers with elegir or cancelar, hands them out one per call in order, and
 * records each request in mostrados. The tests check how filters are converted and chosen, which
 * flag bits are removed or added, which fields an answer fills and what a cancel resets. APIReturn
 * is 1 after an accepted dialog and 0 otherwise, and ExtendedError reports a missing printer.
 */
#include "app/ventanas/cCommonDialog.h"

#include "platform/DialogoArchivo.h"
#include "platform/DialogoFuente.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

namespace {

// The filter holds description|pattern pairs separated by '|'.
const QString kFiltro = QStringLiteral("Texto (*.txt)|*.txt|Todos|*.*");

TEST(cCommonDialog, FilterAndItsChosenPair) {
    EXPECT_EQ(FiltroDialogo(QStringLiteral("Texto:*.txt:Todos|*.*")), QStringLiteral("Texto|*.txt|Todos|*.*"));
    struct Caso {
        int32_t indice;
        QString par;
    } casos[] = {
        {1, QStringLiteral("Texto (*.txt)") + QChar(0) + QStringLiteral("*.txt")},
        {2, QStringLiteral("Todos") + QChar(0) + QStringLiteral("*.*")},
        {3, QString()},
        {0, QString()},
        {-1, QString()},
    };
    // ParFiltro counts pairs from 1 and returns description, NUL, pattern. Index 3 lies past the
    // two pairs, and 0 and -1 lie below the first; all three give an empty string.
    for (const Caso& c : casos) {
        EXPECT_EQ(ParFiltro(kFiltro, c.indice), c.par) << c.indice;
    }
}

TEST(cCommonDialog, OpenReturnsFileTitleFilterAndFlags) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("lote.final.txt"), "x");
    DialogoArchivoGuion guion;
    // The scripted answer picks this path and filter pair 2.
    guion.elegir(ruta, 2);
    cCommonDialog d;
    ParametrosAbrirArchivo p;
    p.filtro = kFiltro;
    p.indiceFiltro = 1;
    p.carpetaInicial = dir.ruta();
    p.tituloDialogo = QStringLiteral("Abrir");
    p.extension = QStringLiteral("txt");
    p.soloLectura = true;
    p.ocultarSoloLectura = true;
    p.banderas = 32 | 64 | 0x80000; // hook and template go, the rest stays
    EXPECT_TRUE(d.VBGetOpenFileName(p));
    EXPECT_EQ(d.APIReturn(), 1);
    EXPECT_EQ(d.ExtendedError(), 0);
    EXPECT_EQ(p.archivo, ruta);
    EXPECT_EQ(p.tituloArchivo, QStringLiteral("lote.final.txt"));
    // The chosen filter index and its NUL-joined pair replace the values that were passed in.
    EXPECT_EQ(p.indiceFiltro, 2);
    EXPECT_EQ(p.filtro, QStringLiteral("Todos") + QChar(0) + QStringLiteral("*.*"));
    // 32 and 64 are removed and 0x80000 is kept. 4096 comes from debeExistir, and 1 and 4
    // accompany soloLectura and ocultarSoloLectura.
    EXPECT_EQ(p.banderas, 0x80000 | 4096 | 1 | 4);
    EXPECT_TRUE(p.soloLectura);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    const PeticionDialogo& pet = guion.mostrados().front();
    EXPECT_EQ(pet.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(pet.titulo, QStringLiteral("Abrir"));
    EXPECT_EQ(pet.filtro, kFiltro);
    EXPECT_EQ(pet.carpeta, dir.ruta());
    EXPECT_EQ(pet.extension, QStringLiteral("txt"));
}

TEST(cCommonDialog, CancelEmptiesTheParameters) {
    DialogoArchivoGuion guion;
    // One cancel is queued for each of the two calls below.
    guion.cancelar();
    guion.cancelar();
    cCommonDialog d;
    ParametrosAbrirArchivo a;
    a.archivo = QStringLiteral("x.txt");
    a.tituloArchivo = QStringLiteral("x.txt");
    a.filtro = kFiltro;
    a.banderas = 4;
    EXPECT_FALSE(d.VBGetOpenFileName(a));
    EXPECT_EQ(d.APIReturn(), 0);
    // A cancelled open clears the strings and flags and sets indiceFiltro to -1; a cancelled save
    // below sets it to 0.
    EXPECT_EQ(std::make_tuple(a.archivo, a.tituloArchivo, a.filtro, a.banderas, a.indiceFiltro),
              std::make_tuple(QString(), QString(), QString(), 0, -1));
    ParametrosGuardarArchivo g;
    g.archivo = QStringLiteral("x.txt");
    g.filtro = kFiltro;
    g.indiceFiltro = 2;
    EXPECT_FALSE(d.VBGetSaveFileName(g));
    EXPECT_EQ(std::make_tuple(g.archivo, g.tituloArchivo, g.filtro, g.banderas, g.indiceFiltro),
              std::make_tuple(QString(), QString(), QString(), 0, 0));
}

TEST(cCommonDialog, OpenWithoutMustExistAcceptsANewName) {
    CarpetaTemporal dir;
    DialogoArchivoGuion guion;
    // The same new name is queued twice, once for each call.
    guion.elegir(dir.ruta(QStringLiteral("nuevo.txt")));
    guion.elegir(dir.ruta(QStringLiteral("nuevo.txt")));
    cCommonDialog d;
    ParametrosAbrirArchivo p;
    p.debeExistir = false;
    EXPECT_TRUE(d.VBGetOpenFileName(p));
    // With debeExistir false, the 4096 bit is left out, so a name that does not exist yet is
    // accepted.
    EXPECT_EQ(p.banderas & 4096, 0);
    ParametrosAbrirArchivo q; // must exist: a missing file is no answer
    EXPECT_FALSE(d.VBGetOpenFileName(q));
}

TEST(cCommonDialog, SaveAsksToConfirmAndHidesReadOnly) {
    CarpetaTemporal dir;
    DialogoArchivoGuion guion;
    guion.elegir(dir.ruta(QStringLiteral("salida.csv")));
    cCommonDialog d;
    ParametrosGuardarArchivo p;
    p.filtro = kFiltro;
    p.banderas = 32;
    EXPECT_TRUE(d.VBGetSaveFileName(p));
    // 32 is removed; 2 asks to confirm overwriting and 4 hides the read-only box.
    EXPECT_EQ(p.banderas, 2 | 4);
    EXPECT_EQ(p.tituloArchivo, QStringLiteral("salida.csv"));
    // With no index given, the first filter pair is taken.
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_TRUE(guion.mostrados().front().avisarSobrescribir);
    EXPECT_EQ(guion.mostrados().front().tipo, PeticionDialogo::Guardar);
}

TEST(cCommonDialog, FileTitle) {
    // A backslash counts as a separator on any platform. A trailing separator, an empty path or a
    // wildcard name gives an empty title.
    const std::pair<QString, QString> casos[] = {
        {"C:\\datos\\lote.txt", "lote.txt"},
        {"/tmp/a b.csv", "a b.csv"},
        {"lote", "lote"},
        {"/tmp/", ""},
        {"", ""},
        {"/tmp/*.txt", ""},
    };
    for (const auto& [ruta, titulo] : casos) {
        EXPECT_EQ(cCommonDialog::VBGetFileTitle(ruta), titulo) << ruta.toStdString();
    }
}

TEST(cCommonDialog, ColoresPersonalizados) {
    cCommonDialog d;
    // There are 16 custom colour slots, 0 to 15; reading outside them gives -1.
    EXPECT_EQ(d.CustomColor(16), -1);
    EXPECT_EQ(d.CustomColor(-1), -1);
    EXPECT_EQ(d.CustomColor(5), int32_t(traducirColor(0x80000005u))); // filled with the system colours
    d.setCustomColor(-1, 0x123456);
    d.setCustomColor(16, 0x123456);
    // The writes to -1 and 16 above were ignored, so no slot holds the value.
    for (int i = 0; i < 16; ++i) {
        EXPECT_NE(d.CustomColor(i), 0x123456) << i;
    }
    d.setCustomColor(15, 0x123456);
    EXPECT_EQ(d.CustomColor(15), 0x123456);
}

TEST(cCommonDialog, ChooseColour) {
    DialogoColorGuion guion;
    ColoresPersonalizados nuevos{};
    nuevos[3] = 0xABCDEF;
    // The first call gets green and a new custom list; the second call is cancelled.
    guion.elegir(0x00FF00, nuevos);
    guion.cancelar();
    cCommonDialog d;
    d.setCustomColor(0, 0x111111);
    int32_t color = 0x0000FF;
    EXPECT_TRUE(d.VBChooseColor(color, false, true, false));
    EXPECT_EQ(color, 0x00FF00);
    EXPECT_EQ(d.APIReturn(), 1);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    // The request carries the starting colour and the custom colours held before the call.
    EXPECT_EQ(guion.mostrados()[0].inicial, 0x0000FFu);
    EXPECT_TRUE(guion.mostrados()[0].soloSolidos);
    EXPECT_TRUE(guion.mostrados()[0].abiertoCompleto);
    EXPECT_EQ(guion.mostrados()[0].personalizados[0], 0x111111u);
    EXPECT_EQ(d.CustomColor(3), 0xABCDEF); // the dialog's changes are kept

    EXPECT_FALSE(d.VBChooseColor(color, true, false, true));
    // A cancel sets the colour to -1 and APIReturn to 0.
    EXPECT_EQ(color, -1);
    EXPECT_EQ(d.APIReturn(), 0);
}

TEST(cCommonDialog, ColourAndFontFlags) {
    // Both results include 1; the three switches add other bits.
    EXPECT_EQ(BanderasColor(true, false, false), 256 | 1);
    EXPECT_EQ(BanderasColor(false, true, true), 128 | 1 | 2 | 4);
    // Each case checks one rule. 64 is always set. Screen fonts (1) become printer fonts (2) with
    // a non-zero context. Bits 8, 16 and 512 are removed. A non-zero colour adds 256, and a
    // non-zero minimum or maximum adds 8192.
    struct Caso {
        int32_t banderas, contexto, color, minimo, maximo, esperado;
    } casos[] = {
        {0, 0, 0, 0, 0, 1 | 64},
        {0, 77, 0, 0, 0, 2 | 64},           // a printer context: printer fonts
        {8 | 16 | 512, 0, 0, 0, 0, 1 | 64}, // hook, template and apply go
        {0, 0, 0xFF, 0, 0, 1 | 256 | 64},   // a colour asks for the effects
        {0, 0, 0, 8, 0, 1 | 8192 | 64},
        {0, 0, 0, 0, 72, 1 | 8192 | 64},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BanderasFuente(c.banderas, c.contexto, c.color, c.minimo, c.maximo), c.esperado) << c.banderas;
    }
}

TEST(cCommonDialog, ChooseFont) {
    DialogoFuenteGuion guion;
    RespuestaFuente r;
    r.fuente = DatosFuente{QStringLiteral("DejaVu Sans"), 145, 700, true, false, true};
    r.color = 0xFF;
    guion.elegir(r);
    guion.cancelar();
    cCommonDialog d;
    FuenteDialogo f;
    f.nombre = QStringLiteral("Un nombre de fuente mucho más largo que treinta y un bytes");
    f.tamano = 12;
    int32_t contexto = -1;
    int32_t color = 0xFF;
    int32_t banderas = 2 | 512;
    // A -1 context with no printer returns 0. 512 is removed from the flags, 256 comes from the
    // colour and 8192 from the 8–72 limits.
    EXPECT_TRUE(d.VBChooseFont(f, contexto, nullptr, color, 8, 72, banderas));
    EXPECT_EQ(contexto, 0); // no printer to take fonts from
    EXPECT_EQ(banderas, 2 | 256 | 8192 | 64);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    const PeticionFuente& p = guion.mostrados()[0];
    EXPECT_EQ(p.fuente.nombre, QStringLiteral("Un nombre de fuente mucho más l")); // 31 bytes and the zero
    // 12 points go to the dialog as 120 tenths; the answer's 145 tenths come back as 14.5.
    EXPECT_EQ(p.fuente.decimasPunto, 120);
    EXPECT_TRUE(p.efectos);
    EXPECT_EQ(std::make_pair(p.minimo, p.maximo), std::make_pair(8, 72));
    EXPECT_EQ(f.nombre, QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(f.tamano, 14.5);
    EXPECT_TRUE(f.negrita);
    EXPECT_EQ(f.peso, 700);
    EXPECT_TRUE(f.cursiva);
    EXPECT_FALSE(f.subrayado);
    EXPECT_TRUE(f.tachado);

    // A cancel must leave the flags and the font exactly as they were.
    int32_t sinCambio = 4;
    EXPECT_FALSE(d.VBChooseFont(f, contexto, nullptr, color, 0, 0, sinCambio));
    EXPECT_EQ(sinCambio, 4); // a cancel writes nothing back
    EXPECT_EQ(f.nombre, QStringLiteral("DejaVu Sans"));
}

TEST(cCommonDialog, PrintAndPageWithoutAPrinter) {
    cCommonDialog d;
    ParametrosImprimir i;
    EXPECT_FALSE(d.VBPrintDlg(i));
    EXPECT_EQ(d.APIReturn(), 0);
    // Printing without a printer fails with kSinImpresora, while page setup fails with
    // ExtendedError 0.
    EXPECT_EQ(d.ExtendedError(), cCommonDialog::kSinImpresora);
    ParametrosPagina p;
    EXPECT_FALSE(d.VBPageSetupDlg(p));
    EXPECT_EQ(d.APIReturn(), 0);
    EXPECT_EQ(d.ExtendedError(), 0);
}

} // namespace
