#include "pantalla/TablaReal.h"

#include "platform/Portapapeles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A rhythm on a fresh table: each step is typed text or, in braces, a key ("{Tab}", "{S-Tab}" Shift+Tab,
// "{C-Tab}", "{Enter}", "{C-c}", "{C-v}"), a click on a cell ("@fila,columna"), on a column's heading
// ("^columna"), or a drag from one cell to another ("~f,c~f,c").
struct Ritmo {
    const char* nombre;
    int campos;
    int paginas;
    QStringList pasos;
    // The cells that hold text afterwards, as "fila,columna=texto".
    QStringList celdas;
    // Where the keyboard is: "f,c" the editor over that cell, "ct" the wizard bar, or a control's name;
    // empty when it does not matter.
    QString foco;
    // The clipboard before and after; and whether the shortcut message was shown.
    QString portapapeles;
    QString portapapelesDespues;
    bool mensaje = false;
};

void PrintTo(const Ritmo& ritmo, std::ostream* os) {
    *os << ritmo.nombre;
}

class TablaTeclas : public TablaReal, public ::testing::WithParamInterface<Ritmo> {
protected:
    TablaTeclas() {
        campos = GetParam().campos;
        paginas = GetParam().paginas;
    }

    // Where the user sees a column's heading.
    QPoint cabecera(int columna) const {
        const QHeaderView* h = grid->horizontalHeader();
        if (h->isVisible()) {
            const QPoint p(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2);
            return h->viewport()->mapToGlobal(p);
        }
        return grid->viewport()->mapToGlobal(centro(0, columna));
    }
    static std::pair<int, int> celda(QStringView texto) {
        const qsizetype coma = texto.indexOf(u',');
        return {texto.left(coma).toInt(), texto.mid(coma + 1).toInt()};
    }
    void arrastrar(std::pair<int, int> desde, std::pair<int, int> hasta) {
        EntradaReal::moverA(grid->viewport(), centro(desde.first, desde.second));
        EntradaReal::pulsarBoton();
        EntradaReal::moverA(grid->viewport(), centro(desde.first, desde.second) + QPoint(5, 5));
        EntradaReal::moverA(grid->viewport(), centro(hasta.first, hasta.second));
        EntradaReal::soltarBoton();
        EntradaReal::procesar(100);
    }
    void dar(const QString& p) {
        static const std::map<QString, std::pair<unsigned long, Qt::KeyboardModifiers>> teclas = {
            {"{Tab}", {XK_Tab, Qt::NoModifier}},        {"{S-Tab}", {XK_Tab, Qt::ShiftModifier}},
            {"{C-Tab}", {XK_Tab, Qt::ControlModifier}}, {"{Enter}", {XK_Return, Qt::NoModifier}},
            {"{C-c}", {XK_c, Qt::ControlModifier}},     {"{C-v}", {XK_v, Qt::ControlModifier}},
        };
        if (const auto t = teclas.find(p); t != teclas.end()) {
            EntradaReal::tecla(t->second.first, t->second.second);
            EntradaReal::procesar(50);
        } else if (p.startsWith(u'@')) {
            const auto [f, c] = celda(QStringView(p).mid(1));
            clicCelda(f, c);
        } else if (p.startsWith(u'^')) {
            EntradaReal::moverA(cabecera(p.mid(1).toInt()));
            EntradaReal::clic();
            EntradaReal::procesar(50);
        } else if (p.startsWith(u'~')) {
            const qsizetype otra = p.indexOf(u'~', 1);
            arrastrar(celda(QStringView(p).mid(1, otra - 1)), celda(QStringView(p).mid(otra + 1)));
        } else {
            escribir(p);
        }
    }
    QStringList celdasConTexto() const {
        QStringList r;
        for (int f = 1; f < grid->Rows(); ++f) {
            for (int c = 0; c < grid->Cols(); ++c) {
                if (!grid->TextMatrix(f, c).isEmpty()) {
                    r << QStringLiteral("%1,%2=%3").arg(f).arg(c).arg(grid->TextMatrix(f, c));
                }
            }
        }
        return r;
    }
    // Where the keyboard is, in the terms of Ritmo::foco.
    QString foco() const {
        QWidget* w = QApplication::focusWidget();
        if (!w) {
            return QStringLiteral("(none)");
        }
        if (w == editor || editor->isAncestorOf(w)) {
            for (int f = 1; f < grid->Rows(); ++f) {
                for (int c = 0; c < grid->Cols(); ++c) {
                    if (editorEn(f, c)) {
                        return QStringLiteral("%1,%2").arg(f).arg(c);
                    }
                }
            }
            return QStringLiteral("txtEdit away from every cell");
        }
        if (w == grid) {
            return QStringLiteral("Grid1 at %1,%2").arg(grid->Row()).arg(grid->Col());
        }
        if (c<ctAsitente>("ct")->isAncestorOf(w)) {
            return QStringLiteral("ct");
        }
        return w->objectName();
    }
};

