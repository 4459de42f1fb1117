/*
 * Compares ListaReporte, which draws its own rows, with a QTableView set up as the reference, both
 * showing the same rows from one shared FuenteTextos. Pareja builds the two side by side in one
 * window. Each test applies the same input to both, and mismaVista grabs both controls with and
 * without focus, then compares the images, current cell, selected rows and scroll bars. Further
 * tests cover keys, clicks and hit testing, scrollTo, the wheel and resizing, painting after a
 * reset, and the accessibility tree, including a table whose cells outnumber an int child index.
 */
#include "core/numeracion/FuenteTextos.h"
#include "widgets/ListaReporte/DelegadoReporte.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <limits>

namespace {

// 60 rows overflow the 260-pixel height, and 8 columns of 60 to 235 pixels (1180 in all) overflow
// the 340-pixel width, so both scroll bars have a range to compare.
constexpr int kFilas = 60;
constexpr int kColumnas = 8;

// The same rows in the report list and in a table view set up as the list was before it drew its own
// rows: whatever the user does to both, they must show and select the same.
struct Pareja {
    // ventana is declared first, so it is built before the two widgets that take it as parent and
    // destroyed after them.
    QWidget ventana;
    ListaReporte lista{&ventana};
    // The table's own model; the list keeps its model inside and exposes it through modelo().
    ModeloReporte modeloTabla;
    QTableView tabla{&ventana};

    Pareja() {
        ventana.resize(700, 260);
        // One text source is shared by both models, so a row reads the same texts on both sides.
        auto fuente = std::make_shared<FuenteTextos>();
        std::vector<ModeloReporte::Fila> filas;
        for (int r = 0; r < kFilas; ++r) {
            // Column 0 holds the row number plus one, padded to six digits: row 0 reads 000001 and
            // row 59 reads 000060.
            const int32_t i = fuente->agregar(QStringLiteral("%1").arg(r + 1, 6, 10, QLatin1Char('0')));
            for (int c = 1; c < kColumnas; ++c) {
                fuente->setTexto(i, c, QStringLiteral("texto %1.%2").arg(r).arg(c));
            }
            // Each row names the record agregar returned, has colour 0 and is marked unless its
            // index is a multiple of 3, so rows 0, 3, 6 and so on start unmarked.
            filas.push_back({i, 0, uint8_t(r % 3 ? ModeloReporte::Marcado : 0)});
        }
        std::vector<ModeloReporte::Columna> columnas;
        for (int c = 0; c < kColumnas; ++c) {
            // Widths are in twips, 15 to a pixel: column 0 is 900 twips, or 60 pixels, and each
            // next column is 25 pixels wider.
            columnas.push_back({QStringLiteral("Columna %1").arg(c + 1), (60.0 + 25 * c) * 15, QString()});
        }
        // Check boxes are turned on for both before the rows are assigned.
        lista.setCasillas(true);
        modeloTabla.setCasillas(true);
        lista.modelo().asignar(fuente, filas, columnas);
        modeloTabla.asignar(fuente, filas, columnas);

        tabla.setModel(&modeloTabla);
        // The table paints its cells with DelegadoReporte, like the one DelegadoReporteTest
        // compares with the style's painting.
        tabla.setItemDelegate(new DelegadoReporte(&tabla));
        tabla.setSelectionBehavior(QAbstractItemView::SelectRows);
        tabla.setSelectionMode(QAbstractItemView::ExtendedSelection);
        tabla.setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the list for the next control, as it leaves this table.
        tabla.setTabKeyNavigation(false);
        tabla.setShowGrid(false);
        tabla.setWordWrap(false);
        tabla.setCornerButtonEnabled(false);
        tabla.verticalHeader()->hide();
        tabla.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Fixed rows, each one font height plus 4 pixels high.
        tabla.verticalHeader()->setDefaultSectionSize(tabla.fontMetrics().height() + 4);
        tabla.horizontalHeader()->setHighlightSections(false);
        tabla.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Section sizes are copied from the list's header, so the column edges of the two line up
        // pixel for pixel.
        for (int c = 0; c < kColumnas; ++c) {
            tabla.horizontalHeader()->resizeSection(c, lista.horizontalHeader()->sectionSize(c));
        }
        // Same size side by side, so grabs of the two controls are comparable.
        lista.setGeometry(0, 0, 340, 260);
        tabla.setGeometry(350, 0, 340, 260);
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        // Each takes the focus once, as the user tabbing through them gives it.
        tabla.setFocus();
        lista.setFocus();
        // Lets the focus changes and any pending layout settle before the first grab.
        QApplication::processEvents();
    }

