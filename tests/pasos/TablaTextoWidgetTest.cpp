/*
 * Drives the table editor of step 2 through real widgets and checks what the user sees. The
 * fixture builds a window holding a text grid, a hidden line edit that acts as the cell editor,
 * size boxes, a field list, a head counter and six named buttons. It wires them into one
 * ControlesPaso2 before creating EditorTablaTexto over it and a shared EstadoTrabajo. The tests
 * size the table, move the current cell, select blocks, type into the editor and click the
 * buttons. They then read the grid cells, the editor's visibility and text, and the test
 * clipboard, message and process recorders.
 */
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/tabla/EditorTablaTexto.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "platform/Portapapeles.h"
#include "platform/Proceso.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The table's corner of the main window: the grid, its editor, the size boxes and the buttons.
class TablaTexto : public ::testing::Test {
protected:
    void SetUp() override {
        // Every widget below is parented to the window, so it is deleted with the window and needs
        // no owner of its own.
        ventana.resize(600, 400);
        grid = new GrillaTexto(&ventana);
        grid->setGeometry(10, 10, 450, 300);
        edit = new QLineEdit(&ventana);
        edit->hide();
        rows = new QLineEdit(&ventana);
        cols = new QLineEdit(&ventana);
        lbEstado = new QLabel(&ventana);
        lista = new McListBox(&ventana);
        // Each button is stored under the same key it carries as its object name, and the tests
        // click it through that key.
        for (const char* b : {"cmdSet", "cmdCopy", "cmdCut", "cmdDelete", "cmdPaste", "cmdExcel"}) {
            auto* boton = new QPushButton(&ventana);
            boton->setObjectName(b);
            botones[b] = boton;
        }
        // All controls must be placed in `c` before the editor is built on the next lines, since
        // EditorTablaTexto receives `c` and `estado` when it is constructed.
        c.Grid1 = grid;
        c.txtEdit = edit;
        c.txtRows = rows;
        c.txtColumns = cols;
        c.cmdSet = botones["cmdSet"];
        c.cmdCopy = botones["cmdCopy"];
        c.cmdCut = botones["cmdCut"];
        c.cmdDelete = botones["cmdDelete"];
        c.cmdPaste = botones["cmdPaste"];
        c.cmdExcel = botones["cmdExcel"];
        c.lbEstado = lbEstado;
        c.lista = lista;
        cabezas = new upDown(&ventana);
        cabezas->setText(QStringLiteral("0"));
        c.upCabezas = cabezas;
        editor = std::make_unique<EditorTablaTexto>(c, estado);
        // The window is shown so that the `isVisible()` checks on the editor can come out true; a
        // child of a hidden window never counts as visible.
        ventana.show();
    }

    // A table of `datos` pages and the field names given.
    void dimensionar(int datos, const QStringList& nombres) {
        // The list is cleared first, so a second call replaces the field names rather than adding
        // to them.
        lista->Clear();
        for (const QString& n : nombres) {
            lista->AddItem(n);
        }
        // The head counter, the column count and the list all get the same number of fields, and
        // `datos` counts data rows only. Sizing with 5 and three names gives a grid of 6 rows by 3
        // columns.
        cabezas->setText(QString::number(nombres.size()));
        rows->setText(QString::number(datos));
        cols->setText(QString::number(nombres.size()));
        editor->cmdSet_Click();
    }

    void irA(int fila, int columna) {
        grid->setRow(fila);
        grid->setCol(columna);
    }

    void seleccionar(int f1, int c1, int f2, int c2) {
        // The current cell is moved to the second corner first. `ClearAndSelect` then replaces any
        // earlier selection with the whole rectangle.
        irA(f2, c2);
        grid->selectionModel()->select(QItemSelection(grid->model()->index(f1, c1), grid->model()->index(f2, c2)),
                                       QItemSelectionModel::ClearAndSelect);
    }

    QString celda(int f, int c) const { return grid->TextMatrix(f, c); }

    QWidget ventana;
    GrillaTexto* grid = nullptr;
    QLineEdit* edit = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* cols = nullptr;
    QLabel* lbEstado = nullptr;
    McListBox* lista = nullptr;
    std::map<std::string, QPushButton*> botones;
    upDown* cabezas = nullptr; // the head count of step 1
    ControlesPaso2 c;
    EstadoTrabajo estado;
    // Declared last, so it is destroyed first, before the state, the controls and the window it
    // was built from.
    std::unique_ptr<EditorTablaTexto> editor;
};

TEST_F(TablaTexto, DimensionarEscribeCabeceraYCabezas) {
    dimensionar(5, {"Nombre", "Calle", "Ciudad"});
    // Sizing adds one header row above the data: 5 pages give 6 rows. Row 0 holds the field names.
    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(celda(0, 0), "Nombre");
    EXPECT_EQ(celda(0, 2), "Ciudad");
    ASSERT_EQ(estado.mCabezas.size(), 3u);
    EXPECT_EQ(estado.mCabezas[1]->nombre(), "");
    EXPECT_EQ(estado.mCabezas[1]->cifras(), 4);
    EXPECT_FALSE(estado.mCargando);
    EXPECT_TRUE(edit->isHidden());
    // Right after sizing, the current cell is in the header, on the last column.
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 2);
    // The expected width is a third of the grid plus one, with a tolerance of 15. If `Width()`
    // returns an int, a width of 450 gives 450/3+1 = 151.
    const double ancho = std::round(grid->Width() / 3 + 1);
    EXPECT_NEAR(grid->ColWidth(1), ancho, 15);
}

