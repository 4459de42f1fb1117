/*
 * Drives the text table of a new job with real clicks, typing, Enter, a paste and a drag, and
 * checks where the editor comes up and what text each cell ends with. Each input goes through
 * TablaReal's clicCelda, escribir or tecla, which process events after every input. editorEn then
 * checks that the editor is shown over the expected cell and has the keyboard, and columna reads
 * back the data rows.
 */
#include "pantalla/TablaReal.h"

#include "platform/Portapapeles.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>

namespace {

// Clicks on the current cell, then on another one, in each way the table is left without its editor.
TEST_F(TablaReal, AClickOnACellAfterEnterBringsTheEditorUpThere) {
    clicCelda(1, 0);
    escribir(QStringLiteral("Ana"));
    tecla(XK_Return);
    // Enter commits "Ana" and takes the editor down, so the next click starts from a table without
    // its editor.
    ASSERT_TRUE(editor->isHidden());
    clicCelda(2, 0);
    EXPECT_TRUE(editorEn(2, 0));
    escribir(QStringLiteral("Beto"));
    // Clicking another cell while "Beto" is in the editor keeps "Beto" in row 2 and moves the
    // editor to 4,1, as the expected columns show.
    clicCelda(4, 1);
    EXPECT_TRUE(editorEn(4, 1));
    escribir(QStringLiteral("Lima"));
    EXPECT_EQ(columna(0), QStringList({"Ana", "Beto", "", ""}));
    EXPECT_EQ(columna(1), QStringList({"", "", "", "Lima"}));
}

TEST_F(TablaReal, AClickOnACellAfterAPasteBringsTheEditorUpThere) {
    // Two rows of two tab-separated cells; pasted from 1,0 they fill rows 1 and 2 of both columns,
    // and the wait on 2,1 shows the paste is done.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\r\nBeto\tQuito\r\n"));
    clicCelda(1, 0);
    EntradaReal::clicEn(c<QPushButton>("cmdPaste"));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return grid->TextMatrix(2, 1) == "Quito"; }));
    ASSERT_TRUE(editor->isHidden());
    // The paste leaves 1,0 current, so the next click lands on the current cell, the case under
    // test.
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_EQ(grid->Col(), 0);
    clicCelda(1, 0);
    EXPECT_TRUE(editorEn(1, 0));
    escribir(QStringLiteral("Eva"));
    clicCelda(3, 1);
    EXPECT_TRUE(editorEn(3, 1));
    escribir(QStringLiteral("Cusco"));
    EXPECT_EQ(columna(0), QStringList({"Eva", "Beto", "", ""}));
    EXPECT_EQ(columna(1), QStringList({"Lima", "Quito", "Cusco", ""}));
}

TEST_F(TablaReal, TheFirstClickInAReopenedProjectBringsTheEditorUp) {
    const QString ruta =
        carpeta->escribir("lista.wqz", "[General]\r\nTipo=Texto\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\n"
                                       "Nombre=Nombre\r\n[1]\r\nNombre=Ciudad\r\n[Grid]\r\nfila 1=Ana\\Lima\r\n"
                                       "fila 2=Beto\\\r\nfila 3=\\Cusco\r\ncheck=|S|S|S\r\n");
    ASSERT_NO_FATAL_FAILURE(reabrir());
    dialogos->elegir(ruta);
    c<QAction>("mnuAbrir")->trigger();
    procesar();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    // Looked up again in the reopened window, not kept from SetUp.
    grid = c<GrillaTexto>("Grid1");
    editor = c<QuillEditHost>("txtEdit");
    EntradaReal::procesar(100);
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_EQ(grid->Col(), 0);

    // The first cell is the current one: the click there is the user's first.
    clicCelda(1, 0);
    EXPECT_TRUE(editorEn(1, 0));
    escribir(QStringLiteral("Eva"));
    clicCelda(2, 1);
    EXPECT_TRUE(editorEn(2, 1));
    escribir(QStringLiteral("Lima"));
    EXPECT_EQ(columna(0), QStringList({"Eva", "Beto", ""}));
    // "Lima" fills the empty city of Beto's row, so column 1 reads Lima twice.
    EXPECT_EQ(columna(1), QStringList({"Lima", "Lima", "Cusco"}));
}

TEST_F(TablaReal, KeysOnAFreshTableStartAtItsFirstCellNotAHeading) {
    // The sizing leaves the current cell on a heading; the table has the keyboard.
    grid->setFocus();
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return grid->hasFocus(); }));
    escribir(QStringLiteral("Ana"));
    EXPECT_TRUE(editorEn(1, 0));
    // Row 0 still holds the field names, so "Ana" went to the first data row, not to the heading.
    EXPECT_EQ(grid->TextMatrix(0, 0), "Campo1");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Campo2");
    EXPECT_EQ(columna(0), QStringList({"Ana", "", "", ""}));
}

TEST_F(TablaReal, DraggingOverCellsSelectsABlockAndHidesTheEditor) {
    clicCelda(1, 0);
    escribir(QStringLiteral("Ana"));
    EntradaReal::moverA(grid->viewport(), centro(2, 0));
    EntradaReal::pulsarBoton();
    // The drag passes from 2,0 through column 1 to 3,1, a block of rows 2 and 3 by both columns,
    // four cells.
    EntradaReal::moverA(grid->viewport(), centro(2, 1) - QPoint(5, 0));
    EntradaReal::moverA(grid->viewport(), centro(3, 1));
    EntradaReal::soltarBoton();
    EntradaReal::procesar(100);
    EXPECT_TRUE(editor->isHidden());
    const QModelIndexList celdas = grid->selectionModel()->selectedIndexes();
    EXPECT_EQ(celdas.size(), 4);
    for (const QModelIndex& i : celdas) {
        EXPECT_TRUE(i.row() >= 2 && i.row() <= 3) << i.row();
    }
    EXPECT_EQ(columna(0), QStringList({"Ana", "", "", ""}));

    // A key typed over the block writes its current cell, where the drag ended, and no other.
    escribir(QStringLiteral("Lima"));
    // The current cell is 3,1, where the drag ended.
    EXPECT_TRUE(editorEn(3, 1));
    EXPECT_EQ(columna(0), QStringList({"Ana", "", "", ""}));
    EXPECT_EQ(columna(1), QStringList({"", "", "Lima", ""}));
}

} // namespace
