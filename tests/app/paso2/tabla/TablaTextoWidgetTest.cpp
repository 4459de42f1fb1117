/*
 * Drives the dynamic-text table of step 2 through its widgets. The fixture opens the main window,
 * and each test sizes a job into step 2 before working on the cells. The tests then visit, type,
 * key through, copy, cut, paste and scroll the cells, and check the cell texts, the current cell
 * and whether the cell editor is shown. The grid, the editor host and the editor's inner line box
 * are found once in SetUp and shared by every test. Moving to a cell shows the editor and fills it
 * from that cell, and typing into the inner box writes back into the cell. Clipboard, process
 * starts and message boxes go to test doubles, so the tests read their results from those doubles.
 */
#include "support/PasoDosPrueba.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "platform/MsgBox.h"
#include "platform/Portapapeles.h"
#include "platform/Proceso.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The dynamic-text table of step 2 in the main window: the grid, its cell editor and the buttons.
class TablaTextoWidget : public PasoDosPrueba {
protected:
    // The editor host must be valid and must hold an inner QLineEdit. The key tests send their
    // keys to that box, so a missing one stops the test here rather than later on a null pointer.
    void SetUp() override {
        PasoDosPrueba::SetUp();
        abrir();
        grid = c<GrillaTexto>("Grid1");
        edit = c<QuillEditHost>("txtEdit");
        ASSERT_TRUE(edit->valido());
        caja = edit->findChild<QLineEdit*>();
        ASSERT_TRUE(caja);
    }

    // A dynamic-text job of `datos` pages and the field names given, taken into step 2 where the table is
    // sized from the counts.
    void dimensionar(int datos, const QStringList& nombres) {
        // The table is sized on entering step 2, so a fixture already on that step goes back one
        // step first. The block test calls dimensionar twice and relies on this.
        if (c<ctAsitente>("ct")->pasoActual() == 2)
            anterior();
        c<QRadioButton>("Option1", 0)->setChecked(true);
        c<QRadioButton>("Option2", 1)->setChecked(true);
        // The head count is the number of names and the page count is `datos`. The grid puts one
        // header row above the pages, so 5 pages give 6 rows.
        c<upDown>("upCabezas")->setText(QString::number(nombres.size()));
        c<upDown>("upPag")->setText(QString::number(datos));
        // The job's fields are replaced rather than added to, so the header row holds exactly
        // these names.
        e().mCampos.clear();
        for (const QString& n : nombres)
            e().mCampos.push_back({n});
        entrarPaso2();
        // Frame19 holds the table, and the test stops here unless it is shown.
        ASSERT_FALSE(c<PictureBox>("Frame19")->isHidden());
    }
    // The table's size in the job state and the sizing button behind the table, as the wizard and the
    // project reader set and press them.
    void redimensionar(int32_t filas, int32_t columnas) {
        e().mFilasTabla = filas;
        e().mColumnasTabla = columnas;
        c<QPushButton>("cmdSet")->click();
    }

    // Moving the current cell is what shows the editor over it, unless the job is loading.
    void irA(int fila, int columna) {
        grid->setRow(fila);
        grid->setCol(columna);
    }

    // The current cell is moved to the second corner before the block is selected, so the block is
    // the last selection made. ClearAndSelect drops any earlier selection, and the corners may
    // come in either order.
    void seleccionar(int f1, int c1, int f2, int c2) {
        irA(f2, c2);
        grid->selectionModel()->select(QItemSelection(grid->model()->index(f1, c1), grid->model()->index(f2, c2)),
                                       QItemSelectionModel::ClearAndSelect);
    }

    QString celda(int f, int col) const { return grid->TextMatrix(f, col); }

    GrillaTexto* grid = nullptr;
    QuillEditHost* edit = nullptr;
    QLineEdit* caja = nullptr; // the editor's own box, where the keys go
};

TEST_F(TablaTextoWidget, ResizingWritesHeaderAndHeads) {
    dimensionar(5, {"Nombre", "Calle", "Ciudad"});
    // With five pages the grid has 5 rows plus the header, and with three names it has three
    // columns, each header cell holding its name.
    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(celda(0, 0), "Nombre");
    EXPECT_EQ(celda(0, 2), "Ciudad");
    ASSERT_EQ(e().mCabezas.size(), 3u);
    // Each head starts unnamed, with a digit count of 4.
    EXPECT_EQ(e().mCabezas[1]->nombre(), "");
    EXPECT_EQ(e().mCabezas[1]->cifras(), 4);
    EXPECT_FALSE(e().mCargando);
    EXPECT_TRUE(edit->isHidden());
    // After sizing, the current cell is the header's last column, and the editor stays hidden
    // there.
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 2);
    // Each column is about a third of the grid width plus one, within 15.
    const double ancho = std::round(grid->Width() / 3 + 1);
    EXPECT_NEAR(grid->ColWidth(1), ancho, 15);
}