    // Selected row numbers, sorted so the comparison doesn't depend on the order the rows were
    // selected in.
    static std::vector<int> seleccion(QAbstractItemView& v) {
        std::vector<int> filas;
        for (const QModelIndex& i : v.selectionModel()->selectedRows()) {
            filas.push_back(i.row());
        }
        std::sort(filas.begin(), filas.end());
        return filas;
    }
    // What the user sees of each: the whole control, header and scroll bars included.
    void mismaVista(const std::string& donde) {
        // With foco, each control holds the focus while it is grabbed; without it the window takes
        // the focus, so neither control has it. Both painting states are covered.
        for (const bool foco : {true, false}) {
            (foco ? static_cast<QWidget&>(lista) : ventana).setFocus();
            QApplication::processEvents();
            const QImage a = lista.grab().toImage();
            (foco ? static_cast<QWidget&>(tabla) : ventana).setFocus();
            QApplication::processEvents();
            const QImage b = tabla.grab().toImage();
            EXPECT_EQ(a, b) << donde << (foco ? ", focused" : "");
            // Both images are written to files when they differ, so a failure can be inspected.
            if (a != b) {
                a.save(QStringLiteral("/tmp/wp2_a.png"));
                b.save(QStringLiteral("/tmp/wp2_b.png"));
            }
        }
        // Focus goes back to the list; the checks that follow compare state rather than pixels.
        lista.setFocus();
        EXPECT_EQ(lista.currentIndex().row(), tabla.currentIndex().row()) << donde;
        EXPECT_EQ(lista.currentIndex().column(), tabla.currentIndex().column()) << donde;
        EXPECT_EQ(seleccion(lista), seleccion(tabla)) << donde;
        // Scroll positions and their maxima must match too, not only what is painted.
        EXPECT_EQ(lista.verticalScrollBar()->value(), tabla.verticalScrollBar()->value()) << donde;
        EXPECT_EQ(lista.verticalScrollBar()->maximum(), tabla.verticalScrollBar()->maximum()) << donde;
        EXPECT_EQ(lista.horizontalScrollBar()->value(), tabla.horizontalScrollBar()->value()) << donde;
        EXPECT_EQ(lista.horizontalScrollBar()->maximum(), tabla.horizontalScrollBar()->maximum()) << donde;
    }
    // A dx of 0 clicks the cell's centre; otherwise the click lands dx pixels in from its left
    // edge, as 8 does for the check box. If the centre is out of view, the ASSERT ends clic
    // without clicking.
    void clic(QAbstractItemView& v, int fila, int columna, Qt::KeyboardModifiers m, int dx = 0) {
        const QRect r = v.visualRect(v.model()->index(fila, columna));
        ASSERT_TRUE(v.viewport()->rect().contains(r.center())) << fila;
        QTest::mouseClick(v.viewport(), Qt::LeftButton, m, QPoint(dx ? r.left() + dx : r.center().x(), r.center().y()));
    }
};

TEST(ListaReporteVista, LooksAsTheTableItReplaces) {
    Pareja p;
    p.mismaVista("shown");
    // Both are scrolled to the same position by value, so the views must agree on what a scroll
    // bar step means.
    p.lista.verticalScrollBar()->setValue(17);
    p.tabla.verticalScrollBar()->setValue(17);
    p.lista.horizontalScrollBar()->setValue(2);
    p.tabla.horizontalScrollBar()->setValue(2);
    p.mismaVista("scrolled");
    // Each goes to its own maximum; mismaVista then checks that the maxima agree.
    p.lista.verticalScrollBar()->setValue(p.lista.verticalScrollBar()->maximum());
    p.tabla.verticalScrollBar()->setValue(p.tabla.verticalScrollBar()->maximum());
    p.mismaVista("at the end");
}

TEST(ListaReporteVista, KeysMoveAndSelectAsInTheTable) {
    struct Paso {
        int tecla;
        Qt::KeyboardModifiers mods;
    };
    // Each script is a key sequence: moving, paging, jumping to the ends, extending the selection
    // with Shift or Ctrl, Tab leaving the control, Ctrl+A and Space.
    const std::vector<std::vector<Paso>> guiones = {
        {{Qt::Key_Down, {}}},
        {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Up, {}}, {Qt::Key_Up, {}}, {Qt::Key_Up, {}}},
        {{Qt::Key_PageDown, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_PageUp, {}}},
        {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_PageUp, {}}, {Qt::Key_Home, Qt::ControlModifier}},
        {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Down, {}}, {Qt::Key_PageDown, {}}},
        {{Qt::Key_Down, {}}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_PageDown, Qt::ShiftModifier}},
        {{Qt::Key_Down, {}},
         {Qt::Key_Down, Qt::ControlModifier},
         {Qt::Key_Down, Qt::ControlModifier},
         {Qt::Key_Space, Qt::ControlModifier}},
        {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_End, {}}, {Qt::Key_Right, {}}, {Qt::Key_Home, {}}},
        {{Qt::Key_Tab, {}}, {Qt::Key_Backtab, {}}, {Qt::Key_Backtab, {}}},
        {{Qt::Key_A, Qt::ControlModifier}},
        {{Qt::Key_Down, {}}, {Qt::Key_Space, {}}},
    };
    // A fresh pair for each script, so no script starts from another's selection, focus or marks.
    for (size_t g = 0; g < guiones.size(); ++g) {
        Pareja p;
        for (const Paso& paso : guiones[g]) {
            QTest::keyClick(&p.lista, Qt::Key(paso.tecla), paso.mods);
            QTest::keyClick(&p.tabla, Qt::Key(paso.tecla), paso.mods);
        }
        p.mismaVista("script " + std::to_string(g));
        // List item r is model row r - 1, so any key that toggles a check box must toggle the same
        // row on both sides.
        for (int r = 1; r <= kFilas; ++r) {
            ASSERT_EQ(p.lista.marcado(r), p.modeloTabla.marca(r - 1, ModeloReporte::Marcado)) << g << " row " << r;
        }
    }
}