TEST_P(TablaTeclas, KeysAndClicksLandWhereTheUserSeesThem) {
    PortapapelesPrueba portapapeles(GetParam().portapapeles);
    for (const QString& p : GetParam().pasos) {
        dar(p);
    }
    EXPECT_EQ(celdasConTexto(), GetParam().celdas);
    if (!GetParam().foco.isEmpty()) {
        EXPECT_EQ(foco(), GetParam().foco);
    }
    EXPECT_EQ(portapapeles.texto(), GetParam().portapapelesDespues);
    EXPECT_EQ(mensajes().contains(QStringLiteral("abreviado")), GetParam().mensaje) << mensajes().toStdString();
    EXPECT_EQ(paso(), 2);
    EXPECT_TRUE(c<QWidget>("Grid1")->isVisible());
}

const QString kTab = QStringLiteral("{Tab}");

INSTANTIATE_TEST_SUITE_P(
    Cabeceras, TablaTeclas,
    ::testing::Values(
        // A click on a heading makes the column's first data cell current; the next keys go there.
        Ritmo{"TrasEscribir", 4, 8, {"@3,2", "c3", "{Enter}", "Q", "^0", "W"}, {"1,0=W", "3,2=c3", "4,2=Q"}, "1,0"},
        Ritmo{"Primero", 4, 8, {"^1", "Lima"}, {"1,1=Lima"}, "1,1"},
        Ritmo{"ConElEditorEnLaColumna", 4, 8, {"@5,3", "abc", "^3", "x"}, {"1,3=x", "5,3=abc"}, "1,3"}),
    [](const ::testing::TestParamInfo<Ritmo>& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Tab, TablaTeclas,
    ::testing::Values(
        Ritmo{"ConEditor", 2, 4, {"@1,0", "Malaga", kTab, "10 €"}, {"1,0=Malaga", "1,1=10 €"}, "1,1"},
        Ritmo{"PasaALaFilaSiguiente", 2, 4, {"@1,1", "a", kTab, "b"}, {"1,1=a", "2,0=b"}, "2,0"},
        Ritmo{"ShiftTabConEditor", 2, 4, {"@2,0", "x", "{S-Tab}", "y"}, {"1,1=y", "2,0=x"}, "1,1"},
        Ritmo{"SinEditor", 2, 4, {"@1,0", "Ana", "{Enter}", kTab, "z"}, {"1,0=Ana", "2,1=z"}, "2,1"},
        Ritmo{"ShiftTabSinEditor", 2, 4, {"@1,1", "Ana", "{Enter}", "{S-Tab}", "z"}, {"1,1=Ana", "2,0=z"}, "2,0"},
        // Past the last cell, and Ctrl+Tab anywhere, the table is left in the direction of the key.
        Ritmo{"EnLaUltimaCelda", 2, 4, {"@4,1", "fin", kTab}, {"4,1=fin"}, "ct"},
        Ritmo{"SinEditorEnLaUltimaCelda", 2, 4, {"@4,1", "fin", "{Enter}", kTab}, {"4,1=fin"}, "ct"},
        Ritmo{"ShiftTabEnLaPrimeraCelda", 2, 4, {"@1,0", "ini", "{S-Tab}"}, {"1,0=ini"}, "cmdExcel"},
        Ritmo{"CtrlTab", 2, 4, {"@2,0", "a", "{C-Tab}"}, {"2,0=a"}, "ct"}),
    [](const ::testing::TestParamInfo<Ritmo>& info) { return std::string(info.param.nombre); });

const QStringList kCuatro = {"@1,0", "a", "@1,1", "b", "@2,0", "c", "@2,1", "d"};

INSTANTIATE_TEST_SUITE_P(
    CopiarPegar, TablaTeclas,
    ::testing::Values(
        // Without the editor the keys do what the Copiar and Pegar buttons do.
        Ritmo{"CopiarUnBloque",
              2,
              4,
              kCuatro + QStringList{"~1,0~2,1", "{C-c}"},
              {"1,0=a", "1,1=b", "2,0=c", "2,1=d"},
              "",
              "antes",
              "a\tb\r\nc\td\r\n"},
        Ritmo{"CopiarUnaCelda",
              2,
              4,
              {"@2,0", "Ana", "@1,0", "Eva", "{Enter}", "{C-c}"},
              {"1,0=Eva", "2,0=Ana"},
              "",
              "antes",
              "Ana\r\n"},
        Ritmo{"PegarEnUnBloque",
              2,
              4,
              {"~4,1~3,0", "{C-v}"},
              {"3,0=x", "3,1=y", "4,0=z", "4,1=w"},
              "",
              "x\ty\r\nz\tw\r\n",
              "x\ty\r\nz\tw\r\n"},
        Ritmo{
            "PegarEnUnaCelda", 2, 4, {"@1,0", "Ana", "{Enter}", "{C-v}"}, {"1,0=Ana", "2,0=Lima"}, "", "Lima", "Lima"},
        // In the editor they are refused with the message, and change nothing.
        Ritmo{"CopiarConEditor", 2, 4, {"@1,0", "Ana", "{C-c}"}, {"1,0=Ana"}, "1,0", "antes", "antes", true},
        Ritmo{"PegarConEditor", 2, 4, {"@1,0", "Ana", "{C-v}"}, {"1,0=Ana"}, "1,0", "Lima", "Lima", true}),
    [](const ::testing::TestParamInfo<Ritmo>& info) { return std::string(info.param.nombre); });

// A long table keeps its field names in view while its rows scroll under them.
class TablaLarga : public TablaReal {
protected:
    TablaLarga() { paginas = 200; }
};

TEST_F(TablaLarga, TheFieldNamesStayInViewWhileTheRowsScroll) {
    clicCelda(1, 0);
    escribir(QStringLiteral("Ana"));
    EntradaReal::moverA(grid->viewport(), grid->viewport()->rect().center());
    EntradaReal::rueda(10);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return grid->verticalScrollBar()->value() > 0; }));
    EXPECT_GT(grid->rowAt(0), 1) << "the rows scrolled";

    // What the table shows along its top edge.
    QStringList arriba;
    const QHeaderView* h = grid->horizontalHeader();
    const QPoint borde = grid->mapToGlobal(QPoint(grid->width() / 4, grid->frameWidth() + 3));
    QWidget* w = QApplication::widgetAt(borde);
    if (h->isVisible() && (w == h || w == h->viewport())) {
        for (int c = 0; c < grid->Cols(); ++c) {
            arriba << h->model()->headerData(c, Qt::Horizontal).toString();
        }
    } else if (w == grid->viewport()) {
        const int fila = grid->rowAt(grid->viewport()->mapFromGlobal(borde).y());
        for (int c = 0; c < grid->Cols(); ++c) {
            arriba << grid->TextMatrix(fila, c);
        }
    }
    EXPECT_EQ(arriba, QStringList({"Campo1", "Campo2"}));

    // A click on a heading scrolled away brings the column's first cell back, with the keyboard.
    EntradaReal::clicEn(h->viewport(), QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
    EntradaReal::procesar(100);
    EXPECT_TRUE(editorEn(1, 1));
    escribir(QStringLiteral("Lima"));
    EXPECT_EQ(grid->TextMatrix(1, 0), "Ana");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Lima");
}

} // namespace