TEST_F(TablaTextoWidget, ResizingKeepsTextsAndInvalidCounts) {
    dimensionar(3, {"A", "B"});
    grid->setTextMatrix(2, 1, "queda");
    // No size, or a page count whose table would not fit, leaves the table as it was.
    for (const int32_t malo : {0, -4, INT32_MIN}) {
        redimensionar(malo, malo);
        EXPECT_EQ(grid->Rows(), 4) << malo;
        EXPECT_EQ(grid->Cols(), 2) << malo;
    }
    // A huge page count with zero columns is refused too, so the table keeps 3 pages plus its
    // header.
    redimensionar(INT32_MAX, 0);
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(celda(2, 1), "queda");
    // Two pages give 3 rows. Shrinking from 4 rows to 3 keeps row 2 and its text.
    redimensionar(2, 2);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(celda(2, 1), "queda");
}

TEST_F(TablaTextoWidget, EditorOverTheCellWritesIntoIt) {
    dimensionar(3, {"A", "B", "C"});
    grid->setTextMatrix(2, 1, "hola");
    irA(2, 1);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->Text(), "hola");
    // The column is shown one-based, so index 1 reads 'Columna: 2'. The row is shown as its grid
    // index, counting the header as row 0.
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Columna: 2   -   Fila: 2");
    EXPECT_EQ(grid->CellPropiedad(), 1);
    const QRect r = grid->visualRect(grid->model()->index(2, 1));
    // The editor's top-left corner must sit on the cell's top-left corner, compared in screen
    // coordinates.
    EXPECT_EQ(edit->mapToGlobal(QPoint(0, 0)), grid->viewport()->mapToGlobal(r.topLeft()));
    // Setting the editor's text writes straight into the cell. Keys typed into its inner box are
    // appended at the end of that text.
    edit->setText("nuevo");
    EXPECT_EQ(celda(2, 1), "nuevo");
    QTest::keyClicks(caja, "x");
    EXPECT_EQ(celda(2, 1), "nuevox");
}

TEST_F(TablaTextoWidget, EditorQuietWhileLoading) {
    dimensionar(3, {"A", "B"});
    // While the job is loading, moving to a cell must not show the editor.
    e().mCargando = true;
    irA(2, 1);
    EXPECT_TRUE(edit->isHidden());
    // The flag is set back so the fixture ends in its normal state.
    e().mCargando = false;
}

TEST_F(TablaTextoWidget, KeysWalkTheTable) {
    dimensionar(3, {"A", "B", "C"});
    // Each case holds a start cell, a key, the expected cell and whether the editor is still
    // shown. With 3 pages the data cells are rows 1 to 3 and columns 0 to 2. Up and Down walk
    // column by column: Down at (3,1) goes to (1,2) and Up at (1,1) goes to (3,0). Left and Right
    // walk row by row: Left at (2,0) goes to (1,2) and Right at (2,2) goes to (3,0). The first and
    // last data cells stay put. Return moves one row down and hides the editor, and at (3,2) it
    // only hides it.
    struct Caso {
        int fila, columna;
        Qt::Key tecla;
        int filaFin, columnaFin;
        bool editorVisible;
    } casos[] = {
        {3, 1, Qt::Key_Down, 1, 2, true},    {3, 2, Qt::Key_Down, 3, 2, true},  {1, 0, Qt::Key_Up, 1, 0, true},
        {1, 1, Qt::Key_Up, 3, 0, true},      {1, 0, Qt::Key_Left, 1, 0, true},  {2, 0, Qt::Key_Left, 1, 2, true},
        {3, 2, Qt::Key_Right, 3, 2, true},   {2, 2, Qt::Key_Right, 3, 0, true}, {2, 1, Qt::Key_Return, 3, 1, false},
        {3, 2, Qt::Key_Return, 3, 2, false},
    };
    for (const auto& k : casos) {
        irA(k.fila, k.columna);
        ASSERT_TRUE(edit->isVisible());
        QTest::keyClick(caja, k.tecla);
        EXPECT_EQ(grid->Row(), k.filaFin) << k.fila << "," << k.columna << " " << k.tecla;
        EXPECT_EQ(grid->Col(), k.columnaFin) << k.fila << "," << k.columna << " " << k.tecla;
        EXPECT_EQ(edit->isVisible(), k.editorVisible) << k.fila << "," << k.columna << " " << k.tecla;
        // The editor is hidden after each case, so the next irA must show it again.
        edit->hide();
    }
}

