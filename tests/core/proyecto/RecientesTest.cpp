/*
 * Checks the recent-projects list kept in the file at RutaRecientes(): adding, rotating at 30
 * entries, compacting numbered sections, loading older layouts, removing, clearing, and building
 * an entry from a project path. SetUp clears the data folder so each test starts with no file. The
 * helpers read the list back in two ways: as name@folder strings through LeerRecientes, or by
 * reloading the file as an IniFile. That lets one test check both what callers see and what was
 * stored in the Archivos count and the numbered sections.
 */
#include "core/proyecto/Recientes.h"
#include "core/base/IniFile.h"
#include "support/CarpetaTemporal.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Recientes : public ::testing::Test {
protected:
    // Tests that loop over several cases call limpiarDatos again for each case, because SetUp runs
    // only once per test.
    void SetUp() override { CarpetaTemporal::limpiarDatos(); }
};

// Uses a fixed date and the comment "c " plus the name, so a stored Comentario can be traced to
// its entry; entries differ only by name unless a folder is passed.
EntradaReciente entrada(const QString& nombre, const QString& carpeta = QStringLiteral("/datos/")) {
    return EntradaReciente{nombre, QStringLiteral("14/12/26"), QStringLiteral("c ") + nombre, carpeta};
}

// One comparison then checks order (oldest first) and folder together; an entry stored without
// Ubicacion shows as name@.
QStringList nombres() {
    QStringList out;
    for (const EntradaReciente& e : LeerRecientes()) {
        out.append(e.nombre + u'@' + e.ubicacion);
    }
    return out;
}

// Writes hand-made layouts straight to the file, bypassing AgregarReciente; a failed ASSERT here
// returns from this helper only, not from the test.
void escribirRecientes(const QByteArray& texto) {
    QFile f(RutaRecientes());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// Reloads from disk so checks see exactly what was written.
IniFile archivo() {
    IniFile ini(RutaRecientes());
    ini.cargar();
    return ini;
}

} // namespace

TEST_F(Recientes, AddingRuleCases) {
    struct Caso {
        const char* nombre;
        QStringList antes; // names already listed, oldest first, all in /datos/
        const char* nuevo;
        const char* carpeta;
        QStringList despues;
    };
    // Re-adding a.txt to [a, b] moves it to the end, giving [b, a]; a.txt in /otra/ is a separate
    // entry because name and folder together identify one.
    const Caso casos[] = {
        {"first job ever", {}, "a.txt", "/datos/", {"a.txt@/datos/"}},
        {"new name grows the list", {"a.txt"}, "b.txt", "/datos/", {"a.txt@/datos/", "b.txt@/datos/"}},
        {"same file as the newest updates it",
         {"a.txt", "b.txt"},
         "b.txt",
         "/datos/",
         {"a.txt@/datos/", "b.txt@/datos/"}},
        {"same file as an older one moves it up, the newest stays",
         {"a.txt", "b.txt"},
         "a.txt",
         "/datos/",
         {"b.txt@/datos/", "a.txt@/datos/"}},
        {"same name in another folder is another job", {"a.txt"}, "a.txt", "/otra/", {"a.txt@/datos/", "a.txt@/otra/"}},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal::limpiarDatos();
        for (const QString& n : c.antes) {
            ASSERT_TRUE(AgregarReciente(entrada(n)));
        }
        ASSERT_TRUE(AgregarReciente(entrada(QString::fromUtf8(c.nuevo), QString::fromUtf8(c.carpeta))));
        EXPECT_EQ(nombres(), c.despues) << c.nombre;
        // Cantidad must match the list length after every kind of add, including an update that
        // leaves the size unchanged.
        EXPECT_EQ(archivo().valor("Archivos", "Cantidad"), QString::number(c.despues.size())) << c.nombre;
    }
}

TEST_F(Recientes, ThirtyEntriesRotate) {
    for (int i = 1; i <= 30; ++i) {
        ASSERT_TRUE(AgregarReciente(entrada(QStringLiteral("j%1.txt").arg(i))));
    }
    // The 31st add drops j1 and renumbers the sections, so section 30 holds the newest comment.
    ASSERT_TRUE(AgregarReciente(entrada(QStringLiteral("j31.txt"))));
    const auto e = LeerRecientes();
    ASSERT_EQ(e.size(), 30u);
    EXPECT_EQ(e.front().nombre, QStringLiteral("j2.txt")); // the oldest went, the rest moved up
    EXPECT_EQ(e.back().nombre, QStringLiteral("j31.txt"));
    EXPECT_EQ(archivo().valor("Archivos", "Cantidad"), QStringLiteral("30"));
    EXPECT_EQ(archivo().valor("30", "Comentario"), QStringLiteral("c j31.txt"));
}