TEST(ListaReporteVista, ClicksSelectRowsAndTickBoxesAsInTheTable) {
    Pareja p;
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        // The clicks build a selection: a single row, a Shift range to row 5, Ctrl toggles of rows
        // 8 and 3, then a plain click on row 1's check box.
        p.clic(*v, 2, 1, {});
        p.clic(*v, 5, 3, Qt::ShiftModifier);
        p.clic(*v, 8, 0, Qt::ControlModifier, 40);
        p.clic(*v, 3, 2, Qt::ControlModifier);
        p.clic(*v, 1, 0, {}, 8); // on the check box
    }
    p.mismaVista("clicked");
    // Model row 1 is list item 2; index 1 isn't a multiple of 3, so the row starts marked.
    EXPECT_EQ(p.lista.marcado(2), p.modeloTabla.marca(1, ModeloReporte::Marcado));
    EXPECT_NE(p.lista.marcado(2), true) << "row 2 starts ticked; a click on its box clears it";
    // Points above, below and beside the rows find what the table finds there.
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        // Both scroll to the end first, so the points below also probe the space past the last
        // row.
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
    }
    // Points above the viewport, inside it, near and past its side edges, on its last pixel row
    // and far below the rows.
    for (const QPoint punto : {QPoint(10, -1), QPoint(10, -40), QPoint(10, 10), QPoint(330, 10), QPoint(-5, 10),
                               QPoint(10, p.lista.viewport()->height() - 1), QPoint(10, 5000)}) {
        EXPECT_EQ(p.lista.indexAt(punto).row(), p.tabla.indexAt(punto).row()) << punto.x() << "," << punto.y();
        EXPECT_EQ(p.lista.indexAt(punto).column(), p.tabla.indexAt(punto).column()) << punto.x() << "," << punto.y();
    }
}