TEST_F(TablaTextoWidget, CopyAndPasteShortcutsAreRefused) {
    dimensionar(3, {"A", "B"});
    PortapapelesPrueba portapapeles("en el portapapeles");
    grid->setTextMatrix(1, 0, "celda");
    irA(1, 0);
    // Ctrl+C and Ctrl+V in the editor only show a message. The cell, the editor and the clipboard
    // keep their texts, and nothing is written to the clipboard.
    QTest::keyClick(caja, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(celda(1, 0), "celda");
    EXPECT_EQ(edit->Text(), "celda");
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(celda(1, 0), "celda");
    EXPECT_EQ(portapapeles.texto(), "en el portapapeles");
    EXPECT_EQ(portapapeles.escrituras(), 0);
    // Two messages are expected, one for each refused shortcut. The first is informational and
    // names the copy action.
    ASSERT_EQ(guion->mostrados().size(), 2u);
    EXPECT_EQ(guion->mostrados()[0].estilo, vbInformation);
    EXPECT_TRUE(guion->mostrados()[0].texto.contains("'Copiar'")) << guion->mostrados()[0].texto.toStdString();
    // With Shift as well the shortcut is no shortcut: nothing happens here.
    QTest::keyClick(caja, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(guion->mostrados().size(), 2u);
    EXPECT_EQ(celda(1, 0), "celda");
}

TEST_F(TablaTextoWidget, CopyCutAndDeleteBlock) {
    dimensionar(4, {"A", "B", "C"});
    for (int f = 1; f <= 4; ++f) {
        for (int col = 0; col < 3; ++col) {
            // Each cell holds its row digit followed by its column digit, so (2,1) holds '21'.
            grid->setTextMatrix(f, col, QStringLiteral("%1%2").arg(f).arg(col));
        }
    }
    PortapapelesPrueba portapapeles;
    seleccionar(3, 2, 2, 1); // from bottom-right to top-left
    EXPECT_TRUE(edit->isHidden());
    c<QPushButton>("cmdCopy")->click();
    // The block is rows 2 to 3 and columns 1 to 2. Cells are split by tabs, and each row ends in
    // CR LF, the last one too.
    EXPECT_EQ(portapapeles.texto(), "21\t22\r\n31\t32\r\n");
    EXPECT_TRUE(edit->isHidden());
    // Cut puts the same block on the clipboard and empties only its cells. The cells around the
    // block keep their text.
    c<QPushButton>("cmdCut")->click();
    EXPECT_EQ(portapapeles.texto(), "21\t22\r\n31\t32\r\n");
    EXPECT_EQ(celda(2, 1), "");
    EXPECT_EQ(celda(3, 2), "");
    EXPECT_EQ(celda(2, 0), "20");
    EXPECT_EQ(celda(4, 1), "41");
    // After the cut the current cell is the block's bottom-right corner (3,2), not the corner
    // seleccionar moved to.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(edit->isHidden());
    // Delete right after the sizing: the current cell is in the header, which keeps its name.
    dimensionar(4, {"A", "B", "C"});
    c<QPushButton>("cmdDelete")->click();
    EXPECT_EQ(celda(0, 2), "C");
}

TEST_F(TablaTextoWidget, PasteBlockAndOneLine) {
    dimensionar(4, {"A", "B", "C"});
    PortapapelesPrueba portapapeles("a\tb\r\nc\r\n");
    // A two-line block pasted at (3,1) spreads right and down from there: 'a' and 'b' fill row 3,
    // and 'c' starts row 4 in the same column.
    irA(3, 1);
    c<QPushButton>("cmdPaste")->click();
    EXPECT_EQ(celda(3, 1), "a");
    EXPECT_EQ(celda(3, 2), "b");
    EXPECT_EQ(celda(4, 1), "c");
    EXPECT_TRUE(edit->isHidden());
    // One line: all of it goes into the current cell, and the editor shows it at once.
    irA(1, 0);
    portapapeles.setTexto("x\ty");
    c<QPushButton>("cmdPaste")->click();
    EXPECT_EQ(celda(1, 0), "x\ty");
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->Text(), "x\ty");
    // Nothing on the clipboard: nothing changes, the editor goes away.
    portapapeles.setTexto("");
    c<QPushButton>("cmdPaste")->click();
    EXPECT_EQ(celda(1, 0), "x\ty");
    EXPECT_TRUE(edit->isHidden());
}

TEST_F(TablaTextoWidget, ScrollingHidesTheEditor) {
    // With 200 pages the grid scrolls, and moving its scroll bar while the editor is shown hides
    // the editor.
    dimensionar(200, {"A", "B"});
    irA(1, 0);
    ASSERT_TRUE(edit->isVisible());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 5);
    EXPECT_TRUE(edit->isHidden());
}

TEST_F(TablaTextoWidget, SpreadsheetFromTheSetting) {
    ProcesoGrabado proceso;
    dimensionar(3, {"A", "B"});
    // With no setting, the spreadsheet is started as libreoffice with --calc.
    c<QPushButton>("cmdExcel")->click();
    ASSERT_EQ(proceso.pedidos().size(), 1u);
    EXPECT_EQ(proceso.pedidos()[0].programa, "libreoffice");
    EXPECT_EQ(proceso.pedidos()[0].argumentos, QStringList{"--calc"});
    // The setting's program path is quoted and contains a space. The quoted path becomes the
    // program, and the rest becomes its arguments.
    EscribirINI("HojaCalculo", "Programa", "\"/opt/mi hoja/calc\" --nueva", RutaConfig());
    // This start is made to fail.
    proceso.setResultado(false);
    c<QPushButton>("cmdExcel")->click();
    ASSERT_EQ(proceso.pedidos().size(), 2u);
    EXPECT_EQ(proceso.pedidos()[1].programa, "/opt/mi hoja/calc");
    EXPECT_EQ(proceso.pedidos()[1].argumentos, QStringList{"--nueva"});
    // A start that fails is not reported.
    EXPECT_TRUE(guion->mostrados().empty());
}

} // namespace
