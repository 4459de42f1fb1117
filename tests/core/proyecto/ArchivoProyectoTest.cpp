/*
 * Checks that project files are written and read correctly. Jobs built in memory are written with
 * EscribirArchivoProyecto and compared byte for byte with golden files, and with the Windows-1252
 * encoding of the INI text that ConstruirArchivoProyecto builds. They are then read back with
 * LeerArchivoProyecto and probed for section and key order, value encoding, quoting of table rows
 * and save failures. The fixture fixes the number locale to Spanish (Spain) around each test and
 * gives each test its own temporary folder. trabajoNumerico and trabajoTexto build the two base
 * jobs the tests change.
 */
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/MarcasProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

class ArchivoProyecto : public ::testing::Test {
protected:
    // The golden files hold decimals with a comma, as PosX=12,5 is checked further down, so the
    // written bytes depend on this locale.
    void SetUp() override { setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain)); }
    // Restores the number locale so later tests in the same process do not inherit the Spanish
    // formatting.
    void TearDown() override { restaurarLocaleNumeros(); }
    CarpetaTemporal dir;
};

// Builds a numeric head with the given name and range, step 1, fill "0" and 4 digits; callers then
// change only what differs from these.
CabezaPtr cabeza(const QString& nombre, int32_t min, int32_t max) {
    CabezaPtr c = NuevaCabezaVacia();
    c->setNombre(nombre);
    c->setMin(min);
    c->setMax(max);
    c->setSalto(1);
    c->setReemplazo(QStringLiteral("0"));
    c->setCifras(4);
    return c;
}

// The numeric job the golden file numerico.vqz holds.
DescripcionTrabajo trabajoNumerico() {
    DescripcionTrabajo t;
    t.tipo = kTipoNumerico;
    t.sentido = true;
    AjustesGenerales& g = t.general;
    g.modoSerie = true;
    g.macroTipo = 0;
    g.macroValorInicial = QStringLiteral("A");
    g.macroTextoAntes = QStringLiteral("Lote ");
    g.macroTextoDespues = QString();
    g.macroIncremento = QStringLiteral("1");
    g.macroOpcion = 1;
    // Kept as text with a comma; the round trip expects "1,5" back unchanged.
    g.macroPosX = QStringLiteral("1,5");
    g.macroPosY = QStringLiteral("2");
    g.macroIncX = QStringLiteral("0");
    g.macroIncY = QStringLiteral("0");
    // Counts are parsed from text, as they would be from a file; the round trip reads "2" and "3"
    // back through texto().
    g.cabezas.leer(QStringLiteral("2"));
    g.paginas.leer(QStringLiteral("3"));
    g.comentario = QStringLiteral("Prueba de lote");
    g.salto.leer(QStringLiteral("1"));
    CabezaPtr c0 = cabeza(QStringLiteral("Campo1"), 1, 3);
    c0->setGrados(90);
    c0->setPosX(12.5);
    c0->setTexAntes(QStringLiteral("N\u00BA "));
    c0->setReemplazo(QStringLiteral(" "));
    CabezaPtr c1 = cabeza(QStringLiteral("Campo2"), 100, 102);
    c1->setPosY(-3.25);
    c1->setTextDespues(QStringLiteral(" fin"));
    c1->setTexMacro(QStringLiteral("X"));
    c1->setCifras(6);
    // The copies head goes last. The round trip compares it without fill, digits, series text or
    // step, and the section test expects no salto key for it.
    CabezaPtr e = cabeza(kNombreEspecial, 1, 1);
    e->setSalto(0);
    // Labels are each led by a bar, the form CadenaCopias produces.
    e->setEspecial(QStringLiteral("|ORIGINAL|DUPLICADO"));
    t.cabezas = {c0, c1, e};
    // Six marks as text; the round trip compares them through MarcasGuardadas, not as raw text.
    t.check = TextoMarcas({true, false, true, true, true, false});
    return t;
}