TEST_F(TablaTexto, DimensionarConservaTextosYCuentasNoValidas) {
    dimensionar(3, {"A", "B"});
    grid->setTextMatrix(2, 1, "queda");
    // Zero, empty, non-numeric and negative counts all leave the 4×2 grid unchanged, and the text
    // already in the cells stays.
    for (const char* malo : {"0", "", "abc", "-4"}) {
        rows->setText(malo);
        cols->setText(malo);
        editor->cmdSet_Click();
        EXPECT_EQ(grid->Rows(), 4) << malo;
        EXPECT_EQ(grid->Cols(), 2) << malo;
    }
    EXPECT_EQ(celda(2, 1), "queda");
    // 2.5 pages round half to even: 2 pages.
    rows->setText("2.5");
    // With 2 pages the grid has 3 rows, so row 2 survives and keeps its text.
    editor->cmdSet_Click();
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(celda(2, 1), "queda");
}

TEST_F(TablaTexto, EditorSobreLaCeldaEscribeEnElla) {
    dimensionar(3, {"A", "B", "C"});
    grid->setTextMatrix(2, 1, "hola");
    irA(2, 1);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "hola");
    // The label shows the column counted from 1 (column 1 reads as 2) and the row as it is, since
    // row 0 is the header.
    EXPECT_EQ(lbEstado->text(), "Columna: 2   -   Fila: 2");
    EXPECT_EQ(grid->CellPropiedad(), 1);
    const QRect r = grid->visualRect(grid->model()->index(2, 1));
    // The editor sits on the cell's visual rectangle, mapped from viewport coordinates to the
    // window's.
    EXPECT_EQ(edit->geometry().topLeft(), grid->viewport()->mapTo(&ventana, r.topLeft()));
    // Edits go to the cell as they happen, both when the text is set and with each key typed.
    edit->setText("nuevo");
    EXPECT_EQ(celda(2, 1), "nuevo");
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(celda(2, 1), "nuevox");
}

TEST_F(TablaTexto, EditorCalladoMientrasSeCarga) {
    dimensionar(3, {"A", "B"});
    // While the state is marked as loading, moving the current cell does not bring up the editor.
    estado.mCargando = true;
    irA(2, 1);
    EXPECT_TRUE(edit->isHidden());
    estado.mCargando = false;
}

TEST_F(TablaTexto, TeclasRecorrenLaTabla) {
    dimensionar(3, {"A", "B", "C"});
    // The grid has data rows 1–3 and columns 0–2. Down from the last row wraps to row 1 of the
    // next column, and Up from row 1 wraps to row 3 of the previous column. Left from column 0
    // goes to the last column of the row above, and Right from the last column goes to column 0 of
    // the row below. Keys at the first or last cell leave it where it is. Return moves one row
    // down and hides the editor.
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
    for (const auto& c : casos) {
        irA(c.fila, c.columna);
        ASSERT_TRUE(edit->isVisible());
        QTest::keyClick(edit, c.tecla);
        EXPECT_EQ(grid->Row(), c.filaFin) << c.fila << "," << c.columna << " " << c.tecla;
        EXPECT_EQ(grid->Col(), c.columnaFin) << c.fila << "," << c.columna << " " << c.tecla;
        EXPECT_EQ(edit->isVisible(), c.editorVisible) << c.fila << "," << c.columna << " " << c.tecla;
        // Hidden again, so each case's check at the top shows that its own move brought the editor
        // back, not a leftover from the previous case.
        edit->hide();
    }
}

TEST_F(TablaTexto, AtajosDeCopiarYPegarSeRechazan) {
    dimensionar(3, {"A", "B"});
    MsgBoxGuion guion;
    // The test clipboard starts with text, so an unwanted paste or copy would show up as a changed
    // cell or a counted write.
    PortapapelesPrueba portapapeles("en el portapapeles");
    grid->setTextMatrix(1, 0, "celda");
    irA(1, 0);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(celda(1, 0), "celda");
    EXPECT_EQ(edit->text(), "celda");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(celda(1, 0), "celda");
    EXPECT_EQ(portapapeles.texto(), "en el portapapeles");
    EXPECT_EQ(portapapeles.escrituras(), 0);
    // Each rejected shortcut brings up one information message; the first one names the 'Copiar'
    // action.
    ASSERT_EQ(guion.mostrados().size(), 2u);
    EXPECT_EQ(guion.mostrados()[0].estilo, vbInformation);
    EXPECT_TRUE(guion.mostrados()[0].texto.contains("'Copiar'")) << guion.mostrados()[0].texto.toStdString();
    // With Shift as well the shortcut is no shortcut: nothing happens here.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(guion.mostrados().size(), 2u);
    EXPECT_EQ(celda(1, 0), "celda");
}