TEST(ListaReporteVista, WheelAndScrollToFollowTheTable) {
    Pareja p;
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        // The default hint brings row 40, column 6, into view with the least scrolling.
        v->scrollTo(v->model()->index(40, 6));
    }
    p.mismaVista("scrolled to a cell");
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        v->scrollTo(v->model()->index(10, 0), QAbstractItemView::PositionAtCenter);
    }
    p.mismaVista("centred");
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        v->scrollTo(v->model()->index(30, 1), QAbstractItemView::PositionAtBottom);
    }
    p.mismaVista("at the bottom");
}

TEST(ListaReporteVista, WheelAndResizeFollowTheTable) {
    Pareja p;
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(&p.lista), static_cast<QAbstractItemView*>(&p.tabla)}) {
        const QPoint centro = v->viewport()->rect().center();
        // An angle delta of -120 is one notch scrolling down, -240 two, +120 one back up, and
        // (-120, 0) one notch sideways.
        for (const QPoint giro : {QPoint(0, -120), QPoint(0, -240), QPoint(0, 120), QPoint(-120, 0)}) {
            QWheelEvent rueda(centro, v->viewport()->mapToGlobal(centro), QPoint(), giro, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(v->viewport(), &rueda);
        }
    }
    p.mismaVista("wheel");
    // The sizes shrink, grow past the contents and then go back to the start, so the scroll ranges
    // are recomputed each time.
    for (const QSize tamano : {QSize(200, 120), QSize(340, 600), QSize(1200, 900), QSize(340, 260)}) {
        p.lista.resize(tamano);
        p.tabla.resize(tamano);
        p.mismaVista("resized to " + std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()));
    }
}

// A new set of rows is painted once: laid out at the reset, not again when a deferred layout would run.
TEST(ListaReporteVista, ANewSetOfRowsIsPaintedOnce) {
    Pareja p;
    // Counts Paint events on the list's viewport; returning false lets each event through
    // unchanged.
    struct Contador : QObject {
        int pinturas = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            pinturas += e->type() == QEvent::Paint;
            return false;
        }
    } contador;
    p.lista.viewport()->installEventFilter(&contador);
    std::vector<ModeloReporte::Fila> filas;
    // Keeps the first 30 rows of the current set.
    for (size_t i = 0; i < 30; ++i) {
        filas.push_back(p.lista.modelo().filas()[i]);
    }
    // Assigning with the same text source and no columns resets the model to those 30 rows.
    p.lista.modelo().asignar(p.lista.modelo().fuente(), filas);
    // Several turns of the event loop with short waits give queued and timer-deferred work time to
    // run and paint again.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    EXPECT_EQ(contador.pinturas, 1);
    // The range is counted in rows: with 30 rows and a page of pageStep rows, the last top row is
    // 30 minus pageStep.
    EXPECT_EQ(p.lista.verticalScrollBar()->maximum(), 30 - p.lista.verticalScrollBar()->pageStep());
}

