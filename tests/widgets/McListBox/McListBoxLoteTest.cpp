#include "ListaPrueba.h"

#include "support/NumeroError.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// What a list shows and holds once its deferred refresh has run.
struct Estado {
    QStringList textos;
    std::vector<int> iconos;
    std::vector<bool> negritas;
    int listIndex = 0;
    std::vector<int> seleccion;
    int minimo = 0, maximo = 0, tope = 0;
    bool barra = false;
    QImage imagen;
};

// The list refreshes a few ticks of a one-millisecond timer after the last add. A timer of our own started
// after it ticks no more often, so ten of its ticks mean the refresh has run, however loaded the machine.
void esperarRefresco() {
    int ticks = 0;
    QTimer reloj;
    reloj.setInterval(1);
    QObject::connect(&reloj, &QTimer::timeout, [&ticks] { ++ticks; });
    reloj.start();
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 10; }, 10000));
    ListaPrueba::procesar();
}

Estado estado(ListaPrueba& p) {
    esperarRefresco();
    Estado e;
    for (int i = 0; i < p->ListCount(); ++i) {
        e.textos << p->List(i);
        e.iconos.push_back(p->ListIcon(i));
        e.negritas.push_back(p->ListBold(i));
    }
    e.listIndex = p->ListIndex();
    e.seleccion = p.seleccion();
    e.minimo = p->verticalScrollBar()->minimum();
    e.maximo = p->verticalScrollBar()->maximum();
    e.tope = p->TopIndex();
    e.barra = p->barraVisible(Qt::Vertical);
    e.imagen = p->imagen();
    return e;
}

void esperarIguales(const Estado& a, const Estado& b) {
    EXPECT_EQ(a.textos, b.textos);
    EXPECT_EQ(a.iconos, b.iconos);
    EXPECT_EQ(a.negritas, b.negritas);
    EXPECT_EQ(a.listIndex, b.listIndex);
    EXPECT_EQ(a.seleccion, b.seleccion);
    EXPECT_EQ(a.minimo, b.minimo);
    EXPECT_EQ(a.maximo, b.maximo);
    EXPECT_EQ(a.tope, b.tope);
    EXPECT_EQ(a.barra, b.barra);
    EXPECT_TRUE(a.imagen == b.imagen);
}

QStringList numerados(int cuenta, const QString& prefijo) {
    QStringList r;
    for (int i = 0; i < cuenta; ++i) {
        r << prefijo + QString::number(i);
    }
    return r;
}

} // namespace