TEST_F(TablaTexto, CopiarCortarYBorrarBloque) {
    dimensionar(4, {"A", "B", "C"});
    for (int f = 1; f <= 4; ++f) {
        for (int c = 0; c < 3; ++c) {
            grid->setTextMatrix(f, c, QStringLiteral("%1%2").arg(f).arg(c));
        }
    }
    PortapapelesPrueba portapapeles;
    // The corners are given bottom-right first; the current cell ends at (2,1) and the block
    // covers rows 2–3 and columns 1–2.
    seleccionar(3, 2, 2, 1); // from bottom-right to top-left
    // With a block selected, the editor stays hidden.
    EXPECT_TRUE(edit->isHidden());
    botones["cmdCopy"]->click();
    // Cells are joined by a tab and each row ends in CRLF, the last row included. The top-left row
    // is written first, whatever order the corners were given in.
    EXPECT_EQ(portapapeles.texto(), "21\t22\r\n31\t32\r\n");
    EXPECT_TRUE(edit->isHidden());
    botones["cmdCut"]->click();
    EXPECT_EQ(portapapeles.texto(), "21\t22\r\n31\t32\r\n");
    // Cutting copies the same text and empties only the four cells of the block; the neighbours
    // (2,0) and (4,1) keep their text.
    EXPECT_EQ(celda(2, 1), "");
    EXPECT_EQ(celda(3, 2), "");
    EXPECT_EQ(celda(2, 0), "20");
    EXPECT_EQ(celda(4, 1), "41");
    // After the cut the current cell is (3,2), the block's bottom-right corner, even though
    // seleccionar had left it at (2,1).
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(edit->isHidden());
    // Delete right after the sizing: the current cell is in the header, which keeps its name.
    dimensionar(4, {"A", "B", "C"});
    botones["cmdDelete"]->click();
    EXPECT_EQ(celda(0, 2), "C");
}

TEST_F(TablaTexto, PegarBloqueYUnaLinea) {
    dimensionar(4, {"A", "B", "C"});
    // Lines are split at CRLF and cells at tabs, placed from the current cell down and to the
    // right: "a" and "b" go into row 3, "c" into row 4.
    PortapapelesPrueba portapapeles("a\tb\r\nc\r\n");
    irA(3, 1);
    botones["cmdPaste"]->click();
    EXPECT_EQ(celda(3, 1), "a");
    EXPECT_EQ(celda(3, 2), "b");
    EXPECT_EQ(celda(4, 1), "c");
    EXPECT_TRUE(edit->isHidden());
    // One line: all of it goes into the current cell, and the editor shows it at once.
    irA(1, 0);
    portapapeles.setTexto("x\ty");
    botones["cmdPaste"]->click();
    // Text with no line break is not split at its tab: it goes whole into the current cell.
    EXPECT_EQ(celda(1, 0), "x\ty");
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "x\ty");
    // Nothing on the clipboard: nothing changes, the editor goes away.
    portapapeles.setTexto("");
    botones["cmdPaste"]->click();
    EXPECT_EQ(celda(1, 0), "x\ty");
    EXPECT_TRUE(edit->isHidden());
}

TEST_F(TablaTexto, DesplazarOcultaElEditor) {
    // 200 pages give the view enough rows to scroll by 5.
    dimensionar(200, {"A", "B"});
    irA(1, 0);
    ASSERT_TRUE(edit->isVisible());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 5);
    // Any scroll hides the editor, since the cell it was placed over has moved.
    EXPECT_TRUE(edit->isHidden());
}

TEST_F(TablaTexto, HojaDeCalculoDesdeElAjuste) {
    ProcesoGrabado proceso;
    MsgBoxGuion guion;
    // With no setting stored, the default spreadsheet program is started with only the `--calc`
    // argument.
    botones["cmdExcel"]->click();
    ASSERT_EQ(proceso.pedidos().size(), 1u);
    EXPECT_EQ(proceso.pedidos()[0].programa, "libreoffice");
    EXPECT_EQ(proceso.pedidos()[0].argumentos, QStringList{"--calc"});
    // The configured command is split like a shell line: the quoted part, space and all, becomes
    // the program, and the rest becomes its arguments.
    EscribirINI("HojaCalculo", "Programa", "\"/opt/mi hoja/calc\" --nueva", RutaConfig());
    // The recorder is told to report the next start as failed.
    proceso.setResultado(false);
    botones["cmdExcel"]->click();
    ASSERT_EQ(proceso.pedidos().size(), 2u);
    EXPECT_EQ(proceso.pedidos()[1].programa, "/opt/mi hoja/calc");
    EXPECT_EQ(proceso.pedidos()[1].argumentos, QStringList{"--nueva"});
    // A start that fails is not reported.
    EXPECT_TRUE(guion.mostrados().empty());
}

} // namespace
