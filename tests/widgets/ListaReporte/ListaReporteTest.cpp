/*
 * Tests ListaReporte through its one-based item and column API and its ModeloReporte through Qt's
 * zero-based model API, checking that a change made through one shows through the other. One test
 * runs a built preview list under QAbstractItemModelTester. Another checks stored items, column
 * widths, out-of-range errors and sorting on a bare list. The last drives a shown list with real
 * mouse clicks.
 */
#include "support/TrabajoPrueba.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

TEST(ListaReporte, PreviewModelPassesTheModelTester) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.agregarEspecial(2);
    // The tester is attached before the build, so its fatal checks watch every insertion, reset
    // and change made by construir and by the calls after it.
    QAbstractItemModelTester tester(&t.LWPrevia.modelo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    t.trabajo.numeracion.paginas = 20;
    t.construir();
    t.LWPrevia.setMarcado(3, false);
    // Model row 4 is list item 5, so unchecking it through CheckStateRole must show in marcado(5).
    t.LWPrevia.modelo().setData(t.LWPrevia.modelo().index(4, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(t.LWPrevia.marcado(5));
    t.LWPrevia.setSeleccionado(2, true);
    t.LWPrevia.modelo().quitarSi([](const ModeloReporte::Fila& f) { return f.registro % 2 == 0; });
    t.LWPrevia.quitar(1);
    t.LWPrevia.modelo().sort(1, Qt::DescendingOrder);
    // After limpiar, one new column and a single item must leave exactly one row.
    t.LWPrevia.limpiar();
    t.LWPrevia.agregarColumna(QStringLiteral("X"), 100);
    t.LWPrevia.agregar(QStringLiteral("uno"));
    EXPECT_EQ(t.LWPrevia.cantidad(), 1);
}

TEST(ListaReporte, StoredItemsAndOneBasedAccess) {
    ListaReporte lista;
    lista.agregarColumna(QStringLiteral("Nombre"), 1500);
    lista.agregarColumna(QStringLiteral("Fecha"), 1500);
    // agregar returns the new item's one-based position: the first item is 1, the second 2.
    EXPECT_EQ(lista.agregar(QStringLiteral("b")), 1);
    EXPECT_EQ(lista.agregar(QStringLiteral("a")), 2);
    lista.setSubItem(2, 1, QStringLiteral("ayer"));
    EXPECT_EQ(lista.subItem(2, 1), QStringLiteral("ayer"));
    // A subitem never set reads as an empty string.
    EXPECT_EQ(lista.subItem(1, 1), QString());
    lista.setTagColumna(1, QStringLiteral("t"));
    // List column 1 is model column 0.
    EXPECT_EQ(lista.modelo().columna(0).tag, QStringLiteral("t"));
    EXPECT_DOUBLE_EQ(lista.anchoColumna(2), 1500);
    // 1500 twips at 15 to a pixel make a 100-pixel section, while anchoColumna keeps reporting the
    // twips it was given.
    EXPECT_EQ(lista.horizontalHeader()->sectionSize(1), 100) << "twips to pixels";
    // Position 0, a position past the last (3 with two items) and a negative one each must throw
    // ErrorEjecucion with number 35600.
    for (int fuera : {0, 3, -1}) {
        try {
            lista.texto(fuera);
            ADD_FAILURE() << fuera;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 35600);
        }
    }
    EXPECT_THROW(lista.textoColumna(3), ErrorEjecucion);
    // Sorting ascending on column 0 puts a first, and its subitem ayer moves with it.
    lista.setClaveOrden(0);
    lista.setOrdenado(true);
    EXPECT_EQ(lista.texto(1), QStringLiteral("a"));
    EXPECT_EQ(lista.subItem(1, 1), QStringLiteral("ayer"));
    lista.setOrdenDescendente(true);
    lista.setOrdenado(true);
    EXPECT_EQ(lista.texto(1), QStringLiteral("b"));
    lista.quitar(1);
    EXPECT_EQ(lista.texto(1), QStringLiteral("a"));
    // With nothing selected, itemSeleccionado gives 0.
    EXPECT_EQ(lista.itemSeleccionado(), 0);
}

TEST(ListaReporte, UserSelectionAndChecksReachTheRows) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 5;
    t.construir();
    ListaReporte& lista = t.LWPrevia;
    t.ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.ventana));
    // Model row 1 is list item 2; a plain click on it selects that row.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualRect(lista.modelo().index(1, 1)).center());
    EXPECT_TRUE(lista.seleccionado(2));
    // Ctrl adds model row 3, which is item 4, to the selection and leaves item 3 out.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      lista.visualRect(lista.modelo().index(3, 1)).center());
    EXPECT_TRUE(lista.seleccionado(2));
    EXPECT_TRUE(lista.seleccionado(4));
    EXPECT_FALSE(lista.seleccionado(3));
    lista.clearSelection();
    EXPECT_FALSE(lista.seleccionado(2));
    EXPECT_FALSE(lista.seleccionado(4));

    const QRect celda = lista.visualRect(lista.modelo().index(0, 0));
    // A point 8 pixels in from the first column's left edge lands on the row's check box rather
    // than on its text.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, QPoint(celda.left() + 8, celda.center().y()));
    EXPECT_FALSE(lista.marcado(1)) << "the row's check box is the user's";
}
