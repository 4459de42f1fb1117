/*
 * Tests for the project reader: LeerArchivoProyecto turns an IniFile or a path into a
 * DescripcionTrabajo, and helpers read counts, table rows, field names, saved marks and project
 * numbers. Most tests build INI text in memory through desdeTexto or leerNumerico; others read
 * test data files or files written into a CarpetaTemporal. Each test then checks the job and its
 * lectura state, which records damage, head load errors and what was stored. The fixture sets a
 * Spanish number locale around every test, so the comma is the local decimal separator. One test
 * writes the job back with ConstruirArchivoProyecto to check that texts survive the round trip.
 */
#include "core/proyecto/LectorProyecto.h"
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/proyecto/MarcasProyecto.h"
#include "core/proyecto/NumerosProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "support/CarpetaTemporal.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class LectorProyecto : public ::testing::Test {
protected:
    // Spanish number locale makes the comma the local separator; ProjectNumbersWithEitherSeparator
    // switches locale mid-test, and TearDown restores it so no later test inherits either setting.
    void SetUp() override { setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { restaurarLocaleNumeros(); }
};

// Builds an IniFile from in-memory text so tests need no file on disk.
IniFile desdeTexto(const QString& texto) {
    IniFile ini;
    ini.cargarTexto(texto);
    return ini;
}

// Example: leerNumerico("Sentido=True") reads
// "[General]\nTipo=Numerico\nCabezas=1\nSentido=True\n[0]\nNombre=a\n"; general lands inside
// [General], resto lands inside section [0].
DescripcionTrabajo leerNumerico(const QString& general, const QString& resto = QString()) {
    return LeerArchivoProyecto(desdeTexto(QStringLiteral("[General]\nTipo=Numerico\nCabezas=1\n") + general +
                                          QStringLiteral("\n[0]\nNombre=a\n") + resto));
}

} // namespace