// Assistive technology reads the list as it read the table: a table of the column titles and the cells,
// each with its text, check mark and selection. (The table also listed a hidden row header per row.)
TEST(ListaReporteVista, ReadsAsATable) {
    Pareja p;
    // The same selection on both: row 2, then row 4 added with Ctrl, which also makes row 4,
    // column 1 the current cell.
    p.clic(p.lista, 2, 1, {});
    p.clic(p.tabla, 2, 1, {});
    p.clic(p.lista, 4, 1, Qt::ControlModifier);
    p.clic(p.tabla, 4, 1, Qt::ControlModifier);
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(&p.lista);
    QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(&p.tabla);
    ASSERT_TRUE(lista);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(lista->role(), tabla->role());
    // One title row plus 60 rows of 8 cells gives 61 × 8 = 488 children, with no row-header
    // children.
    ASSERT_EQ(lista->childCount(), (kFilas + 1) * kColumnas);
    QAccessibleTableInterface* t = lista->tableInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rowCount(), tabla->tableInterface()->rowCount());
    EXPECT_EQ(t->columnCount(), tabla->tableInterface()->columnCount());
    EXPECT_EQ(t->selectedRowCount(), tabla->tableInterface()->selectedRowCount());
    EXPECT_EQ(t->selectedRows(), tabla->tableInterface()->selectedRows());
    EXPECT_EQ(t->columnDescription(2), QStringLiteral("Columna 3"));
    // Sampled children: the first titles, the last title, the first cells of row 1, cells of rows
    // 3 and 5, and the very last child.
    for (int i : {0, 1, kColumnas - 1, kColumnas, kColumnas + 1, 3 * kColumnas, 3 * kColumnas + 2, 5 * kColumnas,
                  lista->childCount() - 1}) {
        const int fila = i / kColumnas; // 0: the titles
        const int columna = i % kColumnas;
        QAccessibleInterface* a = lista->child(i);
        // The table's child list has one more child per row before the cells, so its index is fila
        // × 9 + columna + 1; for i = 9 (row 1, column 1) that is 11.
        QAccessibleInterface* b = tabla->child(fila * (kColumnas + 1) + columna + 1);
        ASSERT_TRUE(a && b) << i;
        EXPECT_EQ(a->role(), b->role()) << i;
        EXPECT_EQ(a->text(QAccessible::Name), b->text(QAccessible::Name)) << i;
        const QAccessible::State sa = a->state();
        const QAccessible::State sb = b->state();
        // Unlike the table, every cell of a record carries the record's mark, and names its record.
        const QAccessible::State marcaFila = fila > 0 ? tabla->child(fila * (kColumnas + 1) + 1)->state() : sb;
        EXPECT_EQ(sa.checked, marcaFila.checked) << i;
        EXPECT_EQ(sa.checkable, marcaFila.checkable) << i;
        // A data cell past column 0 names its record by the row's first-column text: fila 3, which
        // is data row 2, gives 000003.
        EXPECT_EQ(a->text(QAccessible::Description),
                  fila > 0 && columna > 0 ? QStringLiteral("%1").arg(fila, 6, 10, QLatin1Char('0')) : QString())
            << i;
        EXPECT_EQ(sa.selected, sb.selected) << i;
        EXPECT_EQ(sa.focused, sb.focused) << i;
        EXPECT_EQ(sa.invisible, sb.invisible) << i;
        // The rectangles are compared relative to each widget's own origin, because the two sit at
        // different places in the window.
        EXPECT_EQ(a->rect().translated(-p.lista.mapToGlobal(QPoint())),
                  b->rect().translated(-p.tabla.mapToGlobal(QPoint())))
            << i;
        EXPECT_EQ(lista->indexOfChild(a), i);
        EXPECT_EQ(a->parent(), lista);
        if (fila > 0) {
            // cellAt takes zero-based data rows, so child row fila is cell row fila - 1.
            EXPECT_EQ(t->cellAt(fila - 1, columna), a);
            EXPECT_EQ(a->tableCellInterface()->rowIndex(), fila - 1);
        }
        const QRect r = a->rect();
        // childAt is checked only where the cell's centre is on screen: inside the viewport, or,
        // for titles, inside the widget.
        if (QRect(p.lista.viewport()->mapToGlobal(QPoint()), p.lista.viewport()->size()).contains(r.center()) ||
            (fila == 0 && QRect(p.lista.mapToGlobal(QPoint()), p.lista.size()).contains(r.center()))) {
            EXPECT_EQ(lista->childAt(r.center().x(), r.center().y()), a) << i;
        }
    }
    // The current cell is the focused child while the list holds the focus, and only then; a cell's action
    // toggles its row's selection, as the table's.
    p.tabla.setFocus();
    // While the table holds the focus, the list has no focused child and its current cell isn't
    // focused.
    EXPECT_EQ(lista->focusChild(), nullptr);
    EXPECT_FALSE(t->cellAt(4, 1)->state().focused);
    p.lista.setFocus();
    EXPECT_EQ(lista->focusChild(), t->cellAt(4, 1));
    EXPECT_TRUE(t->cellAt(4, 1)->state().focused);
    // The toggle action on the column-0 cells of rows 1 and 2 must change the selection and check
    // state as the table's does.
    for (int fila : {1, 2}) {
        QAccessibleInterface* a = t->cellAt(fila, 0);
        QAccessibleInterface* b = tabla->tableInterface()->cellAt(fila, 0);
        ASSERT_TRUE(a->actionInterface());
        EXPECT_EQ(a->actionInterface()->actionNames(), b->actionInterface()->actionNames());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        b->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(t->selectedRows(), tabla->tableInterface()->selectedRows()) << fila;
        EXPECT_EQ(a->state().checked, b->state().checked) << fila;
    }
    // After a reset the cells are those of the new rows.
    p.lista.modelo().quitarSi([](const ModeloReporte::Fila& f) { return f.registro < 10; });
    EXPECT_EQ(t->rowCount(), kFilas - 10);
    EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("000011"));
}

} // namespace

