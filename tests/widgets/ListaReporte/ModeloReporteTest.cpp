/*
 * Checks that two report lists over one row store stay in step. The second list is made to show
 * the first one's rows from the bottom up. Each change is then made through either list, and the
 * test expects it in both, mirrored, with both models sending a change signal to their views. A
 * second test checks that clearing a list, or giving it a new store, detaches only that list.
 * DosVistas builds the pair from a mark string, filas renders a list as text, and avisos records
 * whether a model signalled.
 */
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/ListaReporte/ListaReporte.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Two lists over one store: `b` shows the rows of `a` from the last up. Rows "1".."n", marks from a string.
struct DosVistas {
    // Both lists get their column and check boxes before any row exists. Only `a` is filled. `b`
    // is pointed at a's rows afterwards, so it never holds rows of its own. With "SNSS", `a` reads
    // "1S 2N 3S 4S" and `b` reads "4S 3S 2N 1S".
    explicit DosVistas(const char* marcas) {
        a.modelo().agregarColumna(QStringLiteral("R"), 600);
        b.modelo().agregarColumna(QStringLiteral("R"), 600);
        a.setCasillas(true);
        b.setCasillas(true);
        // Stops at the terminating null, so the string length sets the row count. Each 'S' marks
        // its row and any other letter leaves it unmarked.
        for (int i = 0; marcas[i]; ++i) {
            // agregar returns the index of the row it added, which setMarcado then uses.
            a.setMarcado(a.agregar(QString::number(i + 1)), marcas[i] == 'S');
        }
        // From here on `b` views a's store, and the `true` argument gives the reversed order the
        // cases below expect.
        b.modelo().mostrarFilasDe(a.modelo(), true);
    }
    // "texto:marca" of each row, top to bottom.
    static QString filas(const ListaReporte& l) {
        QStringList r;
        // Row indices run from 1 to cantidad, and each list maps them through its own order.
        for (int i = 1; i <= l.cantidad(); ++i) {
            r << l.texto(i) + (l.marcado(i) ? u'S' : u'N');
        }
        // Rows are joined with single spaces, for example "1S 2N".
        return r.join(u' ');
    }
    // Sets `avisada` when the model tells its views of any change.
    static void avisos(ModeloReporte& m, bool& avisada) {
        auto marcar = [&avisada] { avisada = true; };
        QObject::connect(&m, &QAbstractItemModel::modelReset, marcar);
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, marcar);
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, marcar);
        QObject::connect(&m, &QAbstractItemModel::dataChanged, marcar);
        QObject::connect(&m, &QAbstractItemModel::layoutChanged, marcar);
    }
    // Declared before the lists because members are built in declaration order, and each list
    // takes this window as its parent.
    QWidget ventana;
    ListaReporte a{&ventana};
    ListaReporte b{&ventana};
};

} // namespace

// Each case lists only the expected text of `a`. The text of `b` is derived by reversing it, so
// every case also checks that the mirrored order survives the change.
TEST(ModeloReporte, ListsSharingRowsShowEveryChangeMadeThroughEither) {
    struct Caso {
        const char* nombre;
        std::function<void(DosVistas&)> cambio;
        const char* a;
    };
    // In `b`, row 1 is "4" and row 4 is "1", so a change at a low index in `b` lands near the end
    // of `a`.
    const Caso casos[] = {
        {"mark in the reversed view", [](DosVistas& v) { v.b.setMarcado(1, false); }, "1S 2N 3S 4N"},
        {"mark in the first view", [](DosVistas& v) { v.a.setMarcado(1, false); }, "1N 2N 3S 4S"},
        {"remove in the reversed view", [](DosVistas& v) { v.b.quitar(1); }, "1S 2N 3S"},
        {"remove the selected in the reversed view",
         [](DosVistas& v) {
             // Rows 2 and 4 of `b` hold "3" and "1". Removing them leaves "2N 4S" in `a`.
             v.b.setSeleccionado(2, true);
             v.b.setSeleccionado(4, true);
             // Drops every row whose marks include the Seleccionado bit, whichever list the rows
             // were selected in.
             v.b.modelo().quitarSi([](const ModeloReporte::Fila& f) { return f.marcas & ModeloReporte::Seleccionado; });
         },
         "2N 4S"},
        {"remove in the first view", [](DosVistas& v) { v.a.quitar(2); }, "1S 3S 4S"},
        {"a tool's pass in view order",
         [](DosVistas& v) {
             // Counts rows in the order cambiarMarcas visits them.
             int posicion = 0;
             v.b.modelo().cambiarMarcas([&](ModeloReporte::Fila& f) {
                 // The first row visited loses Marcado and every later row gains it. `a` ends with
                 // only "4" unmarked, which shows the pass walked rows in b's order, where "4"
                 // comes first.
                 f.marcas = posicion++ == 0 ? uint8_t(f.marcas & ~ModeloReporte::Marcado)
                                            : uint8_t(f.marcas | ModeloReporte::Marcado);
             });
         },
         "1S 2S 3S 4N"},
        {"an item added in the reversed view", [](DosVistas& v) { v.b.agregar(QStringLiteral("5")); },
         "1S 2N 3S 4S 5N"},
        {"sorted in the reversed view",
         [](DosVistas& v) {
             // Row 1 of `b` is "4", so its text becomes "0".
             v.b.setTexto(1, QStringLiteral("0"));
             // After this sort through `b`, `a` holds the texts in descending order ("3 2 1 0")
             // and `b`, still mirrored, holds them ascending.
             v.b.modelo().ordenar(0, false);
         },
         "3S 2N 1S 0S"},
    };
    for (const Caso& c : casos) {
        // A fresh pair for each case, so no case sees another's changes.
        DosVistas v("SNSS");
        bool avisadaA = false, avisadaB = false;
        // Hooks are attached before the change, so only the change itself can set the flags.
        v.avisos(v.a.modelo(), avisadaA);
        v.avisos(v.b.modelo(), avisadaB);
        c.cambio(v);
        EXPECT_EQ(DosVistas::filas(v.a), QString::fromLatin1(c.a)) << c.nombre;
        // Splitting skips empty parts, so an empty list reverses to an empty string.
        QStringList alReves = DosVistas::filas(v.a).split(u' ', Qt::SkipEmptyParts);
        std::reverse(alReves.begin(), alReves.end());
        EXPECT_EQ(DosVistas::filas(v.b), alReves.join(u' ')) << c.nombre;
        // Both lists were told, so neither view shows rows that are gone or marks that changed.
        EXPECT_TRUE(avisadaA && avisadaB) << c.nombre;
    }
}

// Clearing `b` must leave a's two rows alone. Then `b` is pointed at a's store again and `a` is
// handed a new empty store: `b` keeps the two rows, `a` has none.
TEST(ModeloReporte, ANewBuildOrAnEmptiedListLeavesTheStoreItShared) {
    DosVistas v("SS");
    v.b.limpiar();
    EXPECT_EQ(v.a.cantidad(), 2);
    v.b.modelo().mostrarFilasDe(v.a.modelo(), true);
    // A null first argument and an empty FilasReporte give `a` a new store with no rows.
    v.a.modelo().asignar(nullptr, FilasReporte());
    EXPECT_EQ(v.b.cantidad(), 2) << "the other list keeps the rows it was shown";
    EXPECT_EQ(v.a.cantidad(), 0);
}