TEST_F(Recientes, CompactionMovesEntriesDownAndDropsTheRest) {
    // Only sections 1, 2 and 5 have a Nombre; 3 is absent and 4 has only Fecha, so compaction
    // keeps three entries in order, moves 5 down to 3 with all its keys, and drops 4 and 5.
    escribirRecientes("[Archivos]\r\nCantidad=5\r\n[1]\r\nNombre=a.txt\r\n[2]\r\nNombre=b.txt\r\nFecha=1/1/26\r\n"
                      "[5]\r\nNombre=e.txt\r\nUbicacion=/x/\r\n[4]\r\nFecha=huerfana\r\n");
    ASSERT_TRUE(ReordenarRecientes());
    const IniFile ini = archivo();
    EXPECT_EQ(ini.valor("Archivos", "Cantidad"), QStringLiteral("3"));
    EXPECT_EQ(ini.valor("3", "Nombre"), QStringLiteral("e.txt"));
    EXPECT_EQ(ini.valor("3", "Ubicacion"), QStringLiteral("/x/"));
    EXPECT_EQ(ini.valor("2", "Fecha"), QStringLiteral("1/1/26"));
    EXPECT_EQ(ini.valor("1", "Fecha"), QString()); // a missing key reads as empty
    EXPECT_FALSE(ini.tieneSeccion("4"));
    EXPECT_FALSE(ini.tieneSeccion("5"));
}

TEST_F(Recientes, CompactionWithoutFileOrEntriesWritesNothing) {
    // With no file, compaction succeeds and creates none; with a header but no entries, the bytes
    // stay untouched, including the stale Cantidad=2.
    EXPECT_TRUE(ReordenarRecientes());
    EXPECT_FALSE(QFile::exists(RutaRecientes()));
    escribirRecientes("[Archivos]\r\nCantidad=2\r\n");
    EXPECT_TRUE(ReordenarRecientes());
    EXPECT_EQ(leerArchivo(RutaRecientes()), QByteArray("[Archivos]\r\nCantidad=2\r\n"));
}

TEST_F(Recientes, OlderFilesStillLoad) {
    // A count above 30 and gaps, as earlier versions could leave them.
    escribirRecientes("[Archivos]\r\nCantidad=31\r\n[2]\r\nNombre=b.txt\r\n[31]\r\nNombre=fuera.txt\r\n");
    // Section 31 lies beyond the 30-entry limit and is not read; b.txt has no Ubicacion, so it
    // shows as b.txt@.
    EXPECT_EQ(nombres(), QStringList{"b.txt@"});
    // The add rewrites the file compactly: b.txt moves to slot 1, the new entry takes slot 2, and
    // section 31 is gone.
    ASSERT_TRUE(AgregarReciente(entrada(QStringLiteral("n.txt"))));
    EXPECT_EQ(nombres(), (QStringList{"b.txt@", "n.txt@/datos/"}));
    EXPECT_FALSE(archivo().tieneSeccion("31"));
}

TEST_F(Recientes, RemovingAndClearing) {
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) {
        ASSERT_TRUE(AgregarReciente(entrada(QString::fromUtf8(n))));
    }
    // zz.txt is not in the list and is ignored without failing; the remaining entries are
    // renumbered, which puts c.txt's comment in section 2.
    ASSERT_TRUE(QuitarRecientes({entrada(QStringLiteral("b.txt")), entrada(QStringLiteral("zz.txt"))}));
    EXPECT_EQ(nombres(), (QStringList{"a.txt@/datos/", "c.txt@/datos/"}));
    EXPECT_EQ(archivo().valor("Archivos", "Cantidad"), QStringLiteral("2"));
    EXPECT_EQ(archivo().valor("2", "Comentario"), QStringLiteral("c c.txt"));
    ASSERT_TRUE(QuitarRecientes({entrada(QStringLiteral("a.txt")), entrada(QStringLiteral("c.txt"))}));
    // Removing the last entries deletes the file instead of leaving an empty header.
    EXPECT_FALSE(QFile::exists(RutaRecientes()));
    ASSERT_TRUE(AgregarReciente(entrada(QStringLiteral("a.txt"))));
    ASSERT_TRUE(BorrarRecientes());
    EXPECT_FALSE(QFile::exists(RutaRecientes()));
}

TEST_F(Recientes, EntryOfAJobNamesTheMergeFileAndTheFolder) {
    CarpetaTemporal dir;
    const QString proyecto = dir.escribir(QStringLiteral("lista.2024.vqz"), "x");
    // The entry takes the merge file's name and the project's folder with a trailing slash.
    const EntradaReciente e = EntradaDeTrabajo(proyecto, dir.ruta(QStringLiteral("lista.2024.csv")), "nota");
    EXPECT_EQ(e.nombre, QStringLiteral("lista.2024.csv"));
    EXPECT_EQ(e.ubicacion, dir.ruta() + u'/');
    EXPECT_EQ(e.comentario, QStringLiteral("nota"));
    EXPECT_FALSE(e.fecha.isEmpty());
    // With no merge file, the name is the project name up to its first dot plus .txt, so
    // lista.2024.vqz gives lista.txt.
    EXPECT_EQ(EntradaDeTrabajo(proyecto, QString(), QString()).nombre, QStringLiteral("lista.txt"));
    // Without the project file there is nothing to list.
    EXPECT_TRUE(EntradaDeTrabajo(dir.ruta(QStringLiteral("falta.vqz")), QString(), QString()).ubicacion.isEmpty());
    // An entry for a missing project has an empty folder; adding it reports success but writes no
    // file.
    EXPECT_TRUE(AgregarReciente(EntradaDeTrabajo(dir.ruta(QStringLiteral("falta.vqz")), QString(), QString())));
    EXPECT_FALSE(QFile::exists(RutaRecientes()));
}