namespace {

// More cells than a child index counts (800,000 records by 3,000 heads): the count stops at the largest
// index without wrapping, and the cells past it are still reached as cells of the table.
TEST(ListaReporteVista, AHugeTableCountsItsChildrenWithoutWrapping) {
    // The list needs no showing: the accessibility interface is queried directly.
    QWidget ventana;
    ListaReporte lista(&ventana);
    lista.setGeometry(0, 0, 400, 300);
    constexpr int kCabezas = 3000;
    constexpr int kRegistros = 800000;
    // 3000 columns, 10 twips wide each.
    for (int c = 0; c < kCabezas; ++c) {
        lista.agregarColumna(QStringLiteral("C%1").arg(c), 10);
    }
    auto fuente = std::make_shared<FuenteTextos>();
    fuente->agregar(QStringLiteral("000001"));
    // 800,000 default-constructed rows: 800,000 × 3,000 = 2,400,000,000 cells plus 3,000 titles,
    // more than the int maximum of 2,147,483,647.
    lista.modelo().asignar(fuente, std::vector<ModeloReporte::Fila>(size_t(kRegistros)));

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&lista);
    ASSERT_TRUE(a);
    // The count is clamped to the int maximum instead of wrapping negative.
    EXPECT_EQ(a->childCount(), std::numeric_limits<int>::max());
    // The last child the count covers must exist and map back to its own index.
    QAccessibleInterface* ultimaContada = a->child(a->childCount() - 1);
    ASSERT_TRUE(ultimaContada);
    EXPECT_EQ(a->indexOfChild(ultimaContada), a->childCount() - 1);
    // A negative index gives no child.
    EXPECT_EQ(a->child(-1), nullptr);

    // The last cell lies past the counted range but is still reached through the table interface
    // by row and column.
    QAccessibleInterface* ultima = a->tableInterface()->cellAt(kRegistros - 1, kCabezas - 1);
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->tableCellInterface()->rowIndex(), kRegistros - 1);
    EXPECT_EQ(ultima->tableCellInterface()->columnIndex(), kCabezas - 1);
    // Its position doesn't fit in an int, so indexOfChild reports -1 rather than a wrapped index.
    EXPECT_EQ(a->indexOfChild(ultima), -1);
    // Asking again for the same cell returns the same interface object.
    EXPECT_EQ(a->tableInterface()->cellAt(kRegistros - 1, kCabezas - 1), ultima);
}

} // namespace
