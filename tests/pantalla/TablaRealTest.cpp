#include "pantalla/PantallaReal.h"

#include "platform/Portapapeles.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <X11/keysym.h>

// Failures show the cells' texts (found by argument lookup, so outside the unnamed namespace).
static void PrintTo(const QStringList& textos, std::ostream* os) {
    *os << '"' << textos.join(QStringLiteral("\", \"")).toStdString() << '"';
}

namespace {

// The text table of a new job of 2 fields and 4 pages, typed into and clicked on through the X server.
class TablaReal : public PantallaReal {
protected:
    void SetUp() override {
        PantallaReal::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 4));
        grid = c<GrillaTexto>("Grid1");
        editor = c<QuillEditHost>("txtEdit");
        ASSERT_TRUE(editor->valido());
    }

    QPoint centro(int fila, int columna) const {
        return grid->visualRect(grid->model()->index(fila, columna)).center();
    }
    void clicCelda(int fila, int columna) {
        EntradaReal::clicEn(grid->viewport(), centro(fila, columna));
        EntradaReal::procesar(50);
    }
    void escribir(const QString& texto) {
        EntradaReal::escribir(texto);
        EntradaReal::procesar(50);
    }
    void tecla(unsigned long keysym) {
        EntradaReal::tecla(keysym);
        EntradaReal::procesar(50);
    }
    // The editor is up over the cell, with the keyboard.
    bool editorEn(int fila, int columna) const {
        const QRect celda = grid->visualRect(grid->model()->index(fila, columna));
        QWidget* foco = QApplication::focusWidget();
        return editor->isVisible() && foco && (foco == editor || editor->isAncestorOf(foco)) &&
               editor->mapToGlobal(QPoint(0, 0)) == grid->viewport()->mapToGlobal(celda.topLeft());
    }
    // The data rows of a column, as the table shows them.
    QStringList columna(int c) const {
        QStringList r;
        for (int f = 1; f < grid->Rows(); ++f) {
            r << grid->TextMatrix(f, c);
        }
        return r;
    }

    GrillaTexto* grid = nullptr;
    QuillEditHost* editor = nullptr;
};

// What is typed after "Ana" and Enter on the first cell, and the first column it leaves. Each step is
// typed text, or a key: "{F2}", "{Enter}".
struct Ritmo {
    const char* nombre;
    QStringList pasos;
    QStringList columna;
};

void PrintTo(const Ritmo& ritmo, std::ostream* os) {
    *os << ritmo.nombre;
}

class TablaRitmo : public TablaReal, public ::testing::WithParamInterface<Ritmo> {};

TEST_P(TablaRitmo, TypedTextStaysInTheCellItWasTypedInto) {
    clicCelda(1, 0);
    ASSERT_TRUE(editorEn(1, 0));
    escribir(QStringLiteral("Ana"));
    tecla(XK_Return);
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_TRUE(editor->isHidden());

    for (const QString& paso : GetParam().pasos) {
        if (paso == "{F2}") {
            tecla(XK_F2);
        } else if (paso == "{Enter}") {
            tecla(XK_Return);
        } else {
            escribir(paso);
        }
    }
    EXPECT_EQ(columna(0), GetParam().columna) << columna(0).join(u'|').toStdString();
    EXPECT_EQ(columna(1), QStringList({"", "", "", ""}));
    EXPECT_EQ(paso(), 2);
}

INSTANTIATE_TEST_SUITE_P(TrasEnter, TablaRitmo,
                         ::testing::Values(
                             // Letters that start another row's text, and letters that start none.
                             Ritmo{"LetrasDeOtraFila", {"Andrés"}, {"Ana", "Andrés", "", ""}},
                             Ritmo{"LetrasDeNinguna", {"Zoe"}, {"Ana", "Zoe", "", ""}},
                             Ritmo{"Digitos", {"42"}, {"Ana", "42", "", ""}},
                             Ritmo{"F2", {"{F2}", "Beto"}, {"Ana", "Beto", "", ""}},
                             Ritmo{"Enter", {"{Enter}", "Beto"}, {"Ana", "Beto", "", ""}},
                             // Type, Enter, type fills the column row by row.
                             Ritmo{"ColumnaEntera",
                                   {"Andrés", "{Enter}", "Anabel", "{Enter}", "7 Ana"},
                                   {"Ana", "Andrés", "Anabel", "7 Ana"}}),
                         [](const ::testing::TestParamInfo<Ritmo>& info) { return std::string(info.param.nombre); });

// Clicks on the current cell, then on another one, in each way the table is left without its editor.
TEST_F(TablaReal, AClickOnACellAfterEnterBringsTheEditorUpThere) {
    clicCelda(1, 0);
    escribir(QStringLiteral("Ana"));
    tecla(XK_Return);
    ASSERT_TRUE(editor->isHidden());
    clicCelda(2, 0);
    EXPECT_TRUE(editorEn(2, 0));
    escribir(QStringLiteral("Beto"));
    clicCelda(4, 1);
    EXPECT_TRUE(editorEn(4, 1));
    escribir(QStringLiteral("Lima"));
    EXPECT_EQ(columna(0), QStringList({"Ana", "Beto", "", ""}));
    EXPECT_EQ(columna(1), QStringList({"", "", "", "Lima"}));
}

TEST_F(TablaReal, AClickOnACellAfterAPasteBringsTheEditorUpThere) {
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\r\nBeto\tQuito\r\n"));
    clicCelda(1, 0);
    EntradaReal::clicEn(c<QPushButton>("cmdPaste"));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return grid->TextMatrix(2, 1) == "Quito"; }));
    ASSERT_TRUE(editor->isHidden());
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
    EXPECT_EQ(columna(1), QStringList({"Lima", "Lima", "Cusco"}));
}

TEST_F(TablaReal, KeysOnAFreshTableStartAtItsFirstCellNotAHeading) {
    // The sizing leaves the current cell on a heading; the table has the keyboard.
    grid->setFocus();
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return grid->hasFocus(); }));
    escribir(QStringLiteral("Ana"));
    EXPECT_TRUE(editorEn(1, 0));
    EXPECT_EQ(grid->TextMatrix(0, 0), "Campo1");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Campo2");
    EXPECT_EQ(columna(0), QStringList({"Ana", "", "", ""}));
}

TEST_F(TablaReal, DraggingOverCellsSelectsABlockAndHidesTheEditor) {
    clicCelda(1, 0);
    escribir(QStringLiteral("Ana"));
    EntradaReal::moverA(grid->viewport(), centro(2, 0));
    EntradaReal::pulsarBoton();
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
    EXPECT_TRUE(editorEn(3, 1));
    EXPECT_EQ(columna(0), QStringList({"Ana", "", "", ""}));
    EXPECT_EQ(columna(1), QStringList({"", "", "Lima", ""}));
}

} // namespace