// Reads a stored numeric project and checks heads, positions, the copies head and the macro
// values, which stay as text such as "1,5".
TEST_F(LectorProyecto, GoldenNumericFileReadsAsWritten) {
    const DescripcionTrabajo t = LeerArchivoProyecto(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
    ASSERT_EQ(t.cabezas.size(), 3u);
    EXPECT_EQ(t.lectura.cabezasEsperadas, 3);
    EXPECT_EQ(t.cabezas[0]->reemplazo(), QStringLiteral(" ")); // "|" is a fill of one blank
    EXPECT_EQ(t.cabezas[0]->texAntes(), QStringLiteral("N\u00BA "));
    EXPECT_DOUBLE_EQ(t.cabezas[0]->posX(), 12.5);
    EXPECT_DOUBLE_EQ(t.cabezas[1]->posY(), -3.25);
    EXPECT_EQ(t.cabezas[1]->textDespues(), QStringLiteral(" fin"));
    EXPECT_EQ(t.cabezas[2]->nombre(), kNombreEspecial);
    EXPECT_EQ(t.cabezas[2]->Especial(), QStringLiteral("|ORIGINAL|DUPLICADO"));
    EXPECT_EQ(t.general.macroOpcion, 1);                   // "Macro Opción", with its 0xF3 byte
    EXPECT_EQ(t.general.macroPosX, QStringLiteral("1,5")); // "Macro Posición X"
    EXPECT_EQ(t.general.macroTextoAntes, QStringLiteral("Lote "));
}

// An older file whose values sit in [Num]; values that cannot be used are left unset instead of
// marking the file damaged.
TEST_F(LectorProyecto, OlderFileFallsBackToNumSectionAndSkipsUnusableValues) {
    const DescripcionTrabajo t = LeerArchivoProyecto(rutaDatosPrueba(QStringLiteral("proyectos/antiguo.vqz")));
    EXPECT_FALSE(t.lectura.danado);
    EXPECT_EQ(t.tipo, kTipoNumerico);
    EXPECT_EQ(t.general.cabezas.texto(), QStringLiteral("2"));
    EXPECT_EQ(t.general.paginas.texto(), QStringLiteral("5"));
    EXPECT_TRUE(t.sentido);              // any letter case
    EXPECT_FALSE(t.general.modoSerie);   // "serie" is not "Serie"
    EXPECT_FALSE(t.general.macroTipo);   // 7 is no series type
    EXPECT_EQ(t.general.macroOpcion, 2); // a word: before and after
    EXPECT_EQ(t.general.macroPosX, QStringLiteral("3,5"));
    EXPECT_FALSE(t.general.macroPosY);
    EXPECT_FALSE(t.general.macroIncremento);
    EXPECT_FALSE(t.general.cifrasPrimera); // empty
    ASSERT_EQ(t.cabezas.size(), 2u);
    EXPECT_FALSE(t.lectura.errorCabezas.has_value());
    EXPECT_EQ(t.cabezas[0]->texAntesMacro(), QStringLiteral("A "));
    EXPECT_EQ(t.cabezas[0]->textDespuesMacro(), QStringLiteral(" Z"));
    EXPECT_EQ(t.cabezas[0]->reemplazo(), QStringLiteral(" "));
    EXPECT_EQ(t.cabezas[0]->cifras(), 4); // an empty Cifras keeps the new head's count
    EXPECT_EQ(t.cabezas[1]->min(), 5);
    EXPECT_EQ(t.cabezas[1]->max(), 9);
}

// Whole numbers 0 to 2 are kept; fractions, words and an absent key give 2, while whole numbers
// outside 0..2 give no value.
TEST_F(LectorProyecto, MacroOptionCases) {
    struct Caso {
        const char* linea;
        std::optional<int> esperado;
    };
    const Caso casos[] = {
        {"Macro Opci\u00F3n=0", 0},
        {"Macro Opci\u00F3n=1", 1},
        {"Macro Opci\u00F3n=2", 2},
        {"Macro Opci\u00F3n=1,6", 2},
        {"Macro Opci\u00F3n=0,4", 2},
        {"Macro Opci\u00F3n=7", std::nullopt},
        {"Macro Opci\u00F3n=-1", std::nullopt},
        {"Macro Opci\u00F3n=99999999", std::nullopt},
        {"Macro Opci\u00F3n=palabra", 2},
        {"", 2},
        {"MACRO OPCI\u00D3N=1", 1}, // names match without regard to case, accents too
    };
    // The line is streamed into the failure message so the failing case is named.
    for (const Caso& c : casos) {
        EXPECT_EQ(leerNumerico(QString::fromUtf8(c.linea)).general.macroOpcion, c.esperado) << c.linea;
    }
}

// Only the English or Spanish true words give true, in any letter case; "1", empty and a missing
// key give false.
TEST_F(LectorProyecto, SentidoWords) {
    const std::pair<const char*, bool> casos[] = {
        {"True", true},   {"true", true},   {"Verdadero", true}, {"VERDADERO", true},
        {"False", false}, {"Falso", false}, {"1", false},        {"", false},
    };
    for (const auto& [valor, esperado] : casos) {
        EXPECT_EQ(leerNumerico(QStringLiteral("Sentido=") + QString::fromUtf8(valor)).sentido, esperado) << valor;
    }
    EXPECT_FALSE(leerNumerico(QString()).sentido);
}

// An unknown or missing Tipo marks the job damaged, yet [General] values are still read; a missing
// path gives existe false and an empty comment.
TEST_F(LectorProyecto, KindsAndDamagedFiles) {
    EXPECT_TRUE(LeerArchivoProyecto(desdeTexto("[General]\nTipo=Bogus\nComentario=c\n")).lectura.danado);
    const DescripcionTrabajo sinTipo = LeerArchivoProyecto(desdeTexto("[General]\nComentario=c\nSalto=2\n"));
    EXPECT_TRUE(sinTipo.lectura.danado);
    EXPECT_EQ(sinTipo.general.comentario, QStringLiteral("c")); // read before the kind is looked at
    EXPECT_EQ(sinTipo.general.salto.texto(), QStringLiteral("2"));
    EXPECT_EQ(LeerArchivoProyecto(desdeTexto("[General]\nTipo=TEXTO\n")).tipo, kTipoTexto);
    const DescripcionTrabajo falta = LeerArchivoProyecto(QStringLiteral("/no/such/lista.vqz"));
    EXPECT_FALSE(falta.lectura.existe);
    EXPECT_EQ(falta.general.comentario, QString());
}

// Files are written with CRLF line ends; the kind comes from the content, so the .wqz name with
// Tipo=texto still classifies as Texto.
TEST_F(LectorProyecto, KindForTheOpenCheck) {
    CarpetaTemporal dir;
    const auto clase = [&](const char* nombre, const char* contenido) {
        return ClasificarArchivoProyecto(LeerArchivoProyecto(dir.escribir(nombre, contenido)));
    };
    // A path that was never written classifies as NoExiste, not as SinTipo.
    EXPECT_EQ(ClasificarArchivoProyecto(LeerArchivoProyecto(dir.ruta("no.vqz"))), ClaseArchivoProyecto::NoExiste);
    EXPECT_EQ(clase("a.vqz", "[General]\r\nTipo=Numerico\r\n"), ClaseArchivoProyecto::Numerico);
    EXPECT_EQ(clase("b.wqz", "[General]\r\nTipo=texto\r\n"), ClaseArchivoProyecto::Texto);
    // Older files keep the kind in [Num]; [General] wins when both have one.
    EXPECT_EQ(ClasificarArchivoProyecto(LeerArchivoProyecto(rutaDatosPrueba(QStringLiteral("proyectos/antiguo.vqz")))),
              ClaseArchivoProyecto::Numerico);
    EXPECT_EQ(clase("d.vqz", "[Num]\r\nTipo=Numerico\r\n[General]\r\nTipo=Otro\r\n"),
              ClaseArchivoProyecto::Desconocido);
    // A Tipo that is neither kind is Desconocido, while no Tipo at all is SinTipo.
    EXPECT_EQ(clase("c.vqz", "[General]\r\nTipo=Otro\r\n"), ClaseArchivoProyecto::Desconocido);
    EXPECT_EQ(clase("e.vqz", "[General]\r\nCabezas=1\r\n"), ClaseArchivoProyecto::SinTipo);
}

// With no Cabezas or Paginas key, both counts come back as the text "1".
TEST_F(LectorProyecto, CountsDefaultToOne) {
    const CantidadesProyecto c = LeerCantidadesProyecto(desdeTexto("[General]\nTipo=Numerico\n"));
    EXPECT_EQ(c.cabezas, QStringLiteral("1"));
    EXPECT_EQ(c.paginas, QStringLiteral("1"));
}

// The copies head is appended after the numbered heads, so Cabezas=2 with an ESPECIAL section
// gives three.
TEST_F(LectorProyecto, HeadsCountWithCopiesHead) {
    const DescripcionTrabajo t = LeerArchivoProyecto(desdeTexto(
        "[General]\nTipo=Numerico\nCabezas=2\n[0]\nNombre=a\n[1]\nNombre=b\n[ESPECIAL]\nNombre=<ESPECIAL>\nMax=2\n"));
    ASSERT_EQ(t.cabezas.size(), 3u);
    EXPECT_EQ(t.cabezas[2]->nombre(), kNombreEspecial);
    EXPECT_EQ(t.cabezas[2]->max(), 2);
}

// Copies count is Max plus one: Max=2 gives 3, Max=0 or a negative Max gives 1; labels split
// Especial on "|", keeping the empty piece before the first bar.
TEST_F(LectorProyecto, CopiesOfTheCopiesHead) {
    struct Caso {
        const char* especial; // the ESPECIAL section's keys after its Nombre, or null for none
        int cantidad;
        QStringList etiquetas;
    };
    const Caso casos[] = {
        {nullptr, 1, {}},
        {"Max=2\nEspecial=|ORIGINAL|DUPLICADO\n", 3, {"", "ORIGINAL", "DUPLICADO"}},
        {"Max=0\n", 1, {""}},
        {"Max=-3\nEspecial=|A\n", 1, {"", "A"}},
        {"Max=12\nEspecial=|A|B\n", 10, {"", "A", "B"}}, // out of range: the load stops after the max
    };
    for (const Caso& c : casos) {
        QString archivo = QStringLiteral("[General]\nTipo=Numerico\nCabezas=1\n[0]\nNombre=a\n");
        if (c.especial)
            archivo += QStringLiteral("[ESPECIAL]\nNombre=<ESPECIAL>\n") + QString::fromUtf8(c.especial);
        // Each case builds a one-head numeric file and appends the ESPECIAL section only when the
        // case has one.
        const DescripcionTrabajo t = LeerArchivoProyecto(desdeTexto(archivo));
        EXPECT_EQ(t.copias.cantidad, c.cantidad) << qPrintable(archivo);
        EXPECT_EQ(t.copias.etiquetas, c.etiquetas) << qPrintable(archivo);
        // Asking for a label past the end returns an empty string instead of failing.
        EXPECT_EQ(t.copias.etiqueta(c.cantidad + 5), QString()) << "a missing label is empty";
    }
}

// Loading heads stops at the first value of the wrong type or range; heads read whole before it
// stay, and errorCabezas keeps the error number.
TEST_F(LectorProyecto, LoadingStopsAtTheFirstUnusableValue) {
    struct Caso {
        const char* archivo;
        std::size_t cabezas;
        int error;
    };
    // Third case: head 0 is kept though section [0] is absent, and head 1 stops on Grados=40000
    // with an overflow.
    const Caso casos[] = {
        {"[General]\nTipo=Numerico\n[0]\nNombre=a\n", 0, ErrorEjecucion::TiposNoCoinciden}, // no count at all
        // The heads read whole before the value stay; the one it stopped in does not.
        {"[General]\nTipo=Numerico\nCabezas=2\n[0]\nMax=x\n[1]\nMax=2\n", 0, ErrorEjecucion::TiposNoCoinciden},
        {"[General]\nTipo=Numerico\nCabezas=2\n[1]\nGrados=40000\n", 1, ErrorEjecucion::Desbordamiento},
        {"[General]\nTipo=Numerico\nCabezas=1\n[0]\nCifras=cuatro\n", 0, ErrorEjecucion::TiposNoCoinciden},
        {"[General]\nTipo=Numerico\nCabezas=1\n[ESPECIAL]\nNombre=<ESPECIAL>\nMax=x\n", 1,
         ErrorEjecucion::TiposNoCoinciden},
        // A copies head read whole stays, though no copies option answers its max.
        {"[General]\nTipo=Numerico\nCabezas=1\n[ESPECIAL]\nNombre=<ESPECIAL>\nMax=12\n", 2,
         ErrorEjecucion::FueraDeIntervalo},
    };
    for (const Caso& c : casos) {
        const DescripcionTrabajo t = LeerArchivoProyecto(desdeTexto(QString::fromUtf8(c.archivo)));
        EXPECT_EQ(t.cabezas.size(), c.cabezas) << c.archivo;
        // ASSERT ends the test here, since the next line dereferences errorCabezas.
        ASSERT_TRUE(t.lectura.errorCabezas.has_value()) << c.archivo;
        EXPECT_EQ(t.lectura.errorCabezas->numero(), c.error) << c.archivo;
    }
}

// The counts announce 99999 by 9999 cells, but only the two cells in the file are stored.
TEST_F(LectorProyecto, ATableTheCountsAnnounceCostsOnlyTheCellsTheFileHolds) {
    const DescripcionTrabajo t = LeerArchivoProyecto(rutaDatosPrueba(QStringLiteral("proyectos/limites.wqz")));
    ASSERT_TRUE(t.esTexto());
    EXPECT_EQ(t.filas.filas(), 99999);
    EXPECT_EQ(t.filas.columnas(), 9999);
    EXPECT_EQ(t.filas.celdasGuardadas(), 2);
    EXPECT_EQ(t.filas.texto(0, 1), QStringLiteral("b"));
}

// Rows come from "fila N" keys, one-based, split on backslashes, and are fitted to 3 columns and 5
// rows.
TEST_F(LectorProyecto, TableRows) {
    const IniFile ini = desdeTexto("[Grid]\nfila 1=a\\b\\c\nfila 2=x\nfila 3=\nfila 5=1\\2\\3\\4\\5\n");
    const auto filas = LeerFilasTabla(ini, 3, 5);
    ASSERT_EQ(filas.filas(), 5);
    EXPECT_EQ(filas.fila(0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(filas.fila(1), (QStringList{"x", "", ""}));
    EXPECT_EQ(filas.fila(2), (QStringList{"", "", ""}));
    EXPECT_EQ(filas.fila(3), (QStringList{"", "", ""}));    // a missing row stays empty, not "Vacio"
    EXPECT_EQ(filas.fila(4), (QStringList{"1", "2", "5"})); // the last column keeps the row's last cell
    // Stored cells: a, b, c, x, then 1, 2, 5, which is 7; padding blanks are not counted.
    EXPECT_EQ(filas.celdasGuardadas(), 7);                  // empty cells are not stored
}

// Names come from sections 0..n-1 plus ESPECIAL when present; a numbered section without Nombre
// gives no list at all.
TEST_F(LectorProyecto, FieldNames) {
    const IniFile bien = desdeTexto("[0]\nNombre=a\n[1]\nNombre=b\n[ESPECIAL]\nNombre=<ESPECIAL>\n");
    EXPECT_EQ(LeerNombresCampos(bien, 2), (QStringList{"a", "b", "<ESPECIAL>"}));
    EXPECT_FALSE(LeerNombresCampos(desdeTexto("[0]\nNombre=a\n[1]\nMin=1\n"), 2).has_value());
}

// Either separator is read as decimal; in "1.234,5" the dot groups thousands, while "1,2,3" is
// rejected and outer spaces are trimmed.
TEST_F(LectorProyecto, ProjectNumbersWithEitherSeparator) {
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"12,5", 12.5},  {"12.5", 12.5},      {"-3,25", -3.25},      {"7", 7.0},         {" 2,5 ", 2.5},
        {"1e+20", 1e20}, {"1.234,5", 1234.5}, {"abc", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt},
        {"1E+15", 1e15}, {"1E-05", 1e-5},     {"1,5E-07", 1.5e-7},   {"1e-05", 1e-5},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(NumeroDeProyecto(QString::fromUtf8(texto)), esperado) << texto;
    }
    // Under a US locale the comma is still read as a decimal separator.
    setLocaleNumeros(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(NumeroDeProyecto(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(NumeroDeProyecto(QStringLiteral("12.5")), 12.5);
}

// Plain numbers are read without a locale; they must give the very double the C locale reads.
TEST_F(LectorProyecto, PlainProjectNumbersReadAsTheCLocaleReadsThem) {
    const char* casos[] = {"0",
                           "-0",
                           "0,0",
                           "-0.0",
                           "007",
                           "12.5",
                           "-3,25",
                           "0.1",
                           "0,3",
                           "1e5",
                           "+4",
                           ".5",
                           "5.",
                           "-",
                           "1.7976931348623157",
                           "123456789012345678901234567890",
                           "2.2250738585072014",
                           "9007199254740993",
                           "0.30000000000000004441",
                           "-987654,321"};
    for (const char* texto : casos) {
        QString c = QString::fromLatin1(texto);
        // The expected value is what the C locale reads once the comma becomes a dot.
        c.replace(u',', u'.');
        bool ok = false;
        const double esperado = QLocale::c().toDouble(c, &ok);
        const std::optional<double> leido = NumeroDeProyecto(QString::fromLatin1(texto));
        // A value must exist when the C locale parses the text or when EsNumerico accepts it.
        ASSERT_EQ(leido.has_value(), ok || EsNumerico(QString::fromLatin1(texto))) << texto;
        if (ok) {
            EXPECT_EQ(*leido, esperado) << texto;
            // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is compared separately.
            EXPECT_EQ(std::signbit(*leido), std::signbit(esperado)) << texto;
        }
    }
}

// PosX or PosY that do not parse become 0 and set no error; "1,5" still reads as 1.5.
TEST_F(LectorProyecto, PositionsThatAreNoNumberDoNotStopTheLoad) {
    const DescripcionTrabajo t = LeerArchivoProyecto(
        desdeTexto("[General]\nTipo=Numerico\nCabezas=2\n[0]\nNombre=a\nPosX=12.5\nPosY=lejos\n[1]\nNombre=b\n"
                   "[ESPECIAL]\nNombre=<ESPECIAL>\nPosX=x\nPosY=1,5\n"));
    EXPECT_FALSE(t.lectura.errorCabezas.has_value());
    ASSERT_EQ(t.cabezas.size(), 3u);
    EXPECT_DOUBLE_EQ(t.cabezas[0]->posX(), 12.5);
    EXPECT_DOUBLE_EQ(t.cabezas[0]->posY(), 0);
    EXPECT_DOUBLE_EQ(t.cabezas[2]->posX(), 0);
    EXPECT_DOUBLE_EQ(t.cabezas[2]->posY(), 1.5);
}

// The heads count is fitted into range without an error: -3 gives 0, 2,6 rounds to 3 and 20000
// stops at 9999.
TEST_F(LectorProyecto, HeadsCountIsBroughtIntoRange) {
    const std::pair<const char*, std::size_t> casos[] = {{"-3", 0}, {"2,6", 3}, {"0", 0}, {"20000", 9999}};
    for (const auto& [cuenta, cabezas] : casos) {
        const DescripcionTrabajo t = LeerArchivoProyecto(
            desdeTexto(QStringLiteral("[General]\nTipo=Numerico\nCabezas=") + QString::fromUtf8(cuenta)));
        EXPECT_FALSE(t.lectura.errorCabezas.has_value()) << cuenta;
        EXPECT_EQ(t.cabezas.size(), cabezas) << cuenta;
    }
}

// What step 1 takes from a file besides the job: the field names and the counts a changed box goes back to.
TEST_F(LectorProyecto, FieldListAndStoredCounts) {
    struct Caso {
        const char* archivo;
        int propios;
        QStringList nombres;
        bool especial;
        std::optional<QString> cabezas; // [Num] first
        std::optional<QString> paginas;
    };
    const Caso casos[] = {
        {"[General]\nCabezas=2\nPaginas=40\n[0]\nNombre=a\n[1]\nNombre=b\n[2]\nNombre=c\n",
         2,
         {"a", "b"},
         false,
         "2",
         "40"},
        {"[Num]\nupCabezas=3\n[General]\nCabezas=5\nPaginas=40\n[0]\nNombre=a\n", 5, {"a"}, false, "3", "40"},
        // A count that is no number gives way to the other place, then to the names in a row.
        {"[General]\nCabezas=x\n[Num]\nupCabezas=1\n[0]\nNombre=a\n[1]\nNombre=b\n", 1, {"a"}, false, "1", {}},
        {"[General]\nCabezas=-1\n[0]\nNombre=a\n[1]\nNombre=b\n[3]\nNombre=d\n", 2, {"a", "b"}, false, "-1", {}},
        {"[0]\nNombre=a\n[ESPECIAL]\nNombre=<ESPECIAL>\n", 1, {"a"}, true, {}, {}},
    };
    for (const Caso& c : casos) {
        // Only the lectura state is checked; the heads themselves are not.
        const EstadoLectura l = LeerArchivoProyecto(desdeTexto(QString::fromUtf8(c.archivo))).lectura;
        EXPECT_EQ(l.camposPropios, c.propios) << c.archivo;
        EXPECT_EQ(l.nombresCampos, c.nombres) << c.archivo;
        EXPECT_EQ(l.especial, c.especial) << c.archivo;
        EXPECT_EQ(l.cabezasGuardadas, c.cabezas) << c.archivo;
        EXPECT_EQ(l.paginasGuardadas, c.paginas) << c.archivo;
    }
}

// MarcasGuardadas splits on "|" and drops the text before the first bar; "S" gives Si, "N" gives
// No, and any other piece, lower case and empty included, gives Otra.
TEST_F(LectorProyecto, SavedMarks) {
    using M = MarcaGuardada;
    const std::pair<const char*, std::vector<M>> casos[] = {
        {"|S|N|S", {M::Si, M::No, M::Si}},
        {"x|N||s|S", {M::No, M::Otra, M::Otra, M::Si}}, // before the first "|" is no mark
        {"|S|", {M::Si, M::Otra}},
        {"|S|NN|N|", {M::Si, M::Otra, M::No, M::Otra}},
        {"||S||", {M::Otra, M::Si, M::Otra, M::Otra}},
        {"|", {M::Otra}},
        {"S|N", {M::No}},
        {"Vacio", {}},
        {"", {}},
    };
    for (const auto& [texto, marcas] : casos) {
        EXPECT_EQ(MarcasGuardadas(QString::fromUtf8(texto)), marcas) << texto;
    }
    // In a text job the [Grid] check key feeds the job's marks.
    EXPECT_EQ(LeerArchivoProyecto(desdeTexto("[General]\nTipo=Texto\n[Grid]\ncheck=|N|S\n")).marcas,
              (std::vector<M>{M::No, M::Si}));
}

// Paginas=4 limits the counted rows, so fila 5 is skipped; counts are per row as written, while
// the table keeps 3 columns.
TEST_F(LectorProyecto, CellsPerRowOfATextTable) {
    const DescripcionTrabajo t = LeerArchivoProyecto(
        desdeTexto("[General]\nTipo=Texto\nCabezas=3\nPaginas=4\n[Grid]\nfila 1=a\\b\\c\nfila 2=x\nfila 3=\n"
                   "fila 4=1\\2\\3\\4\\5\nfila 5=z\n"));
    EXPECT_EQ(t.lectura.celdasPorFila, (std::vector<int>{3, 1, 0, 5}));
    EXPECT_EQ(t.filas.fila(3), (QStringList{"1", "2", "5"}));
}

// Counts and step go through the job as numbers; each comes back to the file as the text it was read from.
TEST_F(LectorProyecto, CountsAndStepAreWrittenBackAsRead) {
    const char* const valores[] = {"2", "007", "+3", "2,5", "-0", "1e10", "99999999999", "abc", ""};
    for (const char* v : valores) {
        SCOPED_TRACE(v);
        const QString texto = QString::fromUtf8(v);
        const DescripcionTrabajo t = LeerArchivoProyecto(desdeTexto(QStringLiteral("[General]\nTipo=Texto\nCabezas=") +
                                                                    texto + QStringLiteral("\nPaginas=") + texto +
                                                                    QStringLiteral("\nSalto=") + texto + "\n"));
        // The "?" default shows a missing key, which an empty default could not tell apart from
        // the empty case.
        const IniFile escrito = ConstruirArchivoProyecto(t);
        for (const char* clave : {"Cabezas", "Paginas", "Salto"}) {
            EXPECT_EQ(escrito.valor(QStringLiteral("General"), QString::fromUtf8(clave), QStringLiteral("?")), texto)
                << clave;
        }
    }
    // Cifras keeps both the text "007" and the value 7.
    const DescripcionTrabajo cifras = leerNumerico(QString(), QStringLiteral("Cifras=007\n"));
    ASSERT_TRUE(cifras.general.cifrasPrimera);
    EXPECT_EQ(cifras.general.cifrasPrimera->texto(), QStringLiteral("007"));
    EXPECT_EQ(cifras.general.cifrasPrimera->valor(), 7);
}