// A text job with two heads holding only names, and a two-by-two table whose second row starts
// with an empty cell.
DescripcionTrabajo trabajoTexto() {
    DescripcionTrabajo t;
    t.tipo = kTipoTexto;
    t.cabezasNumericas = false;
    t.general.cabezas.leer(QStringLiteral("2"));
    t.general.paginas.leer(QStringLiteral("2"));
    CabezaPtr a = NuevaCabezaVacia();
    a->setNombre(QStringLiteral("Nombre"));
    CabezaPtr b = NuevaCabezaVacia();
    b->setNombre(QStringLiteral("Ciudad"));
    t.cabezas = {a, b};
    t.filas = TablaTextos({{QStringLiteral("a"), QStringLiteral("b")}, {QString(), QStringLiteral("d")}});
    // Two marks in the bar-led text form.
    t.check = QStringLiteral("|S|S");
    return t;
}

// posX and posY go through EXPECT_DOUBLE_EQ, so a value written as "12,5" and parsed back passes
// within a few units in the last place.
void esperarMismaCabeza(const ClsCabezas& a, const ClsCabezas& b, bool especial) {
    EXPECT_EQ(a.nombre(), b.nombre());
    EXPECT_EQ(a.min(), b.min());
    EXPECT_EQ(a.max(), b.max());
    EXPECT_EQ(a.Grados(), b.Grados());
    EXPECT_DOUBLE_EQ(a.posX(), b.posX());
    EXPECT_DOUBLE_EQ(a.posY(), b.posY());
    EXPECT_EQ(a.texAntes(), b.texAntes());
    EXPECT_EQ(a.textDespues(), b.textDespues());
    EXPECT_EQ(a.Especial(), b.Especial());
    if (!especial) { // the copies head's fill, digits and series text are written but never read back
        EXPECT_EQ(a.texMacro(), b.texMacro());
        EXPECT_EQ(a.reemplazo(), b.reemplazo());
        EXPECT_EQ(a.cifras(), b.cifras());
        EXPECT_EQ(a.salto(), b.salto());
    }
}

} // namespace