// Filling in one call must leave the list as adding the same texts one at a time does.
TEST(McListBoxLote, AddItemsLeavesTheListAsAddItemOneByOne) {
    const QString largo(32768, QLatin1Char('x'));
    struct Caso {
        const char* nombre;
        int antes;          // items already in the list
        QStringList nuevos; // texts added
        int icono;
        bool negrita;
        int orden;     // SortOrder
        bool multiple; // MultiSelect with every item selected before the fill
    };
    const std::vector<Caso> casos = {
        {"nothing", 3, {}, 2, false, 0, false},
        {"into an empty list", 0, {QStringLiteral("a")}, -1, false, 0, false},
        {"tabs at every column",
         0,
         {QStringLiteral("\tx"), QStringLiteral("a\tb"), QStringLiteral("abcdef\tg"), QStringLiteral("abcdefg\th"),
          QStringLiteral("Campo10\t (1 | 2) "), QStringLiteral("a\tb\tc"), QString(), QStringLiteral("\t\t")},
         1,
         true,
         0,
         false},
        {"after items, more than a page", 4, numerados(30, QStringLiteral("N\t")), 3, false, 0, false},
        {"ten thousand heads", 2, numerados(10000, QStringLiteral("Campo")), 1, false, 0, false},
        {"sorted list", 3, {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}, 0, false, 1, false},
        {"selection kept", 5, numerados(12, QStringLiteral("S")), 2, false, 0, true},
        {"overflow stops the run there",
         1,
         {QStringLiteral("uno"), QStringLiteral("dos\tx"), largo, QStringLiteral("nunca")},
         2,
         false,
         0,
         false},
        {"overflow first", 0, {largo, QStringLiteral("nunca")}, 2, false, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ListaPrueba uno(10), lote(10), diferida(10);
        for (ListaPrueba* p : {&uno, &lote, &diferida}) {
            (*p)->setSortOrder(c.orden);
            (*p)->setMultiSelect(c.multiple);
            p->llenar(c.antes, QStringLiteral("Previo\t"));
            if (c.multiple) {
                (*p)->SelectAll();
            }
        }
        const int errorUno = NumeroError([&] {
            for (const QString& t : c.nuevos) {
                uno->AddItem(t, -1, c.icono, c.negrita);
            }
        });
        const int errorLote = NumeroError([&] { lote->AddItems(c.nuevos, c.icono, c.negrita); });
        EXPECT_EQ(errorUno, errorLote);
        const Estado esperado = estado(uno);
        esperarIguales(esperado, estado(lote));
        if (errorUno != 0) {
            continue; // deferred texts are only for texts the list can take
        }
        // Texts made when read or drawn leave the list as the texts given at once.
        const QStringList nuevos = c.nuevos;
        diferida->AddItemsDiferidos(
            int(nuevos.size()), [nuevos](int k) { return nuevos.at(k); }, c.icono, c.negrita);
        // The third window shows in another state (the newest is the active one): its picture is no match.
        Estado hecho = estado(diferida);
        hecho.imagen = esperado.imagen;
        esperarIguales(esperado, hecho);
    }
}

// A list of thousands makes the texts of the rows it draws, and of those read, and no others.
TEST(McListBoxLote, DeferredTextsAreMadeForTheRowsDrawnOrRead) {
    ListaPrueba p(10);
    std::vector<int> hechos;
    p->AddItemsDiferidos(
        10000,
        [&hechos](int k) {
            hechos.push_back(k);
            return QStringLiteral("Campo%1\t (%2 | %3) ").arg(k + 1).arg(k).arg(2 * k);
        },
        1);
    esperarRefresco();
    ASSERT_EQ(p->ListCount(), 10000);
    EXPECT_FALSE(hechos.empty());
    EXPECT_LE(hechos.size(), size_t(p->VisibleRows() + 1));
    EXPECT_EQ(p->List(0), QStringLiteral("Campo1  (0 | 0) "));
    // Scrolled to the end: the rows drawn there are made then, each once.
    hechos.clear();
    p->verticalScrollBar()->setValue(p->verticalScrollBar()->maximum());
    ListaPrueba::procesar();
    p->DrawList();
    EXPECT_FALSE(hechos.empty());
    EXPECT_TRUE(std::all_of(hechos.begin(), hechos.end(), [](int k) { return k >= 9990; }));
    const size_t dibujados = hechos.size();
    EXPECT_EQ(p->List(9999), QStringLiteral("Campo10000  (9999 | 19998) "));
    p->DrawList();
    EXPECT_EQ(hechos.size(), dibujados);
    // A text set replaces the one to be made.
    p->setList(5000, QStringLiteral("nuevo\tx"));
    EXPECT_EQ(p->List(5000), QStringLiteral("nuevo  x"));
    EXPECT_EQ(std::count(hechos.begin(), hechos.end(), 5000), 0);
}

TEST(McListBoxLote, AddItemsDoesNothingInTheListingModes) {
    ListaPrueba p(10);
    p->setMode(1);
    const int antes = p->ListCount();
    p->AddItems({QStringLiteral("a"), QStringLiteral("b")}, 1);
    EXPECT_EQ(p->ListCount(), antes);
}

TEST(McListBoxLote, TheCallersTextsStayAsTheyWere) {
    ListaPrueba p(10);
    const QStringList textos = {QStringLiteral("Campo1234\t (1 | 2) "), QStringLiteral("ab\tc")};
    const QStringList copia = textos;
    p->AddItems(textos, 1);
    EXPECT_EQ(textos, copia);
    EXPECT_EQ(p->List(0), QStringLiteral("Campo1234  (1 | 2) "));
    EXPECT_EQ(p->List(1), QStringLiteral("ab     c"));
}

// Each batch of deferred texts is made from its own source, after a removal too, and a cleared list
// takes new batches from their own.
TEST(McListBoxLote, EachDeferredBatchKeepsItsOwnSource) {
    ListaPrueba p(10);
    const auto lote = [](QString letra) { return [letra](int k) { return letra + QString::number(k); }; };
    p->AddItemsDiferidos(3, lote(QStringLiteral("a")), 1);
    p->AddItemsDiferidos(2, lote(QStringLiteral("b")), 1);
    p->Remove(0);
    ASSERT_EQ(p->ListCount(), 4);
    EXPECT_EQ(p->List(0), QStringLiteral("a1"));
    EXPECT_EQ(p->List(2), QStringLiteral("b0"));
    EXPECT_EQ(p->List(3), QStringLiteral("b1"));
    p->Clear();
    p->AddItemsDiferidos(2, lote(QStringLiteral("c")), 1);
    ASSERT_EQ(p->ListCount(), 2);
    EXPECT_EQ(p->List(0), QStringLiteral("c0"));
    EXPECT_EQ(p->List(1), QStringLiteral("c1"));
}
