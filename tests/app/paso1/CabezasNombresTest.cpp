/*
 * Tests, without a window, the helpers behind the head list: how field names are built for a new
 * job or taken from a project file, how counts are read from a project and capped, the status line
 * wording, when the list is rebuilt or cleared, selection that skips the copies head, and how a
 * name is stored for the list. The language-stem test points the program folder at a temporary
 * folder and restores it at the end.
 */
#include "app/paso1/NombresCampo.h"
#include "app/paso2/cabezas/ListaCabezas.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "support/CarpetaTemporal.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CabezasNombres, HeadNamesDefaultNamesTable) {
    struct Caso {
        const char* nombre;
        QString prefijo;
        bool usar;
        std::optional<QString> raiz;
        QStringList esperado;
        int icono;
    };
    // With no stem the names fall back to "#n". A prefix counts only when usar is set, and the
    // list icon appears only when there is neither a prefix nor a stem.
    const std::vector<Caso> casos = {
        {"no prefix, no stem", "", false, std::nullopt, {"#1", "#2", "#3"}, kIconoLista},
        {"no prefix, stem", "", true, QStringLiteral("Campo"), {"Campo1", "Campo2", "Campo3"}, kIconoCampo},
        {"prefix in use", "Num", true, QStringLiteral("Campo"), {"Num1", "Num2", "Num3"}, kIconoCampo},
        {"prefix not in use", "Num", false, QStringLiteral("Campo"), {"Campo1", "Campo2", "Campo3"}, kIconoCampo},
        {"prefix not in use, no stem", "Num", false, std::nullopt, {"#1", "#2", "#3"}, kIconoCampo},
        {"stem reading Vacio is a stem",
         "",
         false,
         QStringLiteral("Vacio"),
         {"Vacio1", "Vacio2", "Vacio3"},
         kIconoCampo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto nombres = NombresCampoNuevos(3, c.prefijo, c.usar, c.raiz);
        QStringList textos;
        for (const auto& n : nombres) {
            textos << n.nombre;
            EXPECT_EQ(n.icono, c.icono);
        }
        EXPECT_EQ(textos, c.esperado);
    }
    // Numbering runs past one digit, so the twelfth name is "Campo12".
    const auto doce = NombresCampoNuevos(12, QStringLiteral("Campo"), true, std::nullopt);
    EXPECT_EQ(doce.back().nombre, QStringLiteral("Campo12"));
}

TEST(CabezasNombres, HeadNamesStemComesFromTheLanguageFile) {
    CarpetaTemporal dir;
    setCarpetaPrograma(dir.ruta());
    QDir(dir.ruta()).mkpath(QStringLiteral("Language"));
    // The stem is the [Campo] nombre entry of the language file in use. A file without that key,
    // or with no file at all, gives no stem.
    dir.escribir(QStringLiteral("Language/vqzIng.ini"), "[Strings]\r\n[Campo]\r\nnombre=Field\r\n");
    dir.escribir(QStringLiteral("Language/vqzAle.ini"), "[Strings]\r\n");
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(RaizNombreCampo(), QStringLiteral("Field"));
    setArchivoLenguaje(QStringLiteral("vqzAle.ini"));
    EXPECT_FALSE(RaizNombreCampo());
    setArchivoLenguaje(QStringLiteral("vqzPor.ini")); // missing file
    EXPECT_FALSE(RaizNombreCampo());
    // Restores Spanish and the default program folder so later tests read the real language files.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    setCarpetaPrograma(QString());
}

TEST(CabezasNombres, HeadNamesNamesOfAProjectFile) {
    CarpetaTemporal dir;
    const QString ruta =
        dir.escribir(QStringLiteral("p.vqz"), "[General]\r\nCabezas=2\r\n[0]\r\nNombre=Alfa\r\n[1]\r\nNombre=Vacio\r\n"
                                              "[ESPECIAL]\r\nNombre=<ESPECIAL>\r\n");
    // The arguments are the read file, the head count, the prefix, whether the prefix is used, and
    // the stem. "Vacio" is kept as a real name, and an ESPECIAL section sets especial.
    const auto dos = NombresCampoProyecto(LeerArchivoProyecto(ruta), 2, QString(), false, QStringLiteral("Campo"));
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->nombres, (QStringList{"Alfa", "Vacio"}));
    EXPECT_TRUE(dos->especial);

    // Raising the count past the file's own heads makes names as for a new job.
    const auto cuatro = NombresCampoProyecto(LeerArchivoProyecto(ruta), 4, QString(), false, QStringLiteral("Campo"));
    ASSERT_TRUE(cuatro);
    EXPECT_EQ(cuatro->nombres, (QStringList{"Alfa", "Vacio", "Campo3", "Campo4"}));
}

TEST(CabezasNombres, HeadNamesProjectFileMissingANameItCountsIsDamaged) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("p.vqz"), "[Num]\r\nupCabezas=3\r\n[0]\r\nNombre=A\r\n[2]\r\n"
                                                               "Nombre=C\r\n");
    // The file has no section [1], so a count of 3 fails as damaged. A count of 1 needs only [0]
    // and succeeds, with especial false because there is no ESPECIAL section.
    EXPECT_FALSE(NombresCampoProyecto(LeerArchivoProyecto(ruta), 3, QString(), false, std::nullopt));
    const auto uno = NombresCampoProyecto(LeerArchivoProyecto(ruta), 1, QString(), false, std::nullopt);
    ASSERT_TRUE(uno);
    EXPECT_FALSE(uno->especial);
}