// Any change to key order, spelling, number format or line ends in the writer breaks this test, so
// a deliberate format change needs a new golden file.
TEST_F(ArchivoProyecto, NumericJobIsWrittenByteForByteAsTheGoldenFile) {
    const QString ruta = dir.ruta(QStringLiteral("lista.vqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(trabajoNumerico(), ruta));
    EXPECT_EQ(leerArchivo(ruta), leerArchivo(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz"))));
}

TEST_F(ArchivoProyecto, TextJobIsWrittenByteForByteAsTheGoldenFile) {
    const QString ruta = dir.ruta(QStringLiteral("lista.wqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(trabajoTexto(), ruta));
    // The extension differs from the numeric job's, but the comparison is by bytes alone.
    EXPECT_EQ(leerArchivo(ruta), leerArchivo(rutaDatosPrueba(QStringLiteral("proyectos/texto.wqz"))));
}

TEST_F(ArchivoProyecto, RowsWrittenOneAtATimeGiveTheBytesOfTheWholeFile) {
    // Several blocks of rows, line breaks inside cells and characters outside the code page.
    DescripcionTrabajo t = trabajoTexto();
    // 6000 rows of 40 columns. Every other row gets one long cell in a column that moves with r,
    // so the file passes 1 MiB, as checked below.
    t.filas = TablaTextos(6000, 40);
    for (int r = 0; r < 6000; r += 2) {
        // Each such cell holds a CR LF pair and characters outside Windows-1252. The streamed
        // writer must replace and flatten them exactly as the in-memory text does once it is
        // encoded.
        t.filas.setTexto(r, r % 40, QStringLiteral("fila %1 \u20AC\u4E2D\r\nsigue").arg(r) + QString(400, u'x'));
    }
    // A line feed inside the marks is another value the two paths must treat the same way.
    t.check = QStringLiteral("|S\n|N");
    const QString ruta = dir.ruta(QStringLiteral("grande.wqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(t, ruta));
    const QByteArray escrito = leerArchivo(ruta);
    // 1 << 20 is 1,048,576 bytes; this confirms the file really spans many rows written one at a
    // time.
    EXPECT_GT(escrito.size(), 1 << 20);
    EXPECT_EQ(escrito, codificarWindows1252(ConstruirArchivoProyecto(t).texto()));
}

// The file is written straight to bytes; it must hold what the file built key by key holds, for the
// values that ask most of it.
TEST_F(ArchivoProyecto, WrittenBytesAreThoseOfTheFileBuiltInMemory) {
    const QString ruta = dir.ruta(QStringLiteral("raro.vqz"));
    // Every case writes to the same path, so each one also overwrites the file of the previous
    // case; caso names the failing case.
    const auto comparar = [&](const DescripcionTrabajo& t, const char* caso) {
        ASSERT_TRUE(EscribirArchivoProyecto(t, ruta)) << caso;
        EXPECT_EQ(leerArchivo(ruta), codificarWindows1252(ConstruirArchivoProyecto(t).texto())) << caso;
    };
    DescripcionTrabajo t = trabajoNumerico();
    // The name mixes a CR LF pair, characters outside the code page and one outside the basic
    // plane, which is a surrogate pair in UTF-16.
    t.cabezas[0]->setNombre(QStringLiteral("l\u00EDnea\r\ncortada \u20AC \u4E2D \U0001F600"));
    t.cabezas[0]->setTexMacro(QStringLiteral("  blancos  "));
    // Negative zero and 1e15 test the sign of zero and a large magnitude in the locale's number
    // text.
    t.cabezas[1]->setPosX(-0.0);
    t.cabezas[1]->setPosY(1e15);
    // The comment holds line breaks and the characters INI syntax uses for keys, comments and
    // sections.
    t.general.comentario = QStringLiteral("a\nb\rc=d;[e]");
    // Marks long enough to go in pieces, with a character outside the basic plane on a piece's edge.
    t.check = QString((1 << 20) - 1, u'S') + QStringLiteral("\U0001F600|N\r\n|S");
    // The marks are 1,048,575 letters followed by a surrogate pair, so the pair's two halves sit
    // at offsets 1,048,575 and 1,048,576.
    comparar(t, "odd values");
    // Positions repeated, changed and signed from head to head (the writer keeps the last one's text),
    // and short values with a character beyond ASCII past their first letters.
    for (const double x : {12.5, 12.5, -12.5, 0.1 + 0.2, 1e-5, 0.0, -0.0, 1e300, 3.0}) {
        CabezaPtr c = NuevaCabezaVacia();
        // Each name carries the current head count, so no two added heads share a name.
        c->setNombre(QStringLiteral("posición %1").arg(t.cabezas.size()));
        c->setPosX(x);
        c->setPosY(-x);
        // The macro text is 32 characters whose last is beyond ASCII; the before text is 31
        // characters whose last is beyond ASCII.
        c->setTexMacro(QString(31, u'm') + QChar(0x20AC));
        c->setTexAntes(QString(30, u'a') + QStringLiteral("Ñ"));
        // Inserted before the last element so the copies head stays at the end.
        t.cabezas.insert(t.cabezas.end() - 1, c);
    }
    comparar(t, "positions from head to head");
    t.cabezas.push_back(t.cabezas.back()); // a second copies head rewrites the first one's keys
    comparar(t, "two copies heads");
    // A null CabezaPtr in the list; both paths must give the same bytes for it.
    t.cabezas.insert(t.cabezas.begin() + 1, CabezaPtr());
    comparar(t, "a missing head");
    // The same data again, with cabezasNumericas cleared as the text job clears it.
    t.cabezasNumericas = false;
    comparar(t, "names only");
}

TEST_F(ArchivoProyecto, NumericRoundTripGivesBackHeadsSettingsAndMarks) {
    const DescripcionTrabajo original = trabajoNumerico();
    const QString ruta = dir.ruta(QStringLiteral("lista.vqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(original, ruta));
    // Reading also fills lectura, whose flags below show a file that exists, is not damaged and
    // whose heads raised no error.
    const DescripcionTrabajo leido = LeerArchivoProyecto(ruta);
    EXPECT_TRUE(leido.lectura.existe);
    EXPECT_FALSE(leido.lectura.danado);
    EXPECT_FALSE(leido.lectura.errorCabezas.has_value());
    EXPECT_EQ(leido.tipo, kTipoNumerico);
    EXPECT_TRUE(leido.sentido);
    EXPECT_TRUE(leido.conEspecial());
    ASSERT_EQ(leido.cabezas.size(), original.cabezas.size());
    for (std::size_t i = 0; i < original.cabezas.size(); ++i) {
        esperarMismaCabeza(*leido.cabezas[i], *original.cabezas[i], i + 1 == original.cabezas.size());
    }
    const AjustesGenerales& g = leido.general;
    EXPECT_TRUE(g.modoSerie);
    EXPECT_EQ(g.macroTipo, 0);
    EXPECT_EQ(g.macroValorInicial, QStringLiteral("A"));
    EXPECT_EQ(g.macroTextoAntes, QStringLiteral("Lote "));
    EXPECT_EQ(g.macroOpcion, 1);
    EXPECT_EQ(g.macroPosX, QStringLiteral("1,5"));
    // trabajoNumerico never sets cifrasPrimera; after reading it holds "4", the digits cabeza()
    // gives c0.
    ASSERT_TRUE(g.cifrasPrimera);
    EXPECT_EQ(g.cifrasPrimera->texto(), QStringLiteral("4"));
    EXPECT_EQ(g.cabezas.texto(), QStringLiteral("2"));
    EXPECT_EQ(g.paginas.texto(), QStringLiteral("3"));
    EXPECT_EQ(g.comentario, QStringLiteral("Prueba de lote"));
    // Compared as MarcasGuardadas, the parsed form, since the file returns marks rather than the
    // check text.
    EXPECT_EQ(leido.marcas, MarcasGuardadas(original.check));
}

TEST_F(ArchivoProyecto, TextRoundTripGivesBackNamesTableAndMarks) {
    const DescripcionTrabajo original = trabajoTexto();
    const QString ruta = dir.ruta(QStringLiteral("lista.wqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(original, ruta));
    const DescripcionTrabajo leido = LeerArchivoProyecto(ruta);
    EXPECT_TRUE(leido.esTexto());
    // trabajoTexto leaves sentido at its default, and it reads back false.
    EXPECT_FALSE(leido.sentido);
    ASSERT_EQ(leido.cabezas.size(), 2u);
    EXPECT_EQ(leido.cabezas[0]->nombre(), QStringLiteral("Nombre"));
    EXPECT_EQ(leido.cabezas[1]->nombre(), QStringLiteral("Ciudad"));
    // The table must come back equal, including the empty first cell of row 2.
    EXPECT_EQ(leido.filas, original.filas);
    EXPECT_EQ(leido.marcas, MarcasGuardadas(original.check));
}

TEST_F(ArchivoProyecto, SectionsComeInWritingOrder) {
    IniFile ini = ConstruirArchivoProyecto(trabajoNumerico());
    // The order is General, one section per numbered head, ESPECIAL for the copies head, then
    // Grid. ESPECIAL starts with Nombre and has no salto key.
    EXPECT_EQ(ini.secciones(), (QStringList{"General", "0", "1", "ESPECIAL", "Grid"}));
    EXPECT_EQ(ini.claves(QStringLiteral("ESPECIAL")).first(), QStringLiteral("Nombre"));
    EXPECT_FALSE(ini.valor(QStringLiteral("ESPECIAL"), QStringLiteral("salto")).has_value());
    // The text form writes nothing for the copies head and only the name of the others.
    DescripcionTrabajo t = trabajoNumerico();
    t.tipo = kTipoTexto;
    t.cabezasNumericas = false;
    ini = ConstruirArchivoProyecto(t);
    EXPECT_EQ(ini.secciones(), (QStringList{"General", "0", "1", "Grid"}));
    EXPECT_EQ(ini.claves(QStringLiteral("0")), QStringList{"Nombre"});
    // The text form's General section keeps only these six keys, none of the series settings that
    // trabajoNumerico sets.
    EXPECT_EQ(ini.claves(QStringLiteral("General")),
              (QStringList{"Tipo", "Sentido", "Cabezas", "Paginas", "Comentario", "Salto"}));
}

TEST_F(ArchivoProyecto, ValuesAreEncodedForTheFile) {
    DescripcionTrabajo t = trabajoNumerico();
    // Set to false to check its spelling as "False".
    t.sentido = false;
    t.cabezas[0]->setTexAntes(QStringLiteral("Lote \u00FC\u20AC")); // a letter stays, a sign outside the set goes
    t.general.comentario = QStringLiteral("l\u00EDnea 1\r\nl\u00EDnea 2"); // must not add a line to the file
    // An empty check must still produce a check line with an empty value.
    t.check.clear();
    const IniFile ini = ConstruirArchivoProyecto(t);
    // Blanks are stored as bars: "Lote " becomes "Lote|" and c0's fill of one blank becomes "|",
    // while c1's "0" stays. The sign outside the set is dropped.
    EXPECT_EQ(ini.valor("0", "Antes"), QStringLiteral("Lote|\u00FC"));
    EXPECT_EQ(ini.valor("0", "Reemplazo"), QStringLiteral("|"));
    EXPECT_EQ(ini.valor("1", "Reemplazo"), QStringLiteral("0"));
    EXPECT_EQ(ini.valor("0", "PosX"), QStringLiteral("12,5"));
    EXPECT_EQ(ini.valor("General", "Sentido"), QStringLiteral("False"));
    // The CR LF became two blanks, so the value stays on one line.
    EXPECT_EQ(ini.valor("General", "Comentario"), QStringLiteral("l\u00EDnea 1  l\u00EDnea 2"));
    EXPECT_EQ(ini.valor("Grid", "check"), QString());
    // The empty check line still sits between CR LF ends.
    EXPECT_TRUE(ini.texto().contains(QStringLiteral("\r\ncheck=\r\n")));
}

TEST_F(ArchivoProyecto, TableRowsKeepEmptyCellsAndBackslashes) {
    DescripcionTrabajo t = trabajoTexto();
    t.filas = TablaTextos({{QStringLiteral("a"), QStringLiteral("b")}, {QString(), QStringLiteral("d")}});
    const IniFile ini = ConstruirArchivoProyecto(t);
    // Cells are joined with backslashes. Row 2's empty first cell leaves a leading backslash, so
    // "d" keeps column 1.
    EXPECT_EQ(ini.valor("Grid", "fila 1"), QStringLiteral("a\\b"));
    EXPECT_EQ(ini.valor("Grid", "fila 2"), QStringLiteral("\\d"));
    // Rows are keyed "fila N", counting from 1, and check follows them.
    EXPECT_EQ(ini.claves("Grid"), (QStringList{"fila 1", "fila 2", "check"}));
}

TEST_F(ArchivoProyecto, RowsThatWouldLoseTheirEdgesGoBetweenQuotesAndComeBackWhole) {
    DescripcionTrabajo t = trabajoTexto();
    t.filas = TablaTextos({{QStringLiteral("  a"), QStringLiteral("b")},
                           {QStringLiteral("x"), QStringLiteral("y\t")},
                           {QStringLiteral("\"q"), QStringLiteral("r\"")},
                           {QStringLiteral("'s'"), QString()},
                           {QStringLiteral("\"t"), QStringLiteral("u")},
                           {QStringLiteral("   "), QString()}});
    const IniFile ini = ConstruirArchivoProyecto(t);
    // Five of the six rows get quotes. The rows whose edges are blanks, a tab or matching quotes
    // are quoted; row 5, with only a leading quote, is checked below to go bare.
    EXPECT_EQ(ini.texto().count(QStringLiteral("=\"")), 5) << ini.texto().toStdString();
    const QString ruta = dir.ruta(QStringLiteral("bordes.wqz"));
    ASSERT_TRUE(EscribirArchivoProyecto(t, ruta));
    const QByteArray escrito = leerArchivo(ruta);
    EXPECT_EQ(escrito, codificarWindows1252(ini.texto()));
    // Row 1 keeps its two leading blanks inside the quotes.
    EXPECT_TRUE(escrito.contains("fila 1=\"  a\\b\"\r\n")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("fila 5=\"t\\u\r\n")) << "a lone quote needs none";
    // Paginas is raised to the row count so that all six rows are expected back.
    t.general.paginas.leer(QStringLiteral("6"));
    ASSERT_TRUE(EscribirArchivoProyecto(t, ruta));
    EXPECT_EQ(LeerArchivoProyecto(ruta).filas, t.filas);
}

TEST_F(ArchivoProyecto, SavingOverAnOldFileLeavesNoneOfItsSections) {
    // The old file has a section [7] the new job lacks; the save must replace the file, not merge
    // into it.
    const QString ruta = dir.escribir(QStringLiteral("lista.vqz"), "[General]\r\nTipo=Numerico\r\n[7]\r\nNombre=x\r\n");
    ASSERT_TRUE(EscribirArchivoProyecto(trabajoNumerico(), ruta));
    IniFile ini(ruta);
    ASSERT_TRUE(ini.cargar());
    EXPECT_FALSE(ini.tieneSeccion(QStringLiteral("7")));
}

TEST_F(ArchivoProyecto, FailedSaveReportsItAndLeavesTheOldFile) {
    QString error;
    // The folder "falta" is never created, so the save fails and fills error.
    EXPECT_FALSE(EscribirArchivoProyecto(trabajoNumerico(), dir.ruta(QStringLiteral("falta/lista.vqz")), &error));
    EXPECT_FALSE(error.isEmpty());
    // An empty path fails too, here with no error string passed.
    EXPECT_FALSE(EscribirArchivoProyecto(trabajoNumerico(), QString()));
    // A full disk, whoever runs the test: the old file stays byte for byte and nothing else is left.
    for (const DescripcionTrabajo& t : {trabajoNumerico(), trabajoTexto()}) {
        const QString ruta = dir.escribir(QStringLiteral("lista.vqz"), "viejo");
        bool escrito = true;
        error.clear();
        {
            // DiscoLleno lives in its own block so the disk is full only during the save; the
            // checks after it run once it is gone.
            DiscoLleno lleno(16);
            escrito = EscribirArchivoProyecto(t, ruta, &error);
        }
        EXPECT_FALSE(escrito);
        EXPECT_FALSE(error.isEmpty());
        // The old file's bytes are left intact.
        EXPECT_EQ(leerArchivo(ruta), QByteArray("viejo"));
        // Hidden files are listed too, so any temporary file left beside the target fails this
        // check.
        EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{"lista.vqz"});
    }
}

TEST_F(ArchivoProyecto, TheFirstTextTheFileCannotHoldIsFound) {
    const QString lodz = QStringLiteral("\u0141\u00F3d\u017A");
    struct Caso {
        const char* nombre;
        std::function<void(DescripcionTrabajo&)> cambiar;
        std::optional<QString> esperado;
    };
    // Each case changes the numeric job and gives the first text expected not to fit, or none when
    // all of it fits.
    const Caso casos[] = {
        {"numeric, all held", [](DescripcionTrabajo&) {}, std::nullopt},
        {"text, all held", [](DescripcionTrabajo& t) { t = trabajoTexto(); }, std::nullopt},
        {"comment", [&](DescripcionTrabajo& t) { t.general.comentario = lodz; }, lodz},
        {"field name before the copies label",
         [&](DescripcionTrabajo& t) {
             // Both the field name and the copies label fail to fit. The name is expected because
             // the heads are checked in order and the copies head comes last.
             t.cabezas[1]->setNombre(QStringLiteral("\u4E2D"));
             t.cabezas[2]->setEspecial(QStringLiteral("|") + lodz);
         },
         QStringLiteral("\u4E2D")},
        {"copies label", [&](DescripcionTrabajo& t) { t.cabezas[2]->setEspecial(QStringLiteral("|") + lodz); },
         QStringLiteral("|") + lodz},
        {"table cell",
         [&](DescripcionTrabajo& t) {
             t = trabajoTexto();
             t.filas.setTexto(1, 0, lodz);
         },
         lodz},
    };
    for (const Caso& c : casos) {
        DescripcionTrabajo t = trabajoNumerico();
        c.cambiar(t);
        // The whole value is returned, not only the character that fails, as the "|" plus lodz
        // case shows.
        EXPECT_EQ(PrimerTextoFueraDeCodigo(t), c.esperado) << c.nombre;
    }
}