TEST(CabezasNombres, HeadNamesCountsOfAProjectFileAndLimits) {
    CarpetaTemporal dir;
    const EstadoLectura ambos =
        LeerArchivoProyecto(dir.escribir(QStringLiteral("a.vqz"), "[Num]\r\nupCabezas=3\r\n[General]\r\nCabezas=5\r\n"
                                                                  "Paginas=40\r\n"))
            .lectura;
    // When both are present, [Num] upCabezas (3) wins over [General] Cabezas (5).
    EXPECT_EQ(ambos.cabezasGuardadas, QStringLiteral("3"));
    EXPECT_EQ(ambos.paginasGuardadas, QStringLiteral("40"));
    const EstadoLectura ninguno =
        LeerArchivoProyecto(dir.escribir(QStringLiteral("b.vqz"), "[General]\r\nTipo=Numerico\r\n")).lectura;
    EXPECT_FALSE(ninguno.cabezasGuardadas);
    EXPECT_FALSE(ninguno.paginasGuardadas);

    // A count over the cap comes back as the cap. A count already within the cap, or one that is
    // not a number, gives no value.
    EXPECT_EQ(ConteoLimitado(QStringLiteral("12345678901"), 9999), QStringLiteral("9999"));
    EXPECT_EQ(ConteoLimitado(QStringLiteral("12345678901"), 99999), QStringLiteral("99999"));
    EXPECT_FALSE(ConteoLimitado(QStringLiteral("9999"), 9999));
    EXPECT_FALSE(ConteoLimitado(QStringLiteral("abc"), 9999));
}

TEST(CabezasNombres, HeadNamesListStatusText) {
    // Zero takes the singular wording, as one does.
    EXPECT_EQ(TextoCantidadCabezales(0), QStringLiteral("0 cabezal en la lista"));
    EXPECT_EQ(TextoCantidadCabezales(1), QStringLiteral("1 cabezal en la lista"));
    EXPECT_EQ(TextoCantidadCabezales(2), QStringLiteral("2 cabezales en la lista"));
}

TEST(CabezasNombres, HeadListRebuildDecisionAndRebuild) {
    EstadoTrabajo e;
    // An empty state with last count 0 needs nothing; the same state with last count 3 needs a
    // rebuild.
    EXPECT_EQ(DecidirListaCabezales(e, 10, 0, 0), AccionListaCabezales::Nada);
    EXPECT_EQ(DecidirListaCabezales(e, 10, 0, 3), AccionListaCabezales::Reconstruir);
    ReconstruirCabezas(e, {"A", "B", kNombreEspecial});
    ASSERT_EQ(e.mCabezas.size(), 3u);
    EXPECT_EQ(e.mCabezas[2]->nombre(), kNombreEspecial);
    e.mCabezas[0]->setMin(1);
    e.mCabezas[0]->setMax(10);
    // Three heads with a range set, where both counts are 3, need only the back button disabled.
    EXPECT_EQ(DecidirListaCabezales(e, 10, 3, 3), AccionListaCabezales::SoloDeshabilitarAtras);

    // After clearing with one page every head spans one number: rebuild with the field names.
    LimpiarValoresCabezas(e);
    EXPECT_EQ(e.mCabezas[0]->nombre(), QStringLiteral("0"));
    EXPECT_EQ(DecidirListaCabezales(e, 1, 0, 3), AccionListaCabezales::ReconstruirTrasLimpiar);
}

// Every head is set with values before clearing, so a reset that skipped the last head would fail
// here.
TEST(CabezasNombres, HeadListClearingResetsEveryHeadIncludingTheLast) {
    EstadoTrabajo e;
    ReconstruirCabezas(e, {"A", "B"});
    for (const auto& h : e.mCabezas) {
        h->setMin(5);
        h->setMax(9);
        h->setCifras(3);
        h->setTexAntes(QStringLiteral("x"));
        h->setPosX(3);
        h->setGrados(90);
    }
    LimpiarValoresCabezas(e);
    for (const auto& h : e.mCabezas) {
        EXPECT_EQ(h->min(), 0);
        EXPECT_EQ(h->max(), 0);
        EXPECT_EQ(h->cifras(), 0);
        EXPECT_EQ(h->reemplazo(), QStringLiteral("0"));
        EXPECT_TRUE(h->texAntes().isEmpty());
        EXPECT_EQ(h->posX(), 0);
        EXPECT_EQ(h->Grados(), 0);
    }
}

TEST(CabezasNombres, HeadListSelectAllAndInvertSkipTheCopiesHead) {
    const QStringList lineas = {"A", "B", "C", "D", kNombreEspecial};
    // Select-all leaves the copies head unselected. Inverting keeps it unselected too, so
    // inverting twice gets back to select-all.
    const auto todas = SeleccionTodas(lineas);
    EXPECT_EQ(todas, (std::vector<bool>{true, true, true, true, false}));
    const auto ninguna = SeleccionInvertida(lineas, todas);
    EXPECT_EQ(ninguna, (std::vector<bool>(5, false)));
    EXPECT_EQ(SeleccionInvertida(lineas, ninguna), todas);
}

TEST(CabezasNombres, HeadNamesAreKeptAsTheFieldListHoldsThem) {
    // TABs become the spaces the list shows; a run longer than the list holds is refused.
    const std::pair<QString, std::optional<QString>> casos[] = {
        {QStringLiteral("Nro"), QStringLiteral("Nro")},
        {QStringLiteral("A\tB"), QStringLiteral("A      B")},
        {QString(32767, u'x'), QString(32767, u'x')},
        {QString(32768, u'x'), std::nullopt},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(NombreParaLista(caso.first), caso.second) << caso.first.left(10).toStdString();
    }
}
